/*
 * Links a level's buttons and panels to the advert manager. A request method passes a reward
 * number to InstanceADS, which later calls the matching method here: SiPuzzle for a hint,
 * SiContinuamos for a continue, ConfirmoElevator for the boost. `pideObjeto` carries the chosen
 * hint from request to reward. The panel and menu methods pause and resume through GameGestor, so
 * they need a level to be present.
 */
#include "frontend/adverts/AdsGestion.h"

#include "flow/game/GameGestor.h"
#include "flow/hints/CollectableSpawner.h"
#include "frontend/adverts/InstanceADS.h"
#include "platform/localization.h"
#include "platform/ui/label.h"
#include "player/core/Salud.h"
#include "player/interaction/InteractionManagerScript.h"
#include "puzzles/machines/ControlAscensor.h"

namespace vant {
namespace {

constexpr int kBossAdviceHint = 13;
constexpr float kVideoNoticeSeconds = 5;
constexpr float kConnectionNoticeSeconds = 3;

}  // namespace

void AdsGestion::onWake() { avisoText->setKey("NoInternet"); }

void AdsGestion::MostrarPistas() {
    GameGestor& game = *GameGestor::Instance;
    PanelPistas->setActive(true);
    game.PauseGame();
    game.NoMiraNoMueve();
    game.MostrarBotonesInterfaz(false);
}

// Undoes MostrarPistas step by step and also puts the time scale back to 1. SiPuzzle ends through
// here too, so an earned hint closes the panel.
void AdsGestion::CerrarPistas() {
    GameGestor& game = *GameGestor::Instance;
    setTimeScale(1);
    PanelPistas->setActive(false);
    game.ResumeGame();
    game.SiMiraSiMueve();
    game.MostrarBotonesInterfaz(true);
}

void AdsGestion::ShowPathxItem(int numObjeto) {
    logInfo("Funcion path en {}", numObjeto);
    // Stored before the request, because SiPuzzle gets no argument and, when no video is needed,
    // runs inside this very call.
    pideObjeto = numObjeto;
    QuestMostrar();
}

// Leaves `pideObjeto` alone, so called by itself it asks again for the hint chosen last.
void AdsGestion::QuestMostrar() { InstanceADS::Instance->ShowRewardedAd(InstanceADS::kHintReward); }

void AdsGestion::SiPuzzle() {
    logInfo("adsgestion la pista");
    // Hint 13 and targets that are not set give null: no path is laid, but the text, the closing
    // and the event still follow.
    if (const Ref<Object> target = hintTarget()) myPath->SpawnNewObject(target);
    GameGestor::Instance->SacaTexto(pideObjeto == kBossAdviceHint ? "Santa/hitSantax" : "Santa/hintEnd");
    CerrarPistas();
    hintEarned();
}

// The position in the list is the hint's number, so the null at 13 must stay: without it hint 14
// would lead to `nodo2` instead of `nodo1`. Numbers below 0 or above 16 give null.
Ref<Object> AdsGestion::hintTarget() const {
    const Refs<Object> targets{snowBoard,  crowBard, cabineta, llaveFlames, safeBox, codeBox,
                               passCenter, key12,    barriles, activa1,     activa2, activa3,
                               tanque1,    nullptr,  nodo1,    nodo2,       nodo3};
    return pideObjeto >= 0 && pideObjeto < int(targets.size()) ? targets[pideObjeto] : nullptr;
}

void AdsGestion::TestPath() {
    logInfo("Funcion path en ");
    if (crowBard) myPath->SpawnNewObject(crowBard);
}

void AdsGestion::ShowContinue() {
    // The notice goes after 5 s whether or not a video was ready to show.
    start(hideNoticeLater());
    InstanceADS::Instance->ShowRewardedAd(InstanceADS::kContinueReward);
}

void AdsGestion::SiContinuamos() { GameGestor::Instance->ContinuaVida(); }

void AdsGestion::PowerElevator() {
    start(hideNoticeLater());
    InstanceADS::Instance->ShowRewardedAd(InstanceADS::kElevatorReward);
}

void AdsGestion::ConfirmoElevator() {
    logInfo("Acelerame");
    miSalud->activadoSpeed = true;
    miSalud->btnAcelerame->setActive(false);
    ctrlElevator->SuperElevator();
}

// Only a request: MostrarAdForzado may decline it, for example during the cooldown.
void AdsGestion::ShowPorDead() {
    logInfo("Nos han matado!");
    InstanceADS::Instance->MostrarAdForzado();
}

void AdsGestion::ShowForzadoVideo() {
    start(GameGestor::Instance->PreparoAds());
    logInfo("Video inicial");
}

void AdsGestion::MuestraControl() {
    GameGestor::Instance->PauseGame();
    InteractionManagerScript::Instance->openMenu();
}

// Also called by InstanceADS after a reward in a level, so it has to work when the menu was not
// open.
void AdsGestion::QuitoControl() {
    GameGestor::Instance->ResumeGame();
    InteractionManagerScript::Instance->closeMenu();
}

void AdsGestion::ActivarVentana(bool activado) { ventanaAviso->setActive(activado); }

void AdsGestion::QuitoVentanaMenu() { ActivarVentana(false); }

Routine AdsGestion::hideNoticeLater() {
    co_await seconds(kVideoNoticeSeconds);
    QuitoVentanaMenu();
}

void AdsGestion::RemoAviso() { Interners->setActive(false); }

Routine AdsGestion::Quiatelo() {
    co_await seconds(kConnectionNoticeSeconds);
    RemoAviso();
}

}  // namespace vant
