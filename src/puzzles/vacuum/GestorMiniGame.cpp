// The catching. The ride that follows is in GestorMiniGame_ride.cpp.

#include "puzzles/vacuum/GestorMiniGame.h"

#include "flow/game/GameGestor.h"
#include "platform/animation/animator.h"
#include "platform/audio.h"
#include "platform/physics/physics_2d.h"
#include "platform/random.h"
#include "platform/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "player/interaction/InteractionManagerScript.h"
#include "puzzles/shared/game_access.h"
#include "puzzles/vacuum/DeactivaAnima.h"
#include "puzzles/vacuum/ObjectPooler.h"

namespace vant {
namespace {

// Names the repeating call so that a later round can cancel it.
constexpr char kDropCall[] = "SacandoItems";
constexpr float kDropPeriod = 1;
constexpr float kPercentToBeat = 100;

}  // namespace

void GestorMiniGame::onFirstFrame() {
    puedoSacar = false;
    porcentaje = 0;
    // Levels 2 and 3 share the third setup; a level above 3 leaves mGameSet as it was.
    const int difficulty = GameGestor::Instance->facil;
    if (difficulty <= 0) {
        mGameSet = mGameSet0;
    } else if (difficulty == 1) {
        mGameSet = mGameSet1;
    } else if (difficulty <= 3) {
        mGameSet = mGameSet2;
    }
}

void GestorMiniGame::Activando() {
    puedoSacar = true;
    showOverlay(true);
    InteractionManagerScript::Instance->BeginCutscene();
    music::triggerClip("MiniGame");
    cancelCalls(kDropCall);  // A round that was won leaves its call running.
    // The first item falls one period after the start, not at once.
    callRepeating(kDropCall, kDropPeriod, kDropPeriod, &GestorMiniGame::SacandoItems);
    porcentaje = 0;
    showPercentage();
}

void GestorMiniGame::SacandoItems() {
    // Winning clears this flag but leaves the repeating call alive, so the check makes its further
    // ticks do nothing.
    if (!puedoSacar) return;
    const Ref<Object> item = ObjectPooler::SharedInstance->GetPooledObject(paquetillo);
    // With no free copy and no room to grow, this drop is skipped and the next tick tries again.
    if (!item) return;
    item->setActive(true);
    const TweenPath& path = *rutas.at(chance().integer(0, int(rutas.size())));
    // A reused copy still has the collider that collectFallingItem switched off, and without this
    // it could not be caught or missed.
    item->get<Collider2D>()->enabled = true;
    item->get<Animator>()->play("normal");
    item->get<DeactivaAnima>()->Paseando(path, mGameSet.veloDown);
}

void GestorMiniGame::Capturado() {
    porcentaje += mGameSet.pointCapture;
    showPercentage();
    // The total must pass 100, not just reach it: at 10 points a catch, ten catches in a row show
    // 100% and the eleventh wins.
    if (porcentaje <= kPercentToBeat) return;
    playSound("PuzzleOK");
    ResetIconLife();
    ControlRobot();
}

void GestorMiniGame::Escapado() {
    // Misses cannot push the total below zero: 5 points less a loss of 10 leaves 0.
    porcentaje = std::max(0.0f, porcentaje - mGameSet.pointEscape);
    showPercentage();
}

// Undoes what Activando set up. Unlike a win, it also cancels the repeating drop call.
void GestorMiniGame::FinMiniGame() {
    puedoSacar = false;
    stopAllTweens();
    cancelAllCalls();
    // Hiding the items also returns them to the pool, which treats inactive copies as free.
    ObjectPooler::SharedInstance->DisableItems();
    showOverlay(false);
    InteractionManagerScript::Instance->EndCutscene();
    music::triggerClip("Playing");
}

void GestorMiniGame::enPausa() { pauseTweens(object()); }

void GestorMiniGame::onSigue() { resumeTweens(object()); }

// The mini-game's canvas and the two normal ones are never enabled together here.
void GestorMiniGame::showOverlay(bool shown) {
    blockGame->setActive(shown);
    cvJuego->enabled = !shown;
    cvControl->enabled = !shown;
    cvMiniGame->enabled = shown;
}

// The g format drops trailing zeros, so 50 reads 50% and 12.5 reads 12.5%.
void GestorMiniGame::showPercentage() { txtDone->text = fmt::format("{:g}%", porcentaje); }

}  // namespace vant
