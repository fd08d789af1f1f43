/*
 * Moves the game in and out of cutscene mode and decides who has the controls. ComunCine stops the
 * enemies, hides the HUD and brings up the cinema background, and the ComunFin variants undo parts
 * of that in the order they need. Locking always goes through, but most ways of handing control
 * back ask deathHoldsControl() first and give nothing back while it is true. enCinematica marks
 * cutscene mode, and LimpiaPistas reads it too. Pausing and fog are also handled here.
 */
#include "common/layers.h"
#include "common/log_text.h"
#include "common/switching.h"
#include "enemies/director/GestorIA.h"
#include "flow/cutscenes/GesTimeLine.h"
#include "flow/game/GameGestor.h"
#include "flow/game/GestorPistas.h"
#include "flow/hints/AddItemHud.h"
#include "flow/hints/ManagerHud.h"
#include "flow/sound/SoundManager.h"
#include "platform/renderer/camera.h"
#include "platform/renderer/lighting.h"
#include "platform/ui/canvas.h"
#include "platform/ui/fade_group.h"
#include "player/camera/CamController.h"
#include "player/core/TarniPlayer.h"
#include "player/gun/Disparando.h"
#include "player/interaction/InteractionManagerScript.h"
#include "player/ui/UIEffects.h"

namespace vant {

void GameGestor::MenuBotonesAct(bool activado) {
    if (CVControles) CVControles->enabled = activado;
    if (botonVideo) botonVideo->setActive(activado);
}

void GameGestor::MostrarBotonesInterfaz(bool estado) {
    botonVideo->setActive(estado);
    ctrlDisparando->CheckButton();
    setAllActive({btnCoger, btnMenu, btnSentar, btnTirar}, estado);
}

// Acts only when getHint is 1; with another value the icons are left alone, here and in
// allowItemIcons.
void GameGestor::LimpiaIconos() {
    if (getHint != 1) return;
    mManagerHud->CheckImages();
    mAddItemHud->ManualActivando(false);
}

void GameGestor::allowItemIcons() {
    if (getHint == 1) mAddItemHud->ManualActivando(true);
}

void GameGestor::NoMiraNoMueve() {
    LimpiaIconos();
    LookAndMove(false);
    miJoysti->setActive(false);
}

void GameGestor::SiMiraSiMueve() {
    if (deathHoldsControl()) return;
    LookAndMove(true);
    miJoysti->setActive(true);
    playerFreed();
}

// Checks for a death itself because it is also called directly, not just through SiMiraSiMueve.
// Locking with false is never refused.
void GameGestor::LookAndMove(bool value) {
    if (value && deathHoldsControl()) return;
    MenuBotonesAct(value);
    if (value) {
        InteractionManagerScript::Instance->EndCutscene();
    } else {
        InteractionManagerScript::Instance->BeginCutscene();
    }
}

void GameGestor::IniciCutScn() {
    CVControles->enabled = false;
    logInfo("Inicio cutscene");
    InteractionManagerScript::Instance->BeginCutscene();
    miCamara->canLook = false;
}

void GameGestor::ComunCine() {
    // Set first so that the LimpiaPistas below skips CheckButton, which would otherwise run after
    // OcultaBtn.
    enCinematica = true;
    NoMiraNoMueve();
    MostrarBotonesInterfaz(false);
    pickupCamera->enabled = false;
    GestorIA::Instance->Paralos();
    // Has to follow MostrarBotonesInterfaz, which calls CheckButton even when it is passed false.
    ctrlDisparando->OcultaBtn();
    LimpiaIconos();
    LimpiaPistas();
    cinemaBackground().enabled = true;
    cinemaBackground().DoFadeIn();
    TarniPlayer::Instance->object().setLayer(layers::Default);
    logInfo("Esconder Player");
}

void GameGestor::ComunFin(const std::string& msg) {
    allowItemIcons();
    restoreHudAndControl(&msg);
    closeCinema();
    freeJoystickAndCamera();
    TarniPlayer::Instance->object().setLayer(layers::Player);
    cutsceneModeLeft();
}

// Unlike the version with a message, this leaves the player's layer and the item icons as they are
// and starts the gameplay sound.
void GameGestor::ComunFin() {
    restoreHudAndControl(nullptr);
    closeCinema();
    freeJoystickAndCamera();
    SoundManager::Instance->PlayJugando(true);
    SoundManager::Instance->PlayGameplayMusic();
    cutsceneModeLeft();
}

// Leaves the cinema background and the stopped enemies untouched, since it skips closeCinema.
void GameGestor::ComunFinRobot(const std::string& msh) {
    allowItemIcons();
    restoreHudAndControl(&msh);
    logInfo("CErrando cine");
    freeJoystickAndCamera();
}

// A null hint means no message. A given one is shown even when a death then keeps the screen and
// controls.
void GameGestor::restoreHudAndControl(const std::string* hint) {
    enCinematica = false;
    pickupCamera->enabled = true;
    if (hint) SacaTexto(*hint);
    // A cutscene that ends during a catch leaves the screen and the controls to the death that follows.
    if (deathHoldsControl()) return;
    StartLive->DoCustomFade(1, 0, 1);
    MenuBotonesAct(true);
    CanvasMenu->enabled = true;
    MostrarBotonesInterfaz(true);
    ctrlDisparando->CheckButton();
    InteractionManagerScript::Instance->EndCutscene();
}

void GameGestor::closeCinema() {
    cinemaBackground().DoFadeOut();
    logInfo("CErrando cine");
    GestorIA::Instance->Resumelos();
}

void GameGestor::freeJoystickAndCamera() {
    if (!deathHoldsControl()) {
        miJoysti->setActive(true);
        playerFreed();
    }
    // Outside the check, so the call is made even when a death keeps the joystick hidden.
    CameraMovie->BrainCam(false);
}

// mGesPistas is filled in by onWake, so this must not be called earlier.
UIEffects& GameGestor::cinemaBackground() const { return *mGesPistas->CinemaFondo; }

void GameGestor::blackOut() { StartLive->canvasGroup->alpha = 1; }

void GameGestor::PauseGame() { setTimeScale(0); }

void GameGestor::ResumeGame() { setTimeScale(1); }

void GameGestor::ActivaHUD() { CanvasMenu->enabled = true; }

// For example, facil 3 gives fog with wantDark at 0, while facil 2 needs wantDark to be 1.
bool GameGestor::ShouldHaveFog() const { return facil >= 3 || wantDark == 1; }

void GameGestor::applyFogRule() { fog().enabled = ShouldHaveFog(); }

void GameGestor::UpdateFogSettings() {
    applyFogRule();
    logInfo("Niebla actualizada: {} (Dificil: {}, DarkMode: {})", trueOrFalse(ShouldHaveFog()), facil, wantDark);
}

}  // namespace vant
