/*
 * Stages the office events: driving the car, the trip to the maze, freeing the workers, the
 * cleaner scene and the alarm. Most follow one pattern, in which control is taken, a fade or delay
 * covers the change, and a later call or routine finishes it. UsaCoche and QuitaCoche are a pair,
 * as are Correr and its routine. TiradoCleaner passes through AfterFundido to FinMoverme, which
 * returns movement.
 */
#include "common/layers.h"
#include "common/switching.h"
#include "common/tags.h"
#include "enemies/director/GestorIA.h"
#include "enemies/machine/StateController.h"
#include "flow/game/GameGestor.h"
#include "flow/level/CarGestion.h"
#include "platform/animation/animator.h"
#include "platform/audio.h"
#include "platform/localization.h"
#include "platform/physics/collider.h"
#include "platform/renderer/camera.h"
#include "platform/renderer/lighting.h"
#include "platform/ui/label.h"
#include "player/camera/CamController.h"
#include "player/core/TarnCore.h"
#include "player/interaction/InteractionManagerScript.h"
#include "player/interaction/TarnInteraccionActivar.h"
#include "player/movement/ControlPlayer.h"
#include "player/ui/Blink.h"
#include "player/ui/UIEffects.h"
#include "puzzles/maze/GestorLaberinto.h"

namespace vant {

namespace {

constexpr char kEngineSound[] = "carRun";
constexpr float kStandUpInterval = 0.3f;
constexpr float kRunOutInterval = 0.1f;
constexpr float kRunOutSeconds = 6;
constexpr float kAlarmPeriod = 5;

void animateWorker(const Object& worker, float speed, std::string_view trigger) {
    const Ref<Animator> animator = worker.get<Animator>();
    // The speed is set before the trigger, so the new animation begins at the right pace.
    animator->speed = speed;
    animator->setTrigger(trigger);
}

}  // namespace

void GameGestor::UsaCoche() {
    fog().enabled = false;
    elPlayer->setLayer(layers::Driver);
    pickupCamera->enabled = false;
    InteractionManagerScript::Instance->BeginCutscene();
    miCamara->canLook = false;
    miCamara->object().setPose(camParking->pose());
    // The joystick stays on in the car although looking around and the other buttons are off.
    setAllActive({miJoysti, btnSalirCar}, true);
    GestorIA::Instance->Investiga(posParki->position());
    MostrarBotonesInterfaz(false);
    // Tag and layer both change while driving, and QuitaCoche has to restore the two of them.
    elPlayer->tag = tags::Untagged;
    audio::play(kEngineSound);
}

void GameGestor::QuitaCoche() {
    // Goes back to the rule instead of simply switching fog on, since this difficulty may have
    // none.
    applyFogRule();
    elPlayer->setLayer(layers::Player);
    SiMiraSiMueve();
    btnSalirCar->setActive(false);
    elPlayer->tag = tags::Player;
    object().get<CarGestion>()->BajaCar();
    audio::stop(kEngineSound);
    pickupCamera->enabled = true;
}

void GameGestor::TeleHypno() {
    logInfo("al mundo del Hypno");
    InteractionManagerScript::Instance->SoloUnDock();
    GestorIA::Instance->Paralos();
    CambioAudio(false);
    cinemaBackground().DoCustomFade(0, 1, 1);
    LimpiaPistas();
    MostrarBotonesInterfaz(false);
    StartLive->DoFadeIn();
    NoMiraNoMueve();
    // Comes after LimpiaPistas, which would wipe this label.
    diaEmpezado->text = translate("scary1");
    geslab->ActivaLab();
    // The maze is switched on a second before the player is taken there, giving the fade time to
    // cover the move.
    callLater("LlevaPlayer", 1, [this] { geslab->LlevaPlayer(); });
}

void GameGestor::QuitoSpiral() {
    setAllActive(Spirales, false);
    setAllActive(luzMonitor, false);
    setAllActive(Hypnotic, false);
    start(standWorkersUp());
}

// Workers rise one after another; the fourth starts 0.9 seconds after the first.
Routine GameGestor::standWorkersUp() {
    for (size_t i = 0; i < workers.size(); ++i) {
        animateWorker(*workers[i], 0.4f, "enPie");
        co_await seconds(kStandUpInterval);
    }
}

void GameGestor::Correr() {
    setAllActive(sillas, false);
    start(runWorkersOut());
}

Routine GameGestor::runWorkersOut() {
    if (Possalidas.size() < workers.size()) {
        // The mismatch is logged and the run goes on: workers beyond the last exit point play the
        // animation where they are.
        logError("GameGestor: {} workers but only {} exit points", workers.size(), Possalidas.size());
    }
    for (size_t i = 0; i < workers.size(); ++i) {
        // The first worker starts without a wait, so the fifth starts 0.4 seconds in. Six seconds
        // after the last one they are hidden together.
        if (i > 0) co_await seconds(kRunOutInterval);
        animateWorker(*workers[i], 0.7f, "acorrer");
        if (i < Possalidas.size()) workers[i]->setPose(Possalidas[i]->pose());
    }
    co_await seconds(kRunOutSeconds);
    setAllActive(workers, false);
}

void GameGestor::TiradoCleaner() {
    cinemaBackground().DoCustomFade(0, 1, 0.8f);
    GestorIA::Instance->Paralos();
    elPlayer->get<ControlPlayer>()->enabled = false;
    miCamara->canLook = false;
    InteractionManagerScript::Instance->BeginCutscene();
    // The two-second delay lets the background come up before AfterFundido rearranges the level
    // behind it.
    callLater("AfterFundido", 2, &GameGestor::AfterFundido);
}

void GameGestor::AfterFundido() {
    setAllActive(deactChapter1, false);
    setAllEnabled(deactBoxChapter1, false);
    for (const Ref<TarnInteraccionActivar>& door : doorsOpen) door->ChangeRequired();

    GestorIA& director = *GestorIA::Instance;
    director.ActivaBoss();
    director.ActivaSecre();
    for (const Ref<StateController>& enemy : {director.Boss, director.Secre}) {
        // An enemy that is knocked out stays so; one that is not goes back to patrolling.
        if (!enemy->knockedOut) enemy->TransitionToState(enemy->StPatrol);
    }

    TarnCore::Instance->posMeet();
    miLuz->MiStart();
    cinemaBackground().DoCustomFade(1, 0, 1.8f);
    // Movement returns a second later, while the 1.8-second fade is still running.
    callLater("FinMoverme", 1, &GameGestor::FinMoverme);
}

void GameGestor::FinMoverme() {
    elPlayer->get<ControlPlayer>()->enabled = true;
    InteractionManagerScript::Instance->EndCutscene();
    SacaTexto("ChooseWay");
}

void GameGestor::FinLiberar() {
    setAllActive({puertaSegura, blockSalida}, false);
    // First sounds after 0.1 seconds, then every five seconds until QuitaAlarma cancels it by this
    // same name.
    callRepeating("TocaAlarma", 0.1f, kAlarmPeriod, &GameGestor::TocaAlarma);
    miLuz->MiStart();
    ComunFin("ChooseWay");
}

void GameGestor::TocaAlarma() { Alarma->play(); }

}  // namespace vant
