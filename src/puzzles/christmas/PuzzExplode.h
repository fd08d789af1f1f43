#pragma once

#include "platform/scene.h"

namespace vant {

/// Counts the barrels and nodes that the Christmas level's final explosion needs.
class PuzzExplode : public Component {
public:
    int requiredBarrels = 3;
    int requiredActivators = 3;
    int requiredNodes = 5;
    int nodesDestroyed = 0;
    int barrelsPlaced = 0;
    int activatorsPlaced = 0;
    int barrelsComplete = 0;  ///< Placed and fitted with a detonator.
    bool enableDebugLogs = true;

    void NodeDestroyed();
    void BarrelComplete();
    void BarrelPlaced() { ++barrelsPlaced; }
    void ActivatorPlaced() { ++activatorsPlaced; }
    /// Tells the player what is left to do, or starts the ending.
    void CheckPuzzleCompletion();
    void TriggerExplosionCinematic();
};

}  // namespace vant
