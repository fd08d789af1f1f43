#pragma once

#include <optional>

#include "platform/math.h"
#include "platform/scene/kind.h"
#include "platform/scene/object.h"

namespace vant {
class Canvas;
class Control;
class FadeGroup;
class Panel;
class Shortcut;
class UiRect;
}  // namespace vant

namespace vant::ui {

/// What an object's components are to the interface, from one look at each: a walk over the tree asks this of every
/// object that it passes, each frame.
struct Roles {
    Canvas* canvas = nullptr;  ///< The first, whether or not it runs.
    UiRect* rect = nullptr;    ///< The first.
    bool fitsSafeArea = false;
    bool arranges = false;
    /// These are the first that run.
    FadeGroup* fadeGroup = nullptr;
    Panel* panel = nullptr;
    Control* control = nullptr;
    Shortcut* shortcut = nullptr;
    bool clips = false;
};
Roles rolesOf(const Object& object);

/// Where an object's rectangle lies on its sheet: the screen, in pixels, or a world canvas, in that one's units.
struct Placement {
    glm::mat3 toSheet{1};
    /// In its own units, around the pivot.
    Rect bounds;
    /// The object of the world canvas; null on the screen.
    const Object* worldCanvas = nullptr;

    Vec2 onSheet(Vec2 local) const { return Vec2(toSheet * Vec3(local, 1)); }
    Rect sheetBounds() const;
    Rect screenBounds() const;
    /// Empty when the point misses a world canvas's plane.
    std::optional<Vec2> screenToSheet(Vec2 screenPoint) const;
    std::optional<Vec2> screenToLocal(Vec2 screenPoint) const;
};

/// The object is a canvas, or a root that stands in for one.
Placement placeRoot(const Object& root);
Placement placeChild(const Placement& parent, const Object& child, const Roles& roles);
Placement placeChild(const Placement& parent, const Object& child);
/// Works down from the object's canvas, arranging what it passes.
Placement placementOf(const Object& object);
Placement parentPlacementOf(const Object& object);
/// Runs the object's arrangers.
void arrange(const Object& object, Vec2 size);

/// What an object gets from the canvases and fading groups at and above it.
struct Inherited {
    bool canvasIsOn = true;
    float alpha = 1;
    bool takesPointer = true;
    bool interactable = true;

    void include(const Roles& roles);
    void include(const Object& object) { include(rolesOf(object)); }
    bool isSeen() const { return canvasIsOn && alpha > 0; }
};
Inherited inheritedBy(const Object& object);

/// The object's first running component that is a T, which may be a mix-in.
template <class T>
T* running(const Object& object) {
    for (const auto& component : object.components()) {
        if (T* found = asKind<T>(*component); found && component->isRunning()) return found;
    }
    return nullptr;
}

}  // namespace vant::ui
