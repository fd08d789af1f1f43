#pragma once

// What the flamethrower is for. Each stands on `at`, and is solid and closed to paths.

#include "common/layers.h"
#include "platform/shapes.h"
#include "puzzles/christmas/BurnableObject.h"

namespace vant {

constexpr int kBurnableLayer = layers::Prop;

/// Blackens in a second or two of flame and is gone.
BurnableObject& addBurnable(std::string name, const Placement& at, const Shapes& model,
                            const std::string& material = {});
/// "Van": it blows up, and stays as a wreck.
BurnableObject& addExplodingVan(const Placement& at, uint32_t color);
/// "Balloon", a paper star that floats at `at` and is not in anybody's way.
BurnableObject& addPaperBalloon(Vec3 at);

/// A block that melts away. The flame does not bite within 1.5 m of a scorch mark, so keep its middle that far from
/// whatever scorches.
Object& addIceBlock(std::string name, const Placement& at, Vec3 size);
/// Steam, dripping and a puddle for ice that has begun to melt.
void showThawing(Ref<Object> ice);

/// "Snowman", whose burning ends the game.
Object& addLivingSnowman(const Placement& at, int number);

}  // namespace vant
