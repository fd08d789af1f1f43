#pragma once

#include "platform/shapes.h"
#include "puzzles/christmas/CubeManager.h"
#include "scenes/kit/player/player_kit.h"

namespace vant {

class InteractableInventoryItemScript;

struct SlidingCars {
    CubeManager& manager;
    /// "CarConsole", from which the puzzle is played.
    Object& console;
    /// KEY1, which can be taken once the van has broken the kiosk's windows.
    InteractableInventoryItemScript& key;
};

/// A lot of 12.6 by 12.6 m about `at`, seen from above, whose cars are named after their colours: "RedVan", "BlueCar"
/// and so on. The key kiosk and the console reach 2.4 m beyond its right side. Keep the player out of the lot itself.
SlidingCars addSlidingCars(const PlayerKit& player, const Placement& at, const std::string& keyName);

}  // namespace vant
