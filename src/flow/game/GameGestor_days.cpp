/*
 * Starts the level and opens each day of play. onWake loads the preferences and starts the clock,
 * then onFirstFrame locks the controls and plays the intro. InicioSecuenciaGame counts the first
 * day and leads through StartParty to SecuenVivo, which gives the player the HUD and controls.
 * Later days enter at StartParty, with jugadas already set by the death code. The screen is kept
 * black from onWake until a fade lifts it.
 */
#include "common/layers.h"
#include "common/preference_keys.h"
#include "common/singleton.h"
#include "enemies/director/GestorIA.h"
#include "flow/cutscenes/GesTimeLine.h"
#include "flow/game/GameGestor.h"
#include "flow/game/GestorPistas.h"
#include "flow/sound/SoundManager.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "platform/renderer/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "player/camera/CamController.h"
#include "player/core/TarniPlayer.h"
#include "player/interaction/InteractionManagerScript.h"
#include "player/ui/UIEffects.h"

namespace vant {

namespace {

constexpr int kChapter = 2;
constexpr int kLowQualityFrameRate = 30;
constexpr int kFullFrameRate = 60;
constexpr float kMusicDelay = 0.1f;
constexpr float kDayTextLingerSeconds = 5;

}  // namespace

void GameGestor::onWake() {
    claimInstance(Instance, *this);
    device::setVerticalSync(false);
    device::setKeepAwake(true);
    enCinematica = false;
    mGesPistas = object().get<GestorPistas>();
    facil = prefs::getInt(prefKeys::Dificil);
    noads = prefs::getInt(prefKeys::noads);
    // A Calidad of 0 targets 30 frames a second; other values target 60.
    setTargetFrameRate(prefs::getInt(prefKeys::Calidad) == 0 ? kLowQualityFrameRate : kFullFrameRate);
    blackOut();
    CanvasMenu->enabled = true;
    nCapitulo = kChapter;
    // The clock starts here, so the time reported at an ending includes the intro.
    StartGame();
}

void GameGestor::onFirstFrame() {
    nCapitulo = kChapter;
    // InicioSecuenciaGame raises this to 1 before the day text is first shown, so the first day
    // reads 1.
    jugadas = 0;
    applyFogRule();
    logInfo("GameGestor Start - Capitulo: {} - Dificultad: {} - DarkMode: {} - Hint: {}", nCapitulo, facil, wantDark,
            getHint);
    gameOver = false;
    suenaGamePlay = true;
    LimpiaPistas();
    NoMiraNoMueve();
    start(SecuenciaVideo());
}

void GameGestor::StartGame() {
    startTime = gameTime();
    isGameRunning = true;
}

Routine GameGestor::SecuenciaVideo() {
    enCinematica = true;
    blackOut();
    co_await seconds(kIntroDelay);
    CameraMovie->PlayIntro();
}

Routine GameGestor::InicioSecuenciaGame() {
    co_await seconds(1);
    logInfo("Fin intro, Ch: {}-Empezamos-Facil: {}", nCapitulo, facil);
    enCinematica = false;
    ++jugadas;
    pickupCamera->enabled = true;
    start(startMusic());
    TarniPlayer::Instance->object().setLayer(layers::Player);
    botonSkip->setActive(false);
    // spiral and hipnoDesp1 may be missing from an office level, but batery must be set.
    if (lvOffice) {
        if (spiral) spiral->setActive(false);
        if (hipnoDesp1) hipnoDesp1->setActive(false);
        batery->setActive(false);
    }
    co_await seconds(1);
    start(StartParty());
}

Routine GameGestor::startMusic() {
    co_await seconds(kMusicDelay);
    SoundManager::Instance->PlayJugando(true);
    SoundManager::Instance->IniciarMusicaGameplay();
}

Routine GameGestor::StartParty() {
    showDayText();
    co_await seconds(timeFade);
    // Written again because LimpiaPistas, perhaps from an older hint's timer, may have cleared the
    // day text during the wait.
    showDayText();
    miCamara->enabled = true;
    // The day that begins is what a catch left the player's control to.
    heldByCatch = false;
    // SecuenVivo returns early while a death holds control, so the hold has to be dropped before
    // this call.
    SecuenVivo();
}

void GameGestor::SecuenVivo() {
    // The maze and the teleport end with this too, and must not end a catch's hold on the player before its new day.
    if (deathHoldsControl()) return;
    CanvasMenu->enabled = true;
    MostrarBotonesInterfaz(true);
    MenuBotonesAct(true);
    miJoysti->setActive(true);
    audio::stop("Latidos");
    InteractionManagerScript::Instance->EndCutscene();
    StartLive->DoFadeOut();
    cinemaBackground().DoFadeOut();
    botonSkip->setActive(false);
    enemigoSucces = false;
    allowItemIcons();
    // Runs as its own routine, so the day text can linger for five seconds without delaying the
    // enemies or the controls.
    start(QuitaDia());
    GestorIA::Instance->ActivaBoss();
    controlReturned();
}

void GameGestor::showDayText() { diaEmpezado->text = fmt::format("{} {}", translate("BDayText"), jugadas); }

Routine GameGestor::QuitaDia() {
    showDayText();
    co_await seconds(kDayTextLingerSeconds);
    diaEmpezado->text.clear();
}

// suenaGamePlay is true while the gameplay clip is current, so a repeated request does nothing.
// From true, CambioAudio(true) triggers "Persecucion" and sets it to false; a second
// CambioAudio(true) then returns at once, and CambioAudio(false) switches back.
void GameGestor::CambioAudio(bool persiguiendo) {
    if (persiguiendo != suenaGamePlay) return;
    music::triggerClip(persiguiendo ? "Persecucion" : "GamePlay");
    suenaGamePlay = !persiguiendo;
}

}  // namespace vant
