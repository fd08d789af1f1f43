/*
 * Counts delivered parts. The third one shows the finished bomb, switches off the bench's own
 * collider and reports to mHaldoracion; later deliveries are ignored, so the report goes out once.
 */
#include "puzzles/machines/GestorBomba.h"

#include "flow/level/GestorHaldoracion.h"
#include "platform/physics/collider.h"
#include "puzzles/shared/game_access.h"

namespace vant {
namespace {

constexpr int kPartCount = 3;

}  // namespace

void GestorBomba::onFirstFrame() { bombParts = 0; }

void GestorBomba::CogeTrozo() {
    if (bombParts >= kPartCount) return;
    if (++bombParts < kPartCount) return;
    bombaDone->setActive(true);
    object().get<BoxCollider>()->enabled = false;
    mHaldoracion->BombaMaked();
}

void GestorBomba::NoPart() { showHint("msgentregaNO"); }

}  // namespace vant
