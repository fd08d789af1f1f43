#pragma once

#include "platform/input/devices.h"
#include "scenes/kit/player/player_kit.h"

namespace vant {

class UIHint;

bool isPlayedByTouch();

/// Shows those on-screen controls that are of use right now, with the device in the player's hands.
class ControlsPresenter : public Component {
public:
    /// A button that shows while the HUD shows its hint.
    struct HintButton {
        Ref<UIHint> hint;
        Ref<Object> face;
    };

    PlayerKit kit;
    Refs<Object> touchOnly;
    std::vector<HintButton> hintButtons;
    Ref<Object> storeButton;
    /// Holds the buttons at the bottom right, which are smaller when no thumb has to hit them.
    Ref<Object> buttonCorner;

private:
    void onFrame() override { followDevice(); }
    void onLateFrame() override;
    void followDevice();
    void showGun(bool isPlaying);
    bool hasSomethingToStore() const;

    InputDevice device_ = input::lastDevice();
};

}  // namespace vant
