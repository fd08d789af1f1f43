#pragma once

#include "platform/scene.h"

namespace vant {

class MeshRenderer;

/// Shows the meshes that were hidden while the navigation mesh was made.
class GestorNavega : public Component {
public:
    Refs<MeshRenderer> skinNoNavega;

private:
    void onFirstFrame() override;
};

}  // namespace vant
