/*
 * Plays the story cutscenes that need the screen covered first, and closes them again. stage()
 * enters cutscene mode and starts a routine that waits, hides the skip button and calls the chosen
 * GesTimeLine method. The two teleport scenes reuse that routine and add their own steps. The Fin
 * methods then leave cutscene mode through ComunFin, each with its own hint.
 */
#include "flow/cutscenes/GesTimeLine.h"
#include "flow/game/GameGestor.h"
#include "flow/level/GestorHaldoracion.h"
#include "frontend/adverts/AdsGestion.h"
#include "player/camera/CamController.h"
#include "player/core/TarniPlayer.h"
#include "player/ui/UIEffects.h"
#include "puzzles/machines/ControlAscensor.h"
#include "puzzles/machines/ControlTelePort.h"

namespace vant {

// Takes a pointer to the timeline method, so a new cutscene needs only one line that names it.
void GameGestor::stage(void (GesTimeLine::*play)()) {
    ComunCine();
    start(playWhenCovered(play));
}

Routine GameGestor::playWhenCovered(void (GesTimeLine::*play)()) {
    co_await seconds(kStagingSeconds);
    botonSkip->setActive(false);
    ((*CameraMovie).*play)();
}

void GameGestor::CinePort() {
    ComunCine();
    start(teleportToBase());
}

Routine GameGestor::teleportToBase() {
    GestorHaldoracion::Instance->CinePortMe();
    // Awaited instead of started, so the next wait begins after the scene has been launched.
    // DestinoOk therefore comes two staging waits after the start.
    co_await playWhenCovered(&GesTimeLine::PlayPortMe);
    co_await seconds(kStagingSeconds);
    miTeleport->DestinoOk();
}

void GameGestor::CineHald() {
    ComunCine();
    start(teleportBack());
}

Routine GameGestor::teleportBack() {
    co_await playWhenCovered(&GesTimeLine::PlayHaldBck);
    // Called after the scene is launched, whereas CinePortMe on the way out is called before the
    // first wait.
    GestorHaldoracion::Instance->CineHaldMe();
    co_await seconds(kStagingSeconds);
    miTeleport->DestinoOk();
}

void GameGestor::BombaMake() { stage(&GesTimeLine::BombaDone); }

void GameGestor::CineVarno() { stage(&GesTimeLine::PlayVarnotencia); }

void GameGestor::FinCybor() {
    logInfo("Movidon1 ");
    stage(&GesTimeLine::Cybogdead);
}

void GameGestor::FinCineM1() { stage(&GesTimeLine::PlayFinM1); }

void GameGestor::FinCineM2() { stage(&GesTimeLine::PlayFinM2); }

void GameGestor::CienReunio() { stage(&GesTimeLine::PlayReunio); }

void GameGestor::QuitaAlarma() {
    // The repeating alarm is cancelled before the scene, or it would go on sounding through it.
    cancelCalls("TocaAlarma");
    stage(&GesTimeLine::CineAlarma);
}

void GameGestor::FinVarnoten() { ComunFin("destinox"); }

void GameGestor::FinbombaOk() {
    ComunFin("varnolore7");
    miTeleport->tenVarno = true;
}

void GameGestor::FinTeleport() {
    // The timeline is ended before ComunFin gives the HUD and controls back.
    CameraMovie->TerminaCinema();
    ComunFin("destinox");
}

void GameGestor::FinAlarma() { ComunFin("destinox"); }

void GameGestor::FinTeleport2() { ComunFin("destinoxy"); }

void GameGestor::FinReeunion() {
    ComunFin("getCoor");
    paseHald->setActive(true);
}

void GameGestor::TerminaCines() { CameraMovie->TerminaCinema(); }

void GameGestor::TeleporMe(Ref<Object> destino) {
    StartLive->DoCustomFade(0, 1, 0.1f);
    LimpiaPistas();
    NoMiraNoMueve();
    start(moveTo(destino));
}

// Moves player and camera together, so the view does not stay behind, and clears viajando a second
// later. It does not unlock the controls that TeleporMe locked.
Routine GameGestor::moveTo(Ref<Object> destino) {
    TarniPlayer::Instance->object().setPosition(destino->position());
    CamController::instance->object().setPosition(destino->position());
    co_await seconds(1);
    miTeleport->viajando = false;
}

// 0 leads to Teleport and any other number to Haldoracion.
void GameGestor::TeleportMe(int destino) { TeleporMe(destino != 0 ? Haldoracion : Teleport); }

void GameGestor::CierraAscensor() { misAds->ctrlElevator->CloseCine(); }

void GameGestor::AbreAscensor() { misAds->ctrlElevator->AbreBajo(); }

}  // namespace vant
