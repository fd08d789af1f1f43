#pragma once

#include "platform/scene.h"

namespace vant {

class AudioSource;
class ClipPlayer;

/// A vent grille that falls when its four screws are out.
class GestorRejilla : public Component {
public:
    static constexpr int kScrews = 4;

    int tornillos = 0;  ///< Screws removed.
    Ref<ClipPlayer> imAnim;
    std::string QuitaTapa;  ///< The name of the falling clip.
    Ref<AudioSource> imSour;
    Ref<Object> reja2;  ///< The grille in its place.
    Event<> opened;

    /// A screw is removed.
    void CogeTrozo();

private:
    void onWake() override;
};

}  // namespace vant
