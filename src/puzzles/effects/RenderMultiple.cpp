/*
 * Draws a mesh as a grid of instances, with one call for each material. The matrices are kept
 * until the number of copies or the object's pose changes.
 */
#include "puzzles/effects/RenderMultiple.h"

#include "platform/random.h"
#include "platform/renderer/mesh.h"
#include "platform/renderer/mesh_renderer.h"

namespace vant {

void RenderMultiple::onEnable() { meshRenderer = object().get<MeshRenderer>(); }

void RenderMultiple::onFrame() {
    Count = rows * columns;
    if (!meshRenderer || !meshRenderer->mesh) return;
    // The jitter is random, so rebuilding every frame would make the copies jump about.
    if (int(matrices.size()) != Count || builtForPose != object().poseVersion()) rebuild();

    const MeshPtr& mesh = meshRenderer->mesh;
    int index = 0;
    for (const MaterialPtr& material : meshRenderer->sharedMaterials()) {
        // Spare materials wrap round: with two submeshes, the third material draws submesh 0
        // again.
        drawInstanced({mesh, index++ % mesh->subMeshCount(), material, matrices, object().layer()});
    }
}

void RenderMultiple::rebuild() {
    const auto jitter = [&] { return chance().between(-noiseAmount, noiseAmount); };
    matrices.clear();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // With a spacing of 2, row 1 and column 2 land at (2, 0, -4) before the jitter.
            const Vec3 offset{spacing * float(row) + jitter(), 0, -spacing * float(column) + jitter()};
            matrices.push_back(object().matrix() * composeMatrix(offset, Quat(), Vec3(1)));
        }
    }
    builtForPose = object().poseVersion();
}

}  // namespace vant
