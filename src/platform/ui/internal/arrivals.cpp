#include "platform/ui/internal/arrivals.h"

#include "platform/scheduler.h"
#include "platform/ui/control.h"
#include "platform/ui/panel.h"

namespace vant::ui {

void Arrivals::note(const Nodes& nodes, const Refs<Panel>& openPanels) {
    const int64_t frame = frameNumber();
    for (const Node& node : nodes) {
        const bool isControl = node.hasUsableControl() && node.control->isRunning();
        const bool isShortcut = node.shortcut && node.isSeen() && node.inherited.interactable;
        if (isControl || isShortcut) noteOne(*node.object, frame);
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
    if (!isBack) arrival = {object, unscaledTime(), frame};
    arrival.lastFrame = frame;
}

bool Arrivals::isSettled(const Object& object) const {
    const auto found = arrivals_.find(&object);
    if (found == arrivals_.end() || found->second.object.get() != &object) return true;
    return unscaledTime() - found->second.since >= kSettlingSeconds;
}

}  // namespace vant::ui
