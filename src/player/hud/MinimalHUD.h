/*
 * Declares a HUD that needs no text: the sprites are supplied from outside, while initialize finds
 * the three widgets and sets the two pulse extremes.
 */
#pragma once

#include "platform/ui/picture.h"
#include "player/hud/TarnHud.h"

namespace vant {

/// A HUD without words: a reticle, one icon for the possible action and one for notifications.
class MinimalHUD : public TarnHud {
public:
    // Read on each update, so a change shows at the next one. A notification sent while it is
    // false is dropped.
    bool HUDEnabled = true;
    TexturePtr inactiveReticle;
    TexturePtr activeReticle;
    TexturePtr unavailableReticle;
    TexturePtr interactionIconActivate;
    TexturePtr interactionIconActivateTwoHands;
    TexturePtr interactionIconPickup;
    TexturePtr interactionIconHandsFull;
    TexturePtr interactionIconJournal;
    TexturePtr interactionIconJournalTwoHands;
    TexturePtr interactionIconPutBack;
    TexturePtr interactionIconInventory;
    TexturePtr interactionIconStatic;
    TexturePtr interactionIconDock;
    Ref<Object> reticle;
    Ref<Object> interactionIcon;
    Ref<Object> notificationIcon;
    // Multiplied by the frame time in pulse: at 5 and a frame of 0.02 the icon covers a tenth of
    // the remaining distance.
    float notificationScaleLerpFactor = 5;
    Vec3 notificationIconTargetScale;
    Vec3 notificationIconLargestScale;
    Vec3 notificationIconSmallestScale;
    bool fadingNotificationText = true;
    // Time left for the current notification; zero or less means that none is running.
    float notificationCounter = 0;
    float notificationDuration = 2.5f;
    Color defaultNotificationColor;
    Color notificationFadeColor;

    void initialize() override;
    void QuitaCosas() override { showImages(false); }
    /// This HUD looks the same in every state.
    void InteractionStateChangeTo(eInteractionState /*state*/) override {}
    void ShowNotification(const std::string& message) override;

private:
    void onFrame() override;
    void updateHUD() override;
    void drawLookedAt(eInteractionType held);
    // Switches the reticle and the interaction icon together and leaves the notification icon
    // alone.
    void showImages(bool shown);
    void showIcon(const TexturePtr& icon);
    void clearIcon();
};

}  // namespace vant
