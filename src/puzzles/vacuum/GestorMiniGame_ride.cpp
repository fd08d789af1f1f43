/*
 * Runs the vacuum ride as a chain of timed steps. ControlRobot clears the catching away, saves the
 * player's position and schedules SigueControl, which places player and camera at the start and
 * leaves the handover to the SigueContrl routine. A crash enters through ColocaPlayer, which
 * schedules SigueControl again or, with no lives left, calls FinControlRomba. That restores the
 * room and starts VuevleCtrl, which brings the player back. The steps share vidas, which tells a
 * first try from a repeat.
 */
#include "puzzles/vacuum/GestorMiniGame.h"

#include "common/layers.h"
#include "enemies/director/GestorIA.h"
#include "flow/game/GameGestor.h"
#include "platform/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/picture.h"
#include "player/camera/CamController.h"
#include "player/core/Salud.h"
#include "player/core/TarniPlayer.h"
#include "player/interaction/InteractionManagerScript.h"
#include "player/movement/ControlPlayer.h"
#include "player/ui/UIEffects.h"
#include "puzzles/shared/game_access.h"
#include "puzzles/vacuum/ObjectPooler.h"
#include "puzzles/vacuum/PuzzRoomBa.h"

namespace vant {
namespace {

/// Seconds behind the cinema background before the vacuum starts.
constexpr float kStartDelay = 3;
constexpr char kControlHint[] = "s30msg1b";

Object& player() { return TarniPlayer::Instance->object(); }
ControlPlayer& movement() { return *player().get<ControlPlayer>(); }
Salud& deathHandler() { return *player().get<Salud>(); }

// The two move together, so the camera does not stay behind after the jump.
void movePlayerAndCamera(Vec3 position) {
    CamController::instance->object().setPosition(position);
    player().setPosition(position);
}

}  // namespace

void GestorMiniGame::ResetIconLife() {
    showLives(kLives);
    vidas = kLives;
}

// Lights the first icons up to the count: 2 shows vida1 and vida2, and 0 hides all three.
void GestorMiniGame::showLives(int count) {
    vida1->enabled = count >= 1;
    vida2->enabled = count >= 2;
    vida3->enabled = count >= 3;
}

void GestorMiniGame::ControlRobot() {
    // FinControlRomba puts the Player layer back.
    player().setLayer(layers::Default);
    panelFinal->setActive(false);
    puedoSacar = false;
    vidas = kLives;
    stopAllTweens();
    // The catcher still follows the keys during the ride, and an item left hanging would win the game a second time.
    ObjectPooler::SharedInstance->DisableItems();
    mPuzzRom->PonParaRoomba();
    showOverlay(false);
    // Must be saved before SigueControl moves him, since VuevleCtrl returns him to this spot.
    posPlayer = player().position();
    gameManager().NoMiraNoMueve();
    deathHandler().soyRomba = true;
    cinemaBackground().DoCustomFade(0, 1, kStartDelay);
    // The delay equals the length of the fade, so the jump to the start comes as the fade ends.
    callLater("SigueControl", kStartDelay, &GestorMiniGame::SigueControl);
}

// Entered for the first try and again after each crash that leaves a life.
void GestorMiniGame::SigueControl() {
    interactions().BeginCutscene();
    movement().enabled = false;
    movePlayerAndCamera(posRoomba);
    vacuumPlaced();
    start(SigueContrl());
}

Routine GestorMiniGame::SigueContrl() {
    co_await seconds(0.3f);
    interactions().EndCutscene();
    co_await seconds(0.5f);
    coliderAlfombra->setActive(true);
    movement().SoyRoomba(true);
    co_await seconds(0.1f);
    interactions().BeginCutscene();
    // True only on the first try, because ColocaPlayer takes a life before any repeat; the call is
    // thus made once per ride.
    if (vidas == kLives) GestorIA::Instance->ViveRoomba();
    CamController::instance->canLook = true;
    gameManager().ComunFinRobot(kControlHint);
    deathHandler().chocado = false;
    movement().enabled = true;
    // The icons are hidden while riding; ColocaPlayer shows what is left after a crash.
    showLives(0);
    cinemaBackground().DoCustomFade(1, 0, 0.5f);
    cnImgRobot->setActive(true);
}

// Takes a life, then repeats or ends the ride. From 3 lives, the first crash shows 2 icons and the
// second 1, each followed by a new try; the third goes to FinControlRomba.
void GestorMiniGame::ColocaPlayer() {
    --vidas;
    interactions().BeginCutscene();
    cinemaBackground().DoCustomFade(0, 1, 0.8f);
    movement().SoyRoomba(true);
    deathHandler().soyRomba = true;
    CamController::instance->canLook = false;
    if (vidas <= 0) {
        FinControlRomba();
        return;
    }
    showLives(vidas);
    gameManager().NoMiraNoMueve();
    // The HUD canvas stays on while the controls are off during the wait.
    cvJuego->enabled = true;
    cvControl->enabled = false;
    cvMiniGame->enabled = false;
    callLater("SigueControl", kStartDelay, &GestorMiniGame::SigueControl);
}

// Reached from the last crash and from PuzzRoomBa once its locks are open, so it must not assume
// that the ride succeeded.
void GestorMiniGame::FinControlRomba() {
    panelFinal->setActive(true);
    player().setLayer(layers::Player);
    interactions().DropHeldObject();
    cinemaBackground().DoCustomFade(0, 1, 0.5f);
    interactions().BeginCutscene();
    mPuzzRom->QuitaParaPlayer();
    GestorIA::Instance->FinRombas();
    start("VuevleCtrl", VuevleCtrl());
    deathHandler().soyRomba = false;
}

Routine GestorMiniGame::VuevleCtrl() {
    cnImgRobot->setActive(false);
    // Longer than the half-second fade started by FinControlRomba, so the player is moved only
    // after it has ended.
    co_await seconds(1);
    movePlayerAndCamera(posPlayer);
    movement().SoyRoomba(false);
    co_await seconds(0.1f);
    interactions().EndCutscene();
    co_await seconds(0.1f);
    coliderAlfombra->setActive(false);
    interactions().BeginCutscene();
    gameManager().ComunFinRobot(kControlHint);
    cinemaBackground().DoCustomFade(1, 0, 0.5f);
    // Raised last, when the player is back in place and on foot.
    rideEnded();
}

}  // namespace vant
