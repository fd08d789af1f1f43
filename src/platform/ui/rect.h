#pragma once

#include <optional>

#include "platform/math.h"
#include "platform/scene/component.h"

namespace vant {

/// Points of a rectangle, as fractions of its size.
namespace anchor {
constexpr Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
constexpr Vec2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
constexpr Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
}  // namespace anchor

struct Margins {
    float left = 0, right = 0, top = 0, bottom = 0;

    static constexpr Margins all(float margin) { return {margin, margin, margin, margin}; }
};

/// Places its object within the parent's rectangle, in canvas units with y up. A new one fills the parent, and so does
/// an object without one. The object's local position is the offset from the anchors, and its local scale and roll
/// apply about the pivot.
class UiRect : public PlatformComponent {
public:
    /// The corners of the part of the parent that it follows. Where the two are apart, it stretches.
    Vec2 anchorMin{0}, anchorMax{1};
    Vec2 pivot = anchor::center;
    /// Added to the distance between the anchors.
    Vec2 size{0};

    /// The anchored position: of the pivot, from its place between the anchors.
    Vec2 position() const;
    void setPosition(Vec2 position);

    /// Gives it a fixed size, with its own point `at` that far from the same point of the parent.
    UiRect& place(Vec2 at, Vec2 offset, Vec2 fixedSize);
    /// Stretches it over the parent, or over the part of it between two anchors.
    UiRect& fill(Margins margins = {}) { return span({0, 0}, {1, 1}, margins); }
    UiRect& span(Vec2 from, Vec2 to, Margins margins = {});

    /// What it covers, in its own units around the pivot.
    Rect bounds() const;
    /// The pixels that it covers.
    Rect screenBounds() const;
    /// A screen point in its own units around the pivot. Empty when the point misses the plane of a world canvas.
    std::optional<Vec2> screenToLocal(Vec2 screenPoint) const;
    /// The same in the parent's rectangle.
    std::optional<Vec2> screenToParent(Vec2 screenPoint) const;
    /// Puts the pivot on a screen point, whatever the anchors. False when the point misses the plane.
    bool moveToScreenPoint(Vec2 screenPoint);
};

/// The object's rectangle, added if it has none.
UiRect& rectOf(Object& object);

/// Implemented by components that set up their own or their children's looks just before these are used.
class Arranger {
public:
    virtual void arrange(Vec2 size) = 0;

protected:
    ~Arranger() = default;
};

/// Keeps its object within the part of the screen that no notch covers. Its parent should fill the screen.
class SafeAreaFit : public PlatformComponent {};

/// Nothing below its object shows or can be pressed outside the object's rectangle.
class UiClip : public PlatformComponent {};

}  // namespace vant
