/*
 * Tracks a barrel through two conditions, placed and fitted with a detonator, which can be met in
 * either order. PutBarrilOnPlace and AttachDetonator each set their own flag and then call
 * CheckIfComplete. That check hints at what is still missing or reports the finished barrel to
 * puzzleManager.
 */
#include "puzzles/christmas/BarrilExplosivo.h"

#include "flow/game/GameGestor.h"
#include "platform/physics/body.h"
#include "player/core/TarniPlayer.h"
#include "player/movement/ControlPlayer.h"
#include "puzzles/christmas/PuzzExplode.h"
#include "puzzles/shared/game_access.h"

namespace vant {
namespace {

constexpr float kReminderDelay = 3;

}  // namespace

void BarrilExplosivo::onFirstFrame() { detonatorVisual->setActive(false); }

void BarrilExplosivo::PutBarrilOnPlace() {
    if (isPlaced) return;
    isPlaced = true;
    showHint("Santa/puzbarok");
    playSound("Metal Thud 3");
    puzzleManager->BarrelPlaced();
    if (const Ref<Body> body = object().get<Body>()) {
        // Motion is cleared first, then the body turns kinematic so that physics cannot push it
        // off its spot.
        body->halt();
        body->setKinematic(true);
    }
    TarniPlayer::Instance->object().get<ControlPlayer>()->TiradoBarril();
    CheckIfComplete();
}

void BarrilExplosivo::PlaceBarrel() {
    isPlaced = true;
    logInfo("🛢️ {} colocado en posición", object().name);
    puzzleManager->BarrelPlaced();
}

void BarrilExplosivo::AttachDetonator() {
    if (hasDetonator) return;
    hasDetonator = true;
    detonatorVisual->setActive(true);
    logInfo("💣 Detonador colocado en {}", object().name);
    playSound("PuzzOk");
    CheckIfComplete();
}

void BarrilExplosivo::CheckIfComplete() {
    if (!isPlaced) GameGestor::Instance->SacaTextoConDelay("Santa/puzmispos", kReminderDelay);
    if (!hasDetonator) GameGestor::Instance->SacaTextoConDelay("Santa/puzmisdet", kReminderDelay);
    if (!isPlaced || !hasDetonator || isCompleteReported) return;
    // Set before the report, so that later checks return above and the barrel is reported once.
    isCompleteReported = true;
    puzzleManager->BarrelComplete();
}

}  // namespace vant
