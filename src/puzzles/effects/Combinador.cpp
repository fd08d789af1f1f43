#include "puzzles/effects/Combinador.h"

#include "platform/renderer/mesh.h"
#include "platform/renderer/mesh_renderer.h"

namespace vant {

void Combinador::onFirstFrame() {
    MeshRenderer& own = *object().get<MeshRenderer>();
    const MaterialPtr material = own.sharedMaterial();
    // The merged mesh is drawn at this object, so the parts are taken from the world into its space.
    const Mat4 worldToOwn = inverse(object().matrix());

    std::vector<PlacedMesh> parts;
    for (const Ref<MeshRenderer>& part : object().getAllInChildren<MeshRenderer>()) {
        parts.push_back({part->mesh, worldToOwn * part->object().matrix()});
        part->object().setActive(false);
    }
    own.mesh = combineMeshes(parts);
    object().setActive(true);
    own.setMaterials({material});
}

}  // namespace vant
