#pragma once

#include "platform/scene.h"

namespace vant {

/// Counts the Christmas presents and ends the level at the fourth.
class ChristQuest : public Component {
public:
    int regalo = 0;

    /// A present has been picked up.
    void PickRegalo();
};

}  // namespace vant
