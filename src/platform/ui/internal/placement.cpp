/*
 * Works out where an object lies on its sheet, which is the screen in pixels or the plane of a
 * canvas in the world, and what it inherits from above. Placements are built from the root down:
 * placeRoot gives the first, and placeChild derives each further one from its parent's. Parents
 * must be arranged before their children are placed. rolesOf gathers what a single object
 * contributes, and Inherited combines it along the chain.
 */
#include "platform/ui/internal/placement.h"

#include "platform/device.h"
#include "platform/renderer/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/fade_group.h"
#include "platform/ui/panel.h"
#include "platform/ui/rect.h"
#include "platform/ui/shortcut.h"

namespace vant::ui {

namespace {

// Takes all four corners because a mapping may rotate: a 4 by 2 rectangle turned by 90 degrees has
// bounds of 2 by 4.
template <class Map>
Rect boundsOfCorners(const Rect& rect, Map map) {
    Vec2 low(kInfinity), high(-kInfinity);
    for (Vec2 corner : {anchor::bottomLeft, anchor::bottomRight, anchor::topLeft, anchor::topRight}) {
        const Vec2 point = map(rect.origin + rect.size * corner);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low, high - low};
}

// Local zero is the centre of the area. For 1920 by 1080 pixels at a scale of 2 the bounds are 960
// by 540, and the local corner (480, 270) maps to (1920, 1080).
Placement placeOnScreen(const Rect& pixels) {
    const float scale = screenCanvasScale();
    const Vec2 size = pixels.size / scale;
    return {.toSheet = {{scale, 0, 0}, {0, scale, 0}, {pixels.center(), 1}}, .bounds = {size * -0.5f, size}};
}

bool isRoot(const Object& object) { return !object.parent() || object.get<Canvas>(); }

}  // namespace

// Finds every kind in one pass over the components, and the first of a kind wins. Canvas,
// rectangle, safe area and arranger count even when they are not running; the rest count only
// while they run.
Roles rolesOf(const Object& object) {
    // The bits in the order of the kinds asked about below.
    enum : uint32_t {
        // These values must stay in step with the order of the types given to kindsOf, since the
        // casts below rely on them.
        kCanvas = 1,
        kRect = 2,
        kSafeArea = 4,
        kArranger = 8,
        kFadeGroup = 16,
        kPanel = 32,
        kControl = 64,
        kClip = 128,
        kShortcut = 256,
    };
    Roles roles;
    for (const auto& each : object.components()) {
        Component& component = *each;
        const uint32_t kinds =
            kindsOf<Canvas, UiRect, SafeAreaFit, Arranger, FadeGroup, Panel, Control, UiClip, Shortcut>(component);
        if (!kinds) continue;
        if (kinds & kCanvas && !roles.canvas) roles.canvas = static_cast<Canvas*>(&component);
        if (kinds & kRect && !roles.rect) roles.rect = static_cast<UiRect*>(&component);
        roles.fitsSafeArea |= (kinds & kSafeArea) != 0;
        roles.arranges |= (kinds & kArranger) != 0;
        if (!component.isRunning()) continue;
        if (kinds & kFadeGroup && !roles.fadeGroup) roles.fadeGroup = static_cast<FadeGroup*>(&component);
        if (kinds & kPanel && !roles.panel) roles.panel = static_cast<Panel*>(&component);
        if (kinds & kControl && !roles.control) roles.control = static_cast<Control*>(&component);
        if (kinds & kShortcut && !roles.shortcut) roles.shortcut = static_cast<Shortcut*>(&component);
        roles.clips |= (kinds & kClip) != 0;
    }
    return roles;
}

Rect Placement::sheetBounds() const {
    return boundsOfCorners(bounds, [&](Vec2 corner) { return onSheet(corner); });
}

Rect Placement::screenBounds() const {
    if (!worldCanvas) return sheetBounds();
    const Ref<Camera> camera = mainCamera();
    if (!camera) return {};
    return boundsOfCorners(bounds, [&](Vec2 corner) {
        return Vec2(camera->worldToScreen(worldCanvas->pointToWorld(Vec3(onSheet(corner), 0))));
    });
}

// Meets the ray through the screen point with the plane of the canvas. A gap of 6 and an approach
// of 0.5 put the point 12 along the ray.
std::optional<Vec2> Placement::screenToSheet(Vec2 screenPoint) const {
    if (!worldCanvas) return screenPoint;
    const Ref<Camera> camera = mainCamera();
    if (!camera) return {};
    const Ray ray = camera->rayThroughScreen(screenPoint);
    const float approach = dot(ray.direction, worldCanvas->forward());
    const float gap = dot(worldCanvas->position() - ray.origin, worldCanvas->forward());
    // Refuses a canvas that is edge-on, seen from behind or behind the ray's start. It also keeps
    // the division below from having a zero divisor.
    if (approach <= 0 || gap < 0) return {};
    return Vec2(worldCanvas->pointToLocal(ray.at(gap / approach)));
}

std::optional<Vec2> Placement::screenToLocal(Vec2 screenPoint) const {
    const std::optional<Vec2> point = screenToSheet(screenPoint);
    // A scale of zero flattens the object, and its matrix then has no inverse.
    if (!point || glm::determinant(toSheet) == 0) return {};
    return Vec2(inverse(toSheet) * Vec3(*point, 1));
}

Placement placeRoot(const Object& root) {
    const Ref<Canvas> canvas = root.get<Canvas>();
    if (!canvas || !canvas->isInWorld()) return placeOnScreen({{0, 0}, device::screenSize()});
    return {.bounds = {canvas->worldSize * -0.5f, canvas->worldSize}, .worldCanvas = &root};
}

Placement placeChild(const Placement& parent, const Object& child) { return placeChild(parent, child, rolesOf(child)); }

Placement placeChild(const Placement& parent, const Object& child, const Roles& roles) {
    // A safe area starts afresh from the screen and ignores both its parent's placement and its
    // own rectangle. On a canvas in the world it is placed like any other child.
    if (!parent.worldCanvas && roles.fitsSafeArea) return placeOnScreen(device::safeArea());

    // Without a rectangle these defaults make the object fill its parent.
    Vec2 from(0), to(1), pivot = anchor::center, size(0);
    if (const UiRect* rect = roles.rect) {
        from = rect->anchorMin;
        to = rect->anchorMax;
        pivot = rect->pivot;
        size = rect->size;
    }
    const Rect& around = parent.bounds;
    // The size is added to the span between the anchors: in a parent 200 wide, anchors 0 and 1
    // with a size of -20 give 180, while equal anchors give the size alone.
    size = glm::max(size + around.size * (to - from), Vec2(0));
    const Vec2 origin = around.origin + around.size * glm::mix(from, to, pivot) + Vec2(child.localPosition());
    const Vec2 right = Vec2(child.localRotation() * kRight) * child.localScale().x;
    const Vec2 up = Vec2(child.localRotation() * kUp) * child.localScale().y;
    // The bounds start at -pivot * size, which puts the pivot at local zero, so rotation and scale
    // act about it.
    return {parent.toSheet * glm::mat3({right, 0}, {up, 0}, {origin, 1}), {-pivot * size, size}, parent.worldCanvas};
}

// Recurses up to the root, then arranges each parent on the way back, so the rectangle of the
// object is up to date when its caller places it. A root gets its own placement.
Placement parentPlacementOf(const Object& object) {
    if (isRoot(object)) return placeRoot(object);
    const Placement parent = placementOf(*object.parent());
    arrange(*object.parent(), parent.bounds.size);
    return parent;
}

Placement placementOf(const Object& object) {
    return object.get<Canvas>() ? placeRoot(object) : placeChild(parentPlacementOf(object), object);
}

void arrange(const Object& object, Vec2 size) {
    // By index, because an arranger may add a rectangle to its object.
    for (size_t i = 0; i < object.components().size(); ++i) {
        Component* component = object.components()[i].get();
        Arranger* arranger = component->enabled ? asKind<Arranger>(*component) : nullptr;
        // Each arranger runs under its own guard, with the size its object has just been given.
        if (arranger) guarded(component, [&] { arranger->arrange(size); });
    }
}

// Combines by products and ands, so the order does not matter: append works downwards and
// inheritedBy upwards with the same result. Two groups at 0.5 give an alpha of 0.25.
void Inherited::include(const Roles& roles) {
    if (roles.canvas && !roles.canvas->enabled) canvasIsOn = false;
    if (const FadeGroup* group = roles.fadeGroup) {
        alpha *= clamp01(group->alpha);
        takesPointer &= group->blocksPointer;
        interactable &= group->interactable;
    }
}

Inherited inheritedBy(const Object& object) {
    Inherited inherited;
    // The walk passes through outer canvases too, so turning one off also turns off those nested
    // in it.
    for (const Object* each = &object; each; each = each->parent().get()) inherited.include(*each);
    return inherited;
}

}  // namespace vant::ui
