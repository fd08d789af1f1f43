#pragma once

#include <unordered_map>

#include "platform/input/devices.h"
#include "platform/ui/internal/node.h"

namespace vant::ui {

/// Remembers since when each thing that can be pressed has been in use: the controls, the shortcuts and the open
/// panels. What has just come into use takes no press for a moment, so that a key that was being mashed for the screen
/// before does not carry on into it. A press that began before it came is never its own: a pointer's press belongs to
/// what it went down on, and keys act only as they go down.
class Arrivals {
public:
    static constexpr float kSettlingSeconds = 0.5f;

    /// Once a frame. Whatever was not in use in the last frame has just arrived.
    void note(const Nodes& nodes, const Refs<Panel>& openPanels);
    /// What is not in use, or is no part of an interface, has nothing to wait for.
    bool isSettled(const Object& object) const;

    /// Whether that button, or a press at that point, would find something too new to press, counting what has come
    /// since the last frame. For those who drive the interface from outside, and wait as a player would.
    bool isSettling(const Nodes& nodes, InputButton button) const;
    bool isSettling(const Nodes& nodes, Vec2 screenPoint) const;

private:
    struct Arrival {
        Ref<Object> object;
        float since = 0;
        int64_t lastFrame = 0;
    };

    void noteOne(Object& object, int64_t frame);
    /// Unlike isSettled, what has not been noted yet has only just come.
    bool isNew(const Node& node) const;

    std::unordered_map<const Object*, Arrival> arrivals_;
};

}  // namespace vant::ui
