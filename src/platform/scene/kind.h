#pragma once

// Asking what a component is. A cast that fails compares the names of all its base classes, and a frame asks thousands
// of times, so the answers are remembered by class.

#include <cstdint>

#include "platform/scene/component.h"

namespace vant {

/// The test must depend on nothing but the component's class.
bool isOfKind(Component& component, bool (*test)(Component*));
/// The same for a test whose answer is a set of bits.
uint32_t kindBits(Component& component, uint32_t (*test)(Component*));

/// Null unless it is a T, which may be a mix-in.
template <class T>
T* asKind(Component& component) {
    const auto test = [](Component* each) { return dynamic_cast<T*>(each) != nullptr; };
    return isOfKind(component, test) ? dynamic_cast<T*>(&component) : nullptr;
}

/// Which of the kinds it is, one bit each in their order: one question in place of one for each kind.
template <class... Kinds>
uint32_t kindsOf(Component& component) {
    static_assert(sizeof...(Kinds) <= 32);
    const auto test = [](Component* each) {
        uint32_t bits = 0, bit = 1;
        ((bits |= dynamic_cast<Kinds*>(each) ? bit : 0, bit <<= 1), ...);
        return bits;
    };
    return kindBits(component, test);
}

}  // namespace vant
