#pragma once

#include "platform/scene.h"

namespace vant {

/// Switches each of the objects on or off.
inline void setAllActive(const Refs<Object>& objects, bool active) {
    for (const Ref<Object>& object : objects) object->setActive(active);
}

/// Enables or disables each of the components.
template <class T>
void setAllEnabled(const Refs<T>& components, bool enabled) {
    for (const Ref<T>& component : components) component->enabled = enabled;
}

}  // namespace vant
