#pragma once

#include <string>

#include "player/interaction/eInteractionType.h"

namespace vant {

/// All that the HUD knows of the world. The interaction manager fills it in every frame.
struct TarnHUDData {
    bool examiningObject = false;
    bool zoomedIn = false;
    bool dockedRightNow = false;
    bool dockTransitionHappeningRightNow = false;
    std::string currentDockHint;
    std::string currentUndockHint;

    eInteractionType heldType = eInteractionType::NULL_TYPE;
    std::string heldObjectInteractionString;
    bool heldObjectinteractionsAllowedWhenHoldingObject = false;
    std::string heldObjectInventoryItemName;

    // Those that belong to one kind mean something only while that kind is looked at.
    eInteractionType lookedAtType = eInteractionType::NULL_TYPE;
    std::string lookedAtInteractionString;
    bool lookedAtInventoryPickupPermitted = false;
    std::string lookedAtInventoryItemName;
    std::string lookedAtDockHint;
    bool lookedAtDockOccupied = false;
    bool lookedAtPickupInteractionsAllowedWhenHoldingObject = false;
    std::string lookedAtPickupPutbackString;
    bool lookedAtActivateAllowedWhenHoldingObject = false;
};

}  // namespace vant
