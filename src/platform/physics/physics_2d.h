#pragma once

// Flat physics, in the world's XY plane: things that glide, and rectangles that notice each other.

#include "platform/math.h"
#include "platform/scene/component.h"

namespace vant {

/// Moves its object at a steady velocity. Solid rectangles stop its own solid ones.
class Body2D : public PlatformComponent {
public:
    Vec2 velocity;  ///< World units a second.

private:
    void onPhysicsStep() override;
};

/// An upright rectangle, sized in its object's own space. Two that overlap get the 2D trigger hooks if one is a trigger
/// and one has a Body2D on or above its object.
class Collider2D : public PlatformComponent {
public:
    Vec2 size;
    Vec2 center;
    bool isTrigger;

    explicit Collider2D(Vec2 boxSize = Vec2(1), bool trigger = true) : size(boxSize), isTrigger(trigger) {}

    /// In world space.
    Rect rect() const;

private:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
};

}  // namespace vant
