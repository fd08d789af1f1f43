/*
 * Gathers the nodes of the world's canvases, gives them their turn at the input and paints them.
 * collectNodes builds the list in an order that both sides rely on: painting goes forwards through
 * it and hit tests go backwards, so what is painted last is pressed first. handleInput must run
 * before handleUseAction, which takes the list and the open panels as it finds them. World
 * canvases are painted one at a time through paintCanvas, the rest together through paintScreen.
 */
#include "platform/ui/internal/ui_system.h"

#include "platform/ui.h"
#include "platform/ui/internal/keyboard_view.h"
#include "platform/ui/internal/painter.h"

namespace vant {

ui::UiSystem& uiSystem() { return world().system<ui::UiSystem>(); }

UiTheme& uiTheme() { return uiSystem().theme; }

namespace ui {

namespace {

constexpr float kRingGap = 2;
constexpr float kRingWidth = 3;
constexpr float kPadCursorRadius = 13;

void paintFocusRing(const Node& node, Painter& painter, const UiTheme& theme) {
    const Picture* face = running<Picture>(*node.object);
    const float reach = kRingGap + kRingWidth;
    const Rect& bounds = node.placement.bounds;
    const float radius = (face ? face->cornerRadius : theme.cornerRadius) + reach;
    // The rectangle grows by 2 + 3 = 5 units on each side, and the radius by the same 5, so that
    // the corners stay parallel to the face's.
    painter.border({bounds.origin - reach, bounds.size + 2 * reach}, radius, kRingWidth, theme.text);
}

void paintPadCursor(Vec2 position, FlatDrawing& drawing, const UiTheme& theme) {
    Painter painter(drawing, {});
    const float radius = kPadCursorRadius * screenCanvasScale();
    const Rect disc{position - radius, Vec2(2 * radius)};
    painter.box(disc, radius, {theme.accent.withAlpha(0.6f)});
    painter.border(disc, radius, radius / 4, theme.text);
}

}  // namespace

UiSystem::UiSystem() {
    paintingOverlay().add([](FlatDrawing& drawing) { uiSystem().paintScreen(drawing); });
}

void UiSystem::collectNodes() {
    std::erase(canvases_, Ref<Canvas>());
    Refs<Canvas> sorted = canvases_;
    // False sorts before true, so world canvases come first: one in the world with order 5
    // precedes one on the screen with 0. Ties keep the order in which the canvases were added.
    std::ranges::stable_sort(sorted, {},
                             [](auto canvas) { return std::pair(!canvas->isInWorld(), canvas->sortingOrder); });
    nodes_.clear();
    for (const Ref<Canvas>& canvas : sorted) appendNodes(*canvas, nodes_);
}

void UiSystem::handleInput() {
    collectNodes();
    focus.settle(nodes_);
    arrivals.note(nodes_, focus.openPanels());
    inputState().panelIsOpen = bool(focus.frontPanel());

    // Typing consumes the keys before the shortcuts look at them, while the pad's buttons are
    // consumed only at the end, after shortcuts and navigation have had their turn.
    const bool typing = handleTyping();
    pointers_.update(nodes_, focus.openPanels());
    pointers_.updateShortcuts(nodes_, focus.frontPanel().get());
    focus.navigate(nodes_, typing);
    if (typing) inputState().consumePadButtons();
}

bool UiSystem::isSettling(InputButton button) {
    collectNodes();
    if (button == InputButton(MouseButton::Left) && !input::isMouseCaptured()) {
        return arrivals.isSettling(nodes_, inputState().now.mousePosition);
    }
    return arrivals.isSettling(nodes_, button);
}

bool UiSystem::isSettling(Vec2 screenPoint) {
    collectNodes();
    return arrivals.isSettling(nodes_, screenPoint);
}

bool UiSystem::handleTyping() {
    if (const Ref<KeyboardView> keyboard = KeyboardView::shown()) {
        // Keys that were going down for something else as it opened are no answer to it.
        if (isSettled(keyboard->object())) keyboard->readKeyboard();
    } else if (const Ref<TextField> field = focus.current().as<TextField>(); field && field->isEditing()) {
        field->readKeyboard();
    } else {
        return false;
    }
    // Reached even when the keyboard is too new to be read, so that the keys do not fall through
    // to the shortcuts.
    inputState().consumeKeys();
    return true;
}

void UiSystem::paint(const Nodes& nodes, FlatDrawing& drawing, bool inWorld) const {
    for (const Node& node : nodes) {
        if (!node.isSeen() || bool(node.placement.worldCanvas) != inWorld) continue;
        Painter painter(drawing, node);
        for (const auto& component : node.object->components()) {
            Visual* visual = component->isRunning() ? asKind<Visual>(*component) : nullptr;
            if (visual) visual->paint(painter, node.placement.bounds);
        }
        if (node.control && node.control->hasFocus() && !inputState().isPointing) {
            paintFocusRing(node, painter, theme);
        }
    }
}

void UiSystem::paintCanvas(Canvas& canvas, FlatDrawing& drawing) {
    Nodes nodes;
    appendNodes(canvas, nodes);
    paint(nodes, drawing, true);
}

void UiSystem::paintScreen(FlatDrawing& drawing) {
    // The tree may have changed since the input was handled, so the list is built anew.
    collectNodes();
    paint(nodes_, drawing, false);
    if (const std::optional<Vec2> cursor = pointers_.padCursor()) paintPadCursor(*cursor, drawing, theme);
}

}  // namespace ui
}  // namespace vant
