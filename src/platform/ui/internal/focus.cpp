/*
 * Keeps one control focused and turns keys, gamepad and sticks into steps, scrolling, submits and
 * cancels. settle() rebuilds the list of open panels from the nodes, replaces a focus that cannot
 * stay, and remembers panel and position for its next call. navigate() works on the front panel
 * and control that settle() left behind. Steps and replacements both choose through cheapest(),
 * each with its own cost.
 */
#include "platform/ui/internal/focus.h"

#include "platform/input/input_state.h"
#include "platform/scheduler.h"
#include "platform/ui.h"

namespace vant::ui {

namespace {

constexpr float kFirstRepeatSeconds = 0.4f;
constexpr float kRepeatSeconds = 0.1f;
constexpr float kStickTilt = 0.5f;
constexpr float kScrollSpeed = 900;  ///< Canvas units a second.

struct DirectionButtons {
    Vec2 direction;
    Key arrow, letter;
    PadButton pad;
};
constexpr std::array<DirectionButtons, 4> kDirections{{{{0, 1}, Key::Up, Key::W, PadButton::Up},
                                                       {{0, -1}, Key::Down, Key::S, PadButton::Down},
                                                       {{-1, 0}, Key::Left, Key::A, PadButton::Left},
                                                       {{1, 0}, Key::Right, Key::D, PadButton::Right}}};

void tell(Control& control, void (FocusTarget::*handler)()) {
    control.object().broadcast([&](Component& component) {
        if (FocusTarget* target = dynamic_cast<FocusTarget*>(&component); target && component.enabled) {
            (target->*handler)();
        }
    });
}

bool takesFocus(const Node& node) { return node.hasUsableControl() && node.control->takesFocus; }

// Snaps the left stick to one of four directions, or to zero below half tilt. The larger axis wins
// and a tie goes to the vertical: (0.6, -0.3) becomes (1, 0), and (0.5, 0.5) becomes (0, 1).
Vec2 stickDirection() {
    const Vec2 tilt = inputState().now.sticks[size_t(Stick::Left)];
    if (length(tilt) < kStickTilt) return {};
    return std::abs(tilt.x) > std::abs(tilt.y) ? Vec2(glm::sign(tilt.x), 0) : Vec2(0, glm::sign(tilt.y));
}

/// Uses up whichever of the buttons are down, and says whether one was pressed in this frame.
bool take(std::initializer_list<InputButton> buttons) {
    const bool pressed = std::ranges::any_of(buttons, input::wasPressed);
    // The whole list is consumed, not just the button at which any_of stopped, and only after the
    // press has been read.
    for (InputButton button : buttons) inputState().consume(button);
    return pressed;
}

/// Lower for what is nearer and more in line; infinite for what does not lie that way.
float remoteness(const Rect& from, const Rect& to, Vec2 direction) {
    constexpr float kSidewaysWeight = 4, kOffCentreWeight = 0.1f;
    const Vec2 along = glm::abs(direction), across = 1.0f - along;
    const Vec2 offset = to.center() - from.center();
    const float ahead = dot(offset, direction);
    // The empty space between the rectangles on each axis, zero where they overlap. Going right
    // from a 100 by 40 control, one of the same size 120 to the right costs 20; one that is also
    // 60 higher costs 20 + 20 * 4 + 60 * 0.1 = 106.
    const Vec2 gap = glm::max(glm::abs(offset) - (from.size + to.size) * 0.5f, Vec2(0));
    // The other centre must be further ahead than half the longer of the two, which also rules out
    // the control itself, at distance 0.
    if (ahead <= std::max(dot(from.size, along), dot(to.size, along)) * 0.5f) return kInfinity;
    return dot(gap, along) + dot(gap, across) * kSidewaysWeight + std::abs(dot(offset, across)) * kOffCentreWeight;
}

/// The control of the panel for which `cost` is lowest and finite; of equals, the first.
template <class Cost>
Ref<Control> cheapest(const Nodes& nodes, const Panel* panel, Cost cost) {
    Ref<Control> best;
    float lowest = kInfinity;
    for (const Node& node : nodes) {
        // With no panel open, panel is null and matches the controls that belong to no panel.
        if (node.panel != panel || !takesFocus(node)) continue;
        if (const float own = cost(node.placement.screenBounds()); own < lowest) {
            lowest = own;
            best = node.control;
        }
    }
    return best;
}

}  // namespace

void Focus::set(Ref<Control> control) {
    if (control == current_) return;
    const Ref<Control> previous = std::exchange(current_, control);
    // Clears the flag even if the previous control is gone. Only a control that heard onFocus
    // hears onFocusLost.
    if (std::exchange(announced_, false) && previous) tell(*previous, &FocusTarget::onFocusLost);
    if (!control) return;
    // Lets startingControl() come back here once a panel that covered this one has closed.
    if (const Ref<Panel> panel = control->object().getInParents<Panel>()) panel->lastFocus_ = control;
    announce();
}

void Focus::announce() {
    // A control that is not running yet stays unannounced until a later settle() tries again.
    if (announced_ || !current_ || !current_->isRunning()) return;
    announced_ = true;
    tell(*current_, &FocusTarget::onFocus);
}

void Focus::findOpenPanels(const Nodes& nodes) {
    Refs<Panel> open;
    for (const Node& node : nodes) {
        // Looks at each panel at the node of its own object, since the nodes within it carry the
        // same pointer.
        if (!node.panel || &node.panel->object() != node.object) continue;
        const auto opensIt = [&](const Node& other) { return other.panel == node.panel && other.hasUsableControl(); };
        const bool waits = node.panel->staysOpen && node.isSeen() && node.inherited.interactable;
        if (waits || std::ranges::any_of(nodes, opensIt)) open.push_back(node.panel);
    }
    // A panel that closed forgets its focus and starts afresh when it opens again; one that is
    // merely covered is still in the list and keeps it.
    for (const Ref<Panel>& panel : openPanels_) {
        if (panel && std::ranges::find(open, panel) == open.end()) panel->lastFocus_ = {};
    }
    openPanels_ = std::move(open);
}

bool Focus::canHold(const Nodes& nodes, Ref<Control> control) const {
    if (!control) return false;
    if (!frontPanel()) return control->isUsable();
    const auto node = std::ranges::find(nodes, control.get(), &Node::control);
    return node != nodes.end() && node->panel == frontPanel().get() && takesFocus(*node);
}

Ref<Control> Focus::startingControl(const Nodes& nodes) const {
    const Ref<Panel> panel = frontPanel();
    if (!panel) return {};
    if (canHold(nodes, panel->lastFocus_)) return panel->lastFocus_;
    // The panel was already in front at the last settle(), so its focused control has dropped out,
    // and the nearest to where that stood takes over. A panel new in front goes on to firstFocus.
    if (panel == lastPanel_) {
        return cheapest(nodes, panel.get(), [&](const Rect& rect) { return distance(rect.center(), lastPosition_); });
    }
    if (canHold(nodes, panel->firstFocus)) return panel->firstFocus;
    return cheapest(nodes, panel.get(), [](const Rect&) { return 0.0f; });
}

void Focus::settle(const Nodes& nodes) {
    findOpenPanels(nodes);
    // Must come before lastPanel_ and lastPosition_ are renewed below, because startingControl()
    // needs them as the previous call left them.
    if (!canHold(nodes, current_)) set(startingControl(nodes));
    announce();

    // A direction that was already held, for walking or in another panel, must not run through this one.
    if (std::exchange(lastPanel_, frontPanel()) != frontPanel()) untilRepeat_ = kInfinity;
    if (current_) lastPosition_ = placementOf(current_->object()).screenBounds().center();
}

void Focus::navigate(const Nodes& nodes, bool typing) {
    InputState& state = inputState();
    const Vec2 tilt = stickDirection();
    // With nothing to steer, no button is consumed and the game can still use them. The tilt is
    // remembered so that a stick already held when an interface opens does not count as newly
    // pressed.
    if (!current_ && !frontPanel()) {
        heldDirection_ = tilt;
        untilRepeat_ = kInfinity;
        return;
    }

    Vec2 held = tilt;
    // A stick has no press of its own, so a change of direction stands in for one.
    Vec2 pressed = tilt != heldDirection_ ? tilt : Vec2(0);
    for (const auto& [direction, arrow, letter, pad] : kDirections) {
        if (state.now[pad].held || (!typing && (state.now[arrow].held || state.now[letter].held))) held = direction;
        if (take({arrow, letter, pad})) pressed = direction;
    }
    // With a key held one way and the stick another, heldDirection_ stores the key's direction,
    // and the tilt would look new in every frame. Dropping it here prevents a step per frame.
    if (held != tilt && pressed == tilt) pressed = {};
    if (const Vec2 direction = repeatedDirection(held, pressed); direction != Vec2(0)) step(nodes, direction);
    scroll(nodes);
    state.consume(Stick::Left);
    state.consume(Stick::Right);
    submitOrCancel();
}

Vec2 Focus::repeatedDirection(Vec2 held, Vec2 pressed) {
    heldDirection_ = held;
    if (pressed != Vec2(0)) {
        untilRepeat_ = kFirstRepeatSeconds;
        return pressed;
    }
    // A held direction steps at once, again after 0.4 seconds and then about every 0.1. Infinity
    // stays infinite under the subtraction, so after a change of panel a new press is needed to
    // start the repeat.
    untilRepeat_ -= unscaledFrameTime();
    if (held == Vec2(0) || untilRepeat_ > 0) return {};
    untilRepeat_ = kRepeatSeconds;
    return held;
}

void Focus::step(const Nodes& nodes, Vec2 direction) {
    if (!current_ || current_->onStep(direction)) return;
    const Rect from = placementOf(current_->object()).screenBounds();
    const Ref<Control> next =
        cheapest(nodes, frontPanel().get(), [&](const Rect& to) { return remoteness(from, to, direction); });
    if (!next) return;
    if (const Ref<ScrollView> view = next->object().getInParents<ScrollView>()) view->reveal(next->object());
    next->reached();
    set(next);
}

void Focus::scroll(const Nodes& nodes) {
    Vec2 push = input::stick(Stick::Right);
    push.y += float(input::isHeld(Key::PageUp) - input::isHeld(Key::PageDown));
    if (push == Vec2(0)) return;
    for (const Node& node : nodes) {
        ScrollView* view = node.panel == frontPanel().get() ? running<ScrollView>(*node.object) : nullptr;
        // Page Down makes push.y -1, which gives a positive amount for either orientation: 15
        // units a frame at 60 frames a second.
        if (view) view->scrollBy((view->horizontal ? push.x - push.y : -push.y) * kScrollSpeed * unscaledFrameTime());
    }
}

void Focus::submitOrCancel() {
    // A control or panel that has only just come takes its keys all the same, so that they go nowhere else.
    if (take({Key::Enter, Key::Space, PadButton::South}) && current_ && current_->isUsable()) {
        if (isSettled(current_->object())) tell(*current_, &FocusTarget::onSubmit);
        return;
    }
    const Ref<Panel> panel = frontPanel();
    // The check for listeners comes before take(), so a panel that nobody can cancel leaves Escape
    // unconsumed.
    if (panel && !panel->cancelled.empty() && take({Key::Escape, PadButton::East}) && isSettled(panel->object())) {
        panel->cancelled();
    }
}

}  // namespace vant::ui
