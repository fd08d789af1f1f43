/*
 * Flattens the objects of a canvas into a list with parents before children, which is the order
 * from back to front, and tests points against its entries. appendNodes starts at the canvas, and
 * append hands each child a copy of its parent's node. Placement, clip, inherited state, panel and
 * brightness thus build up on the way down.
 */
#include "platform/ui/internal/node.h"

#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/panel.h"
#include "platform/ui/rect.h"

namespace vant::ui {

namespace {

constexpr float kUnusableBrightness = 0.5f;
constexpr float kPressedBrightness = 0.75f;
constexpr float kHoveredBrightness = 1.3f;

// Being unusable outweighs being pressed, and being pressed outweighs being hovered.
float brightnessOf(const Control& control) {
    if (!control.tintsItself) return 1;
    if (!control.interactable) return kUnusableBrightness;
    if (control.isPressed()) return kPressedBrightness;
    return control.isHovered() ? kHoveredBrightness : 1;
}

// Rectangles that lie apart give a size of zero, never a negative one.
Rect overlap(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.origin, b.origin);
    return {low, glm::max(glm::min(a.max(), b.max()) - low, Vec2(0))};
}

// The panel and brightness from above stay unless this object has its own; the control and
// shortcut are always replaced. An unseen object is still listed, but nothing below it is.
void append(Node node, const Roles& roles, Nodes& nodes) {
    const Object& object = *node.object;
    if (roles.panel) node.panel = roles.panel;
    node.control = roles.control;
    node.shortcut = roles.shortcut;
    if (node.control) node.brightness = brightnessOf(*node.control);
    nodes.push_back(node);
    if (!node.isSeen()) return;

    // Must come before the children are placed, because arranging may change their rectangles.
    if (roles.arranges) arrange(object, node.placement.bounds.size);
    if (roles.clips) {
        const Rect own = node.placement.sheetBounds();
        node.clip = node.clip ? overlap(*node.clip, own) : own;
    }
    for (size_t i = 0; i < object.children().size(); ++i) {
        Object& child = *object.children()[i];
        if (!child.isActive() || child.isBeingDestroyed()) continue;
        const Roles childRoles = rolesOf(child);
        if (childRoles.canvas) continue;
        Node below = node;
        below.object = &child;
        below.placement = placeChild(node.placement, child, childRoles);
        below.inherited.include(childRoles);
        append(below, childRoles, nodes);
    }
}

}  // namespace

bool Node::hasUsableControl() const { return control && control->interactable && inherited.interactable && isSeen(); }

bool Node::covers(Vec2 screenPoint) const {
    const std::optional<Vec2> local = placement.screenToLocal(screenPoint);
    if (!local || !placement.bounds.contains(*local)) return false;
    // The clip is kept on the sheet, so the local point is taken back there.
    return !clip || clip->contains(placement.onSheet(*local));
}

void appendNodes(Canvas& canvas, Nodes& nodes) {
    Object& root = canvas.object();
    const Inherited inherited = inheritedBy(root);
    if (!canvas.isRunning() || !inherited.canvasIsOn) return;
    append({&root, placeRoot(root), inherited, {}, root.getInParents<Panel>().get()}, rolesOf(root), nodes);
}

}  // namespace vant::ui
