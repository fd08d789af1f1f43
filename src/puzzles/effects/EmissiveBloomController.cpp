/*
 * Scales a material's emission by emissiveIntensity in each frame, working from the colour read at
 * the start so that the factor never compounds.
 */
#include "puzzles/effects/EmissiveBloomController.h"

#include "platform/renderer/material.h"
#include "platform/renderer/mesh_renderer.h"

namespace vant {

void EmissiveBloomController::onFirstFrame() {
    originalEmission = emissiveRenderer->ownMaterial()->getColor(kEmissionColor);
    onFrame();
}

void EmissiveBloomController::onFrame() {
    emissiveRenderer->ownMaterial()->setColor(kEmissionColor, originalEmission * emissiveIntensity);
}

}  // namespace vant
