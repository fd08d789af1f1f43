/*
 * Shows the possible action as an icon and a notification as a pulsing icon, without text. Each
 * frame the base class fetches the record and calls updateHUD, which resets the images and lets
 * drawLookedAt choose a sprite; after that onFrame advances a running notification. initialize
 * must come first, because it finds the child objects that the other methods dereference.
 */
#include "player/hud/MinimalHUD.h"

namespace vant {

using enum eInteractionType;

void MinimalHUD::initialize() {
    // A second call returns here, so the record and the references found by the first one stay.
    if (std::exchange(initialized, true)) return;
    // Gives myHUDData a default record until the first onFrame replaces it with the manager's.
    myHUDData = std::make_shared<TarnHUDData>();
    reticle = object().findChild("Reticle");
    interactionIcon = object().findChild("InteractionIcon");
    notificationIcon = object().findChild("NotificationIcon");
    notificationIconLargestScale = Vec3(1.1f);
    notificationIconSmallestScale = Vec3(0.9f);
}

void MinimalHUD::onFrame() {
    TarnHud::onFrame();
    if (notificationCounter <= 0) return;
    pulse(*notificationIcon, notificationIconTargetScale, notificationIconSmallestScale, notificationIconLargestScale,
          notificationScaleLerpFactor);
    notificationCounter -= frameTime();
    if (notificationCounter <= 0) notificationIcon->setActive(false);
}

void MinimalHUD::ShowNotification(const std::string& /*message*/) {
    if (!HUDEnabled) return;
    notificationIcon->setActive(true);
    // A notification that arrives during another one restarts the full duration; nothing is
    // queued.
    notificationCounter = notificationDuration;
    notificationIconTargetScale = notificationIconLargestScale;
}

void MinimalHUD::updateHUD() {
    showImages(HUDEnabled && !myHUDData->dockTransitionHappeningRightNow);
    // Emptied on each update so that last frame's icon can't linger. A case that sets no sprite,
    // such as an occupied dock, then ends with the icon disabled by the check below.
    interactionIcon->get<Picture>()->sprite = {};
    const eInteractionType held = myHUDData->heldType;
    if (HUDEnabled && (held == NULL_TYPE || held == PICKUP || held == INVENTORY)) drawLookedAt(held);
    // With no sprite the icon would show as a plain box.
    if (Picture& icon = *interactionIcon->get<Picture>(); !icon.sprite) icon.enabled = false;
}

void MinimalHUD::drawLookedAt(eInteractionType held) {
    switch (myHUDData->lookedAtType) {
        case PUT_BACK:
            if (held == NULL_TYPE) clearIcon();
            if (held == PICKUP) showIcon(interactionIconPutBack);
            break;
        case STATIC: showIcon(interactionIconStatic); break;
        case PICKUP: showIcon(held == INVENTORY ? interactionIconHandsFull : interactionIconPickup); break;
        case ACTIVATE: {
            // The flag counts only with something in hand: empty hands can use the object even
            // when it is false.
            const bool usable = held == NULL_TYPE || myHUDData->lookedAtActivateAllowedWhenHoldingObject;
            showIcon(usable ? interactionIconActivate : interactionIconActivateTwoHands);
            break;
        }
        case PHOTO: showIcon(interactionIconJournal); break;
        case INVENTORY: showIcon(interactionIconInventory); break;
        case DOCK:
            if (!myHUDData->lookedAtDockOccupied) showIcon(interactionIconDock);
            break;
        default: clearIcon();
    }
}

void MinimalHUD::showImages(bool shown) {
    reticle->get<Picture>()->enabled = interactionIcon->get<Picture>()->enabled = shown;
}

void MinimalHUD::showIcon(const TexturePtr& icon) {
    reticle->get<Picture>()->sprite = activeReticle;
    interactionIcon->get<Picture>()->sprite = icon;
    interactionIcon->get<Picture>()->enabled = true;
}

void MinimalHUD::clearIcon() {
    reticle->get<Picture>()->sprite = inactiveReticle;
    interactionIcon->get<Picture>()->enabled = false;
}

}  // namespace vant
