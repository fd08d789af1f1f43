#pragma once

#include "platform/color.h"
#include "platform/scene.h"

namespace vant {

class MeshRenderer;

/// Makes a material glow more strongly than it was painted.
class EmissiveBloomController : public Component {
public:
    Ref<MeshRenderer> emissiveRenderer;
    float emissiveIntensity = 2;

private:
    void onFirstFrame() override;
    void onFrame() override;

    Color originalEmission;
};

}  // namespace vant
