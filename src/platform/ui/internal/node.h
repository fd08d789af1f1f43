#pragma once

#include <vector>

#include "platform/ui/internal/placement.h"

namespace vant {
class Canvas;
class Control;
class Panel;
class Shortcut;
}  // namespace vant

namespace vant::ui {

/// An active object of an interface as it stands at one moment. It is not kept beyond the frame.
struct Node {
    Object* object = nullptr;
    Placement placement;
    Inherited inherited;
    /// On its sheet.
    std::optional<Rect> clip;
    /// The nearest at or above it.
    Panel* panel = nullptr;
    /// On the object itself.
    Control* control = nullptr;
    Shortcut* shortcut = nullptr;
    /// From the state of the nearest control at or above it; 1 leaves colours as they are.
    float brightness = 1;

    bool isSeen() const { return inherited.isSeen(); }
    bool hasUsableControl() const;
    bool covers(Vec2 screenPoint) const;
};

/// From the back to the front.
using Nodes = std::vector<Node>;

/// Arranges and appends what is below the canvas, leaving out other canvases and the insides of transparent groups.
void appendNodes(Canvas& canvas, Nodes& nodes);

}  // namespace vant::ui
