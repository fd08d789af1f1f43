#pragma once

// Figures that stand still. Each is on its object's origin, faces forward and has no collider yet.

#include "platform/renderer/forward.h"
#include "platform/scene.h"

namespace vant {

/// 1.7 m tall and 0.9 m across. The numbers differ in scarf and mood.
MeshRenderer& addSnowman(Object& root, int number = 0);

enum class Figurine {
    // The daily rewards.
    Hunter,
    Dorn,
    Cleaner,
    // The collection.
    GoldenEgg,
    Gul,
    UglyGul,
    StoneDorn,
    Ripper,
    Detonator,
    // Only in the main menu.
    Boss,
    Jester,
};

/// About 0.4 m tall with its plinth. Scale the object for another size.
void addFigurine(Object& root, Figurine which);

}  // namespace vant
