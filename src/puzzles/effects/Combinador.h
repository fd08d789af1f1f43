#pragma once

#include "platform/scene.h"

namespace vant {

/// Merges its own mesh and its children's into one, so that they are drawn in one go.
class Combinador : public Component {
private:
    void onFirstFrame() override;
};

}  // namespace vant
