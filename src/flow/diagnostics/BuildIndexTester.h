#pragma once

#include "platform/scene.h"

namespace vant {

/// Complains when its scene is not at the expected place in the list of scenes.
class BuildIndexTester : public Component {
public:
    int buildIndexToCheck = -1;

private:
    void onFirstFrame() override;
};

}  // namespace vant
