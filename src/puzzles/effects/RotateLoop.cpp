/*
 * Derives the texture's angle from the game time, so no angle is stored; 30 degrees a second makes
 * a turn in 12 seconds.
 */
#include "puzzles/effects/RotateLoop.h"

#include "platform/renderer/material.h"
#include "platform/renderer/mesh_renderer.h"

namespace vant {

void RotateLoop::onFrame() {
    const Mat4 turn = composeMatrix(Vec3(0), euler(0, 0, gameTime() * float(rotateSpeed)), Vec3(1));
    object().get<MeshRenderer>()->ownMaterial()->setMatrix(kTextureRotation, turn);
}

}  // namespace vant
