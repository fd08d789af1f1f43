#pragma once

#include "platform/renderer/forward.h"
#include "platform/scene.h"

namespace vant {

/// Lets a hint show a mesh from anywhere in the level.
class MeshVisibleSiempre : public Component {
public:
    Ref<MeshRenderer> miCapa;  ///< Whose mesh has the bounds.
    MaterialPtr normal, outlined;
    Ref<MeshRenderer> miMesh;
    Bounds oldBounds;

    /// Outlines it and keeps it from being culled.
    void PorPistas();
    void Normal();

private:
    void onWake() override;
};

}  // namespace vant
