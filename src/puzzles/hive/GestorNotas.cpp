/*
 * Makes one fuel can, picked at random, the full one and marks it by swapping its second material.
 */
#include "puzzles/hive/GestorNotas.h"

#include "platform/random.h"
#include "platform/renderer/mesh_renderer.h"
#include "puzzles/hive/PuzzleBidon.h"

namespace vant {

void GestorNotas::onFirstFrame() {
    if (bidones.empty()) return;
    for (const Ref<PuzzleBidon>& can : bidones) can->vacio = true;
    // The draw indexes the list, so its upper bound has to be exclusive.
    PuzzleBidon& full = *bidones[chance().integer(0, int(bidones.size()))];
    full.vacio = false;
    NoStart(full.object());
}

void GestorNotas::NoStart(Object& bidon) {
    const Ref<MeshRenderer> renderer = bidon.get<MeshRenderer>();
    if (!renderer) {
        logError("El objeto no tiene un MeshRenderer.");
    } else if (renderer->sharedMaterials().size() < 2) {
        logWarning("El MeshRenderer no tiene suficientes materiales.");
    } else {
        // Slot 1 is the second material, hence the check for two above.
        renderer->setMaterial(nucelar, 1);
    }
}

}  // namespace vant
