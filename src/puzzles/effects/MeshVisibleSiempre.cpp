/*
 * Swaps the material and enlarges the mesh's bounds for a hint, then puts both back.
 */
#include "puzzles/effects/MeshVisibleSiempre.h"

#include "platform/renderer/mesh.h"
#include "platform/renderer/mesh_renderer.h"

namespace vant {
namespace {

constexpr float kNeverCulledSize = 10000;

}  // namespace

// Has to run before PorPistas replaces the bounds, since Normal restores this copy.
void MeshVisibleSiempre::onWake() { oldBounds = miCapa->ownMesh()->bounds(); }

void MeshVisibleSiempre::PorPistas() {
    miMesh->setMaterial(outlined);
    miCapa->ownMesh()->setBounds(Bounds::around(Vec3(0), Vec3(kNeverCulledSize)));
}

void MeshVisibleSiempre::Normal() {
    miMesh->setMaterial(normal);
    miCapa->ownMesh()->setBounds(oldBounds);
}

}  // namespace vant
