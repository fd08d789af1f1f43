#pragma once

#include "platform/scene.h"

namespace vant {

class Animator;
class AudioSource;
class GestorCables;

/// The sensor of an automatic door, which may ask for one of the two pass cards.
class OpenCloseDoor : public Component {
public:
    Ref<Animator> anim;
    Ref<AudioSource> audioSource;
    int level = 1;  ///< The pass card that it asks for; 0 for none.
    Ref<GestorCables> mGesCable;
    bool isOpen = false;

    /// Opens it for 4 s.
    void AutoCierre();
    /// Closes it.
    void Cierra() { setOpen(false); }

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void onFirstFrame() override;
    void setOpen(bool open);

    /// What is within the sensor. It closes when the last of them leaves, not on whoever else is still there.
    Refs<Collider> inside_;
};

}  // namespace vant
