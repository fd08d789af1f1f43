/*
 * Carries the player from a catch to a new day, a continue or the end of the game, and stages the
 * adverts in between. SecuenDead or SecuenDeadRobot takes the controls, and VistoEmpezamos later
 * picks the outcome from jugadas, vidas, usadoContinue and escapedMaze. A new day and a continue
 * both run through StartParty, which ends the catch's hold. GameOver leads to the end buttons,
 * directly or after a cutscene. PreparoAds and Step2Ads are a pair: the second undoes what the
 * first set up.
 */
#include <utility>

#include "common/layers.h"
#include "common/log_text.h"
#include "common/preference_keys.h"
#include "common/switching.h"
#include "common/tags.h"
#include "enemies/director/GestorIA.h"
#include "flow/cutscenes/GesTimeLine.h"
#include "flow/cutscenes/GestorCutScn.h"
#include "flow/game/GameGestor.h"
#include "frontend/adverts/AdsGestion.h"
#include "frontend/adverts/InstanceADS.h"
#include "frontend/store/RateCode.h"
#include "platform/device.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "platform/renderer/camera.h"
#include "platform/renderer/mesh_renderer.h"
#include "platform/scene_loading.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "player/camera/CamController.h"
#include "player/core/TarnCore.h"
#include "player/core/TarniPlayer.h"
#include "player/gun/Disparando.h"
#include "player/interaction/InteractionManagerScript.h"
#include "player/movement/ControlPlayer.h"
#include "player/ui/UIEffects.h"

