/*
 * Keeps a time of arrival for each object that can be pressed. note() stamps whatever is in use
 * with the frame number and drops the rest, and the other methods compare the stored time with the
 * clock. Entries are keyed by address, so each lookup also checks the stored reference.
 */
#include "platform/ui/internal/arrivals.h"

#include "platform/scheduler.h"
#include "platform/ui/control.h"
#include "platform/ui/panel.h"
#include "platform/ui/shortcut.h"

namespace vant::ui {

namespace {

bool isShortcut(const Node& node) { return node.shortcut && node.isSeen() && node.inherited.interactable; }

bool canBePressed(const Node& node) {
    return (node.hasUsableControl() && node.control->isRunning()) || isShortcut(node);
}

bool isBoundTo(const Shortcut& shortcut, InputButton button) {
    return shortcut.key == button || (shortcut.padButton && InputButton(*shortcut.padButton) == button);
}

bool movesThroughPanels(InputButton button) {
    constexpr std::array<InputButton, 5> kPanelButtons{Key::Enter, Key::Space, Key::Escape, PadButton::South,
                                                       PadButton::East};
    return std::ranges::find(kPanelButtons, button) != kPanelButtons.end();
}

}  // namespace

// A panel's object may be noted twice in one frame, as a node and as a panel; the second time
// finds a current entry and keeps its start.
void Arrivals::note(const Nodes& nodes, const Refs<Panel>& openPanels) {
    const int64_t frame = frameNumber();
    for (const Node& node : nodes) {
        if (canBePressed(node)) noteOne(*node.object, frame);
    }
    for (const Ref<Panel>& panel : openPanels) {
        if (panel) noteOne(panel->object(), frame);
    }
    std::erase_if(arrivals_, [frame](const auto& entry) { return entry.second.lastFrame != frame; });
}

void Arrivals::noteOne(Object& object, int64_t frame) {
    Arrival& arrival = arrivals_[&object];
    // Another object may have come to the same address, and one that was away for a frame comes back anew.
    const bool isBack = arrival.object.get() == &object && arrival.lastFrame >= frame - 1;
    // Noted last in frame 10, an object seen again in frame 11 keeps its time; seen next in frame
    // 12, it starts over.
    if (!isBack) arrival = {object, unscaledTime(), frame};
    arrival.lastFrame = frame;
}

bool Arrivals::isSettled(const Object& object) const {
    const auto found = arrivals_.find(&object);
    // The reference check keeps a new object from inheriting the time of a destroyed one at the
    // same address.
    if (found == arrivals_.end() || found->second.object.get() != &object) return true;
    return unscaledTime() - found->second.since >= kSettlingSeconds;
}

bool Arrivals::isNew(const Node& node) const {
    const auto found = arrivals_.find(node.object);
    return found == arrivals_.end() || found->second.object.get() != node.object || !isSettled(*node.object);
}

bool Arrivals::isSettling(const Nodes& nodes, InputButton button) const {
    return std::ranges::any_of(nodes, [&](const Node& node) {
        // Shortcuts count for their own buttons, and whatever lies in a panel counts for the keys
        // that submit or cancel there.
        const bool isReached =
            (isShortcut(node) && isBoundTo(*node.shortcut, button)) || (node.panel && movesThroughPanels(button));
        return isReached && canBePressed(node) && isNew(node);
    });
}

bool Arrivals::isSettling(const Nodes& nodes, Vec2 screenPoint) const {
    return std::ranges::any_of(
        nodes, [&](const Node& node) { return node.covers(screenPoint) && canBePressed(node) && isNew(node); });
}

}  // namespace vant::ui
