#pragma once

#include "platform/scene.h"

namespace vant {

/// Marks an item as a detonator for a barrel.
class DetonadorExplosivo : public Component {
public:
    bool isUsed = false;

    bool IsUsed() const { return isUsed; }
};

}  // namespace vant
