#pragma once

#include "platform/renderer/forward.h"
#include "platform/scene.h"

namespace vant {

/// A zone that shows the hypnosis spiral while the player is inside.
class ControlSpiral : public Component {
public:
    Ref<Object> blockHipno;
    Ref<Object> spiral;
    Event<bool> shownChanged;

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void show(bool shown);
};

/// Holds the screens that show a spiral, and the still picture for them.
class GestorSpiral : public Component {
public:
    Refs<MeshRenderer> QuadSpiral;
    MaterialPtr estatico;
};

}  // namespace vant
