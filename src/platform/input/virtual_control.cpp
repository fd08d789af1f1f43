/*
 * Keeps one entry for each control that has sent a value, and flags a press when that value leaves
 * zero: going from 0.2 to 0.9 is no new press.
 */
#include "platform/input/input_state.h"

namespace vant {

void VirtualControl::send(Vec2 value) {
    std::vector<InputState::VirtualValue>& values = inputState().virtualValues;
    auto entry = std::ranges::find(values, Ref(this), &InputState::VirtualValue::source);
    if (entry == values.end()) entry = values.insert(entry, {.source = this});
    if (entry->value == Vec2(0) && value != Vec2(0)) entry->pressed = true;
    entry->value = value;
}

}  // namespace vant
