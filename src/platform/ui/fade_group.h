#pragma once

#include "platform/scene/component.h"

namespace vant {

/// One opacity and two switches for its object and all that is below it.
class FadeGroup : public PlatformComponent {
public:
    float alpha = 1;
    /// When on, a Picture on this same object stops the pointer, however transparent it is. When off, the pointer
    /// passes through the whole group.
    bool blocksPointer = true;
    /// When off, no control in the group can be used.
    bool interactable = true;
};

}  // namespace vant
