#pragma once

#include "platform/ui/internal/node.h"

namespace vant::ui {

/// Keeps the focus on a usable control of the front panel, and moves it with keys and gamepad.
class Focus {
public:
    Ref<Control> current() const { return current_; }
    void set(Ref<Control> control);

    /// From the back to the front.
    const Refs<Panel>& openPanels() const { return openPanels_; }
    Ref<Panel> frontPanel() const { return openPanels_.empty() ? nullptr : openPanels_.back(); }

    /// Finds the open panels, and moves the focus if it cannot stay where it is.
    void settle(const Nodes& nodes);
    /// While `typing`, the keys are an editor's and only the gamepad counts here.
    void navigate(const Nodes& nodes, bool typing);

private:
    void findOpenPanels(const Nodes& nodes);
    bool canHold(const Nodes& nodes, Ref<Control> control) const;
    Ref<Control> startingControl(const Nodes& nodes) const;
    void announce();
    Vec2 repeatedDirection(Vec2 held, Vec2 pressed);
    void step(const Nodes& nodes, Vec2 direction);
    void scroll(const Nodes& nodes);
    void submitOrCancel();

    Ref<Control> current_;
    /// Whether its object has heard that it has the focus; one that was inactive then hears later.
    bool announced_ = false;
    Vec2 lastPosition_{0};
    Ref<Panel> lastPanel_;
    Refs<Panel> openPanels_;
    Vec2 heldDirection_{0};
    float untilRepeat_ = kInfinity;
};

}  // namespace vant::ui
