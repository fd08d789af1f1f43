#pragma once

#include "platform/ui/canvas.h"
#include "platform/ui/internal/arrivals.h"
#include "platform/ui/internal/focus.h"
#include "platform/ui/internal/pointer_router.h"
#include "platform/ui/theme.h"
#include "platform/world.h"

namespace vant {

class FlatDrawing;

namespace ui {

/// The canvases of the world, and their turn at the input and at drawing.
class UiSystem : public System {
public:
    UiSystem();

    void add(Canvas& canvas) { canvases_.push_back(canvas); }
    void handleInput();
    /// After the actions have been read.
    void handleUseAction() { pointers_.updateUseAction(nodes_); }
    /// Fills the drawing of a world canvas.
    void paintCanvas(Canvas& canvas, FlatDrawing& drawing);
    void paintScreen(FlatDrawing& drawing);

    /// Whether a press of the button, or at that point, would now find something too new to take it.
    bool isSettling(InputButton button);
    bool isSettling(Vec2 screenPoint);

    /// Empty unless a gamepad is steering a free pointer.
    std::optional<Vec2> padCursor() const { return pointers_.padCursor(); }

    Focus focus;
    Arrivals arrivals;
    UiTheme theme;

private:
    void collectNodes();
    bool handleTyping();
    void paint(const Nodes& nodes, FlatDrawing& drawing, bool inWorld) const;

    Refs<Canvas> canvases_;
    Nodes nodes_;
    PointerRouter pointers_;
};

}  // namespace ui

ui::UiSystem& uiSystem();

}  // namespace vant
