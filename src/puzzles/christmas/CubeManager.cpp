/*
 * Runs a puzzle in which tapped cars slide, won once the winning car is no longer at position A.
 * StartCameraParking switches to the puzzle camera, stops the player's own controls and enables
 * the component, so that onFrame reads taps. isAnyCubeMoving is set when a move begins and cleared
 * by OnCubeFinishedMoving, so taps during a slide move nothing. A win leads after a delay to
 * ExitCameraParking, which brings the normal view back.
 */
#include "puzzles/christmas/CubeManager.h"

#include "enemies/director/GestorIA.h"
#include "flow/game/GameGestor.h"
#include "platform/input/devices.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "platform/renderer/camera.h"
#include "platform/renderer/lighting.h"
#include "player/interaction/InteractionManagerScript.h"
#include "puzzles/christmas/MovingCube.h"
#include "puzzles/shared/game_access.h"

namespace vant {
namespace {

constexpr float kSecondHintDelay = 3;
constexpr float kSecondsAfterWin = 2;

}  // namespace

Ref<Camera> mainOrFirstCamera() {
    const Ref<Camera> main = mainCamera();
    return main ? main : findComponent<Camera>();
}

void CubeManager::onFirstFrame() {
    if (!gameCamera) gameCamera = mainOrFirstCamera();
    for (const Ref<MovingCube>& car : puzzleCubes) car->SetCubeManager(this);
}

void CubeManager::onFrame() {
    // The component can be enabled before the puzzle has been entered, and taps must not move cars
    // then.
    if (moviendoCubos) HandleInput();
}

void CubeManager::StartCameraParking() {
    gameManager().puzzParking = true;
    moviendoCubos = true;
    fog().enabled = false;
    showHint("Santa/puzcar7");
    gameManager().NoMiraNoMueve();
    gameCamera->object().setActive(false);
    showPuzzleView(true);
    // ExitCameraParking disables the component, so coming back in has to enable it for onFrame to
    // run.
    enabled = true;
    callLater("DelayHint", kSecondHintDelay, &CubeManager::DelayHint);
    entered();
}

void CubeManager::ExitCameraParking() {
    GameGestor& game = gameManager();
    game.puzzParking = false;
    moviendoCubos = false;
    game.UpdateFogSettings();
    gameCamera->object().setActive(true);
    showPuzzleView(false);
    game.MenuBotonesAct(true);
    releasePlayer();
    enabled = false;
    exited();
}

void CubeManager::showPuzzleView(bool shown) {
    puzzleCamera->object().setActive(shown);
    goEffectCam->setActive(shown);
    goExitBtn->setActive(shown);
}

void CubeManager::DelayHint() { showHint("Santa/puzcar6b"); }

void CubeManager::HandleInput() {
    if (const std::optional<Vec2> tap = input::tapPosition()) DetectCubeTouch(tap->x, tap->y);
}

void CubeManager::DetectCubeTouch(float x, float y) {
    if (isAnyCubeMoving || !moviendoCubos) {
        showHint("Santa/puzcar3");
        return;
    }
    const std::optional<RayHit> hit = castRay(gameCamera->rayThroughScreen({x, y}), kInfinity, cubeLayerMask);
    if (!hit) {
        logInfo("No se detectó ningún objeto");
        return;
    }
    const Ref<MovingCube> car = hit->object().get<MovingCube>();
    if (!car) {
        logInfo("Objeto tocado no es un MovingCube: {}", hit->object().name);
        return;
    }
    // A refused move must leave the flag alone: with no slide to finish, nothing would clear it
    // and later taps would be turned away.
    if (car->MoveCube()) isAnyCubeMoving = true;
    CheckWinCondition();
}

void CubeManager::OnCubeFinishedMoving() {
    isAnyCubeMoving = false;
    CheckWinCondition();
}

void CubeManager::CheckWinCondition() {
    // Runs after a tap and again after a slide, so puzzleWon keeps the win from being handled
    // twice. Without a winningCube there is no win.
    if (!puzzleWon && winningCube && !winningCube->IsAtPositionA()) OnPuzzleWon();
}

void CubeManager::OnPuzzleWon() {
    if (puzzleWon) return;
    puzzleWon = true;
    ventanasActivas->setActive(false);
    restoCristales->setActive(true);
    GestorIA::Instance->estaDentro = true;
    showHint("Santa/puzcar4");
    callLater("DelayWon", kSecondsAfterWin, &CubeManager::DelayWon);
    cajaLlaves->enabled = false;
    // Ends the reading of taps at once, while the puzzle view stays up until DelayWon leaves it
    // two seconds later.
    enabled = false;
    for (const Ref<Object>& hint : pistasusadas) hint->setActive(false);
    llaveDesp12->setActive(true);
}

void CubeManager::DelayWon() {
    playSound(winSoundName);
    ExitCameraParking();
}

}  // namespace vant
