#pragma once

#include "platform/scene.h"
#include "player/hud/TarnHUDData.h"
#include "player/interaction/eInteractionState.h"

namespace vant {

/// What every HUD does: take the interaction manager's record each frame and draw it.
class TarnHud : public Component {
public:
    static inline Ref<TarnHud> Instance;

    bool initialized = false;
    std::shared_ptr<TarnHUDData> myHUDData;
    Ref<Object> hideIcon;  ///< Shown while the player hides in a dock.

    virtual void initialize() = 0;
    /// Hides the HUD.
    virtual void QuitaCosas() = 0;
    virtual void InteractionStateChangeTo(eInteractionState state) = 0;
    virtual void ShowNotification(const std::string& message) = 0;

protected:
    void onWake() override;
    void onFirstFrame() override { initialize(); }
    void onFrame() override;
    virtual void updateHUD() = 0;

    /// Eases the object's scale toward `target`, and swaps the target for the other extreme when it is nearly there.
    static void pulse(Object& widget, Vec3& target, Vec3 smallest, Vec3 largest, float rate);
};

}  // namespace vant
