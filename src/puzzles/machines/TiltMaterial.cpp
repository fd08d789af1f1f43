/*
 * Blinks a mesh between two materials in a routine that runs while sinBateria is true.
 */
#include "puzzles/machines/TiltMaterial.h"

#include "platform/renderer/mesh_renderer.h"

namespace vant {
namespace {

constexpr float kBlinkSeconds = 0.5f;

}  // namespace

void TiltMaterial::onFirstFrame() { NoBateria(); }

// Doesn't set sinBateria itself: if that is false, the routine ends without touching the material.
void TiltMaterial::NoBateria() { start(blink()); }

Routine TiltMaterial::blink() {
    while (sinBateria) {
        miMesh->setMaterial(normal);
        co_await seconds(kBlinkSeconds);
        miMesh->setMaterial(dark);
        co_await seconds(kBlinkSeconds);
    }
}

void TiltMaterial::StopBatera() {
    // The routine has to stop before the dark material is set, or its next step could light the
    // mesh again.
    stopAllRoutines();
    miMesh->setMaterial(dark);
}

}  // namespace vant
