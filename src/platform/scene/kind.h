#pragma once

// Asking what a component is. A cast that fails compares the names of all its base classes, and a frame asks thousands
// of times, so the answers are remembered by class.

#include "platform/scene/component.h"

namespace vant {

/// The test must depend on nothing but the component's class.
bool isOfKind(Component& component, bool (*test)(Component*));

/// Null unless it is a T, which may be a mix-in.
template <class T>
T* asKind(Component& component) {
    const auto test = [](Component* each) { return dynamic_cast<T*>(each) != nullptr; };
    return isOfKind(component, test) ? dynamic_cast<T*>(&component) : nullptr;
}

}  // namespace vant