namespace vant {

namespace {

constexpr float kBlackBeforeDeathCutscene = 1.5f;
constexpr float kAdvertStagingStep = 0.9f;

}  // namespace

void GameGestor::SecuenDead() {
    MostrarBotonesInterfaz(false);
    LimpiaPistas();
    enemigoSucces = true;
    // Stays set until StartParty clears it, so a cutscene or advert that finishes meanwhile cannot
    // give the controls back.
    heldByCatch = true;
    NoMiraNoMueve();
}

void GameGestor::SecuenDeadRobot(bool tiembra, bool esBoss) {
    LimpiaPistas();
    enemigoSucces = true;
    heldByCatch = true;
    NoMiraNoMueve();
    // Turns the view after the lock is in place, so the player is no longer steering the camera.
    miCamara->LookBoss(tiembra, esBoss);
}

// Chooses what follows a catch. With vidas at 3, the first day has jugadas 1; two catches raise it
// to 2 and 3 and each begins a new day, and the third raises it to 4 and opens the continue
// window.
void GameGestor::VistoEmpezamos() {
    logInfo("Secuencia VistoEmpezamos");
    // Every kill untags him, the way back from the maze hides him too, and all of them end here.
    elPlayer->tag = tags::Player;
    elPlayer->setLayer(layers::Player);
    // Reads the flag and clears it in one step, so one maze escape excuses one return and not the
    // next catch.
    const bool costsNothing = std::exchange(escapedMaze, false);
    // The continue is offered once. After it, a catch that costs a life ends the game without
    // asking again.
    if (usadoContinue && !costsNothing) {
        GameOver();
        return;
    }
    ++jugadas;
    SacaTexto("Santa/loser");
    // The second test matters after a continue. With vidas 3 and jugadas 4, an escape lowers
    // jugadas to 3 and the line above restores 4, which would open the window again for a free
    // return.
    if (jugadas > vidas && !costsNothing) {
        GetOneMore();
    } else {
        beginNextDay();
    }
}

// The screen goes black before the enemies are moved, and SecuenVivo fades it out again at the end
// of StartParty.
void GameGestor::beginNextDay() {
    blackOut();
    miCamara->inhypno = false;
    enemigoSucces = false;
    pistas->text.clear();
    GestorIA::Instance->putEveryoneBackAtTheStart();
    GestorIA::Instance->ActivaBoss();
    miCamara->canLook = true;
    start(StartParty());
}

void GameGestor::Muerto() {
    CambioAudio(false);
    // Read afresh so that a change to the preference since onWake counts. No advert is asked for
    // while jugadas is still 1, when facil is 0 or once the game is over.
    noads = prefs::getInt(prefKeys::noads);
    if (!gameOver && noads != 1 && facil != 0 && jugadas >= 2) misAds->ShowPorDead();
}

void GameGestor::GetOneMore() {
    StartLive->DoCustomFade(1, 1, 0.2f);
    blackOut();
    // The boss walks on behind the window, and must not catch a player who is still making up his mind.
    TarniPlayer::Instance->object().setLayer(layers::Default);
    ventanaOver->setActive(true);
}

// Only asks for the advert. The window stays up until ContinuaVida or NoQuiereVideo closes it.
void GameGestor::SiQuiereVideo() { misAds->ShowContinue(); }

void GameGestor::NoQuiereVideo() {
    ventanaOver->setActive(false);
    GameOver();
}

// Does not raise jugadas, because VistoEmpezamos has already counted this day. The Player layer
// that GetOneMore took away is put back here.
void GameGestor::ContinuaVida() {
    logInfo("Continuamos");
    TarniPlayer::Instance->object().setLayer(layers::Player);
    StartLive->DoCustomFade(1, 1, 0.1f);
    CambioAudio(false);
    GestorIA::Instance->putEveryoneBackAtTheStart();
    GestorIA::Instance->ActivaBoss();
    ventanaOver->setActive(false);
    enemigoSucces = false;
    usadoContinue = true;
    // Written straight to the label, so this line starts no nine-second timer of its own.
    pistas->text = translate("Try again!");
    start(StartParty());
    StartLive->DoFadeOut();
    MenuBotonesAct(true);
}

void GameGestor::GameOver() {
    GestorIA::Instance->Paralos();
    MostrarBotonesInterfaz(false);
    gameOver = true;
    StartLive->DoCustomFade(1, 1, 0.1f);
    blackOut();
    LimpiaPistas();
    NoMiraNoMueve();
    // facil 1 to 3 gets the death cutscene first; other values, such as 0 or 4, go straight to the
    // buttons.
    if (facil >= 1 && facil <= 3) {
        start(CineDie());
    } else {
        showEndButtons();
    }
}

Routine GameGestor::CineDie() {
    blackOut();
    co_await seconds(kBlackBeforeDeathCutscene);
    StartLive->DoCustomFade(1, 0, 2);
    cinemaBackground().DoFadeOut();
    CameraMovie->PlayDead();
    SacaTexto("Santa/endingloser");
}

void GameGestor::ActivaTodoEnd() {
    logInfo("Y aqui botones y gracias");
    showEndButtons();
    StartLive->DoFadeIn();
}

void GameGestor::showEndButtons() {
    endScreenShown = true;
    setAllActive({botonAMenu, botonRate}, true);
    endButtonsShown();
}

void GameGestor::aMenu() { start(LoadNewScene(MainScene)); }

void GameGestor::AMenuDead() { aMenu(); }

Routine GameGestor::LoadNewScene(std::string sceneName) {
    loadScene(sceneName);
    co_await seconds(0.1f);
}

// RateCode has to sit on the same object as GestorIA.
void GameGestor::Rateanos() { GestorIA::Instance->object().get<RateCode>()->Rateanos(); }

void GameGestor::SacaRate() { StartLive->DoFadeIn(); }

void GameGestor::QuitaRate() {
    StartLive->DoFadeOut();
    misAds->QuitoControl();
}

void GameGestor::OpenMyUrl(const std::string& myURL) { device::openLink(myURL); }

Routine GameGestor::PreparoAds() {
    logInfo("Showing ads, in parking: {}", trueOrFalse(puzzParking));
    elPlayer->get<ControlPlayer>()->enabled = false;
    NoMiraNoMueve();
    MostrarBotonesInterfaz(false);
    pickupCamera->enabled = false;
    ctrlDisparando->OcultaBtn();
    miCamara->canLook = false;
    LimpiaPistas();
    cinemaBackground().enabled = true;
    TarniPlayer::Instance->object().setLayer(layers::Default);
    cinemaBackground().DoFadeIn();
    co_await seconds(kAdvertStagingStep);

    // The camera jumps to the monitor only after the wait, when the background has had time to
    // cover the move.
    miCamara->object().setPose(posCamera->pose());
    cinemaBackground().DoFadeOut();
    co_await seconds(kAdvertStagingStep);

    logInfo("VEmos Loading jugando");
    // Uses writeHint so that no timer is started; LimpiaPistas removes the line later. The pattern
    // comes from a translation, so it is parsed at run time and may use no more than the one
    // argument.
    writeHint(fmt::format(fmt::runtime(translate("{} Lives Remaining")), vidas));
    monitor->setMaterial(loading);
    TxtLoading->setActive(true);
    co_await seconds(1);
    InstanceADS::Instance->MostrarAdForzado();
}

void GameGestor::Step2Ads() {
    // Restored before the death check, so the monitor returns to normal whichever way play goes
    // on.
    TxtLoading->setActive(false);
    monitor->setMaterial(normal);
    // The advert after a death comes before the new day, or over the continue window, and play is theirs to restore.
    if (deathHoldsControl()) return;

    LimpiaPistas();
    cinemaBackground().enabled = true;
    cinemaBackground().DoFadeOut();
    MostrarBotonesInterfaz(true);
    pickupCamera->enabled = true;
    SiMiraSiMueve();
    TarniPlayer::Instance->object().setLayer(layers::Player);
    miCamara->canLook = true;
    elPlayer->get<ControlPlayer>()->enabled = true;
    logInfo("Seguimos jugando");
}

void GameGestor::FinCutScene() { start(SeqRestart()); }

// The reload waits one second behind the background, so the player does not see the level being
// reset. LookAndMove can still refuse if a death holds control.
Routine GameGestor::SeqRestart() {
    cinemaBackground().DoFadeIn();
    co_await seconds(1);
    TarnCore::Instance->Reload();
    logInfo("Reiniciando nivel tras muerte");
    co_await seconds(0.25f);
    cinemaBackground().DoFadeOut();
    LookAndMove(true);
    mGCut->cutsceneHasPlayed = false;
}

}  // namespace vant
