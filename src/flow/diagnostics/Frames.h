#pragma once

#include "platform/scene.h"

namespace vant {

class Label;

/// Shows the frame rate and the memory in use.
class Frames : public Component {
public:
    Ref<Label> misFPS, memoTx;

private:
    void onFirstFrame() override;
    void UpdateMemory();
};

}  // namespace vant
