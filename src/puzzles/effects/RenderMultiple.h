#pragma once

#include "platform/scene.h"

namespace vant {

class MeshRenderer;

/// Draws its mesh many times over, in a slightly untidy grid.
class RenderMultiple : public Component {
public:
    int Count = 0;
    Ref<MeshRenderer> meshRenderer;
    std::vector<Mat4> matrices;
    int rows = 5, columns = 5;
    float spacing = 2;
    float noiseAmount = 0.5f;

private:
    void onEnable() override;
    void onFrame() override;
    void rebuild();

    uint32_t builtForPose = 0;
};

}  // namespace vant
