#include "puzzles/effects/GestorNavega.h"

#include "platform/renderer/mesh_renderer.h"

namespace vant {

void GestorNavega::onFirstFrame() {
    for (const Ref<MeshRenderer>& renderer : skinNoNavega) renderer->enabled = true;
}

}  // namespace vant
