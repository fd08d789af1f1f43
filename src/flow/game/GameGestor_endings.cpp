/*
 * Runs the endings, the countdowns that can lead to them and the time sent to the leaderboards. An
 * ending normally enters cutscene mode with ComunCine and then asks CameraMovie for its scene. The
 * countdowns share tiempoSalir and one routine, and differ in hint, routine name and what happens
 * at zero. isGameRunning makes sure that a run is reported once.
 */
#include "common/log_text.h"
#include "common/preference_keys.h"
#include "common/switching.h"
#include "enemies/director/GestorIA.h"
#include "enemies/machine/StateController.h"
#include "flow/cutscenes/GesTimeLine.h"
#include "flow/game/GameGestor.h"
#include "flow/level/CarGestion.h"
#include "flow/loading/LoadScene.h"
#include "frontend/adverts/AdsGestion.h"
#include "frontend/store/LeaderboardManager.h"
#include "platform/audio.h"
#include "platform/preferences.h"
#include "platform/ui/label.h"
#include "puzzles/effects/QuitaLightBeam.h"
#include "puzzles/machines/ControlAscensor.h"
#include "puzzles/maze/GestorLaberinto.h"

namespace vant {

namespace {

// These limits stay below a minute because countDown prints a fixed "00:" before the seconds.
constexpr int kMazeSeconds = 45;
constexpr int kEscapeSeconds = 59;
constexpr int kBombSeconds = 59;
constexpr char kEscapeHint[] = "escapMSh";
constexpr char kBombHint[] = "1minute";

}  // namespace

bool GameGestor::reportTime(const std::string& board) {
    if (!isGameRunning) return false;
    isGameRunning = false;
    const float elapsed = gameTime() - startTime;
    logInfo("Partida finalizada. Tiempo: {} segundos", elapsed);
    LeaderboardManager::Instance->SubmitScore(board, int64_t(elapsed));
    return true;
}

void GameGestor::GameOverBueno() {
    ComunCine();
    // Also ends a bomb countdown still running, which would otherwise reach GameOverVantro during
    // the good ending. The stopped routine cannot clear its own display, so the next line does.
    stopAllRoutines();
    tempSecon->text.clear();
    botonSkip->setActive(false);
    if (facil < 2) {
        CameraMovie->PlayVarno();
    } else {
        logInfo("Destruimos y huinos en Varnotencia{}", facil);
        // The elevator is put in place before it closes, so the doors shut where the cutscene
        // needs them.
        misAds->ctrlElevator->object().setPosition(posElevador->position());
        misAds->ctrlElevator->SoloClose();
        CameraMovie->NewPlayVarno();
    }
    if (reportTime(LeaderboardManager::leaderboardLevelOfficeBomb())) GestorIA::Instance->Paralos();
}

void GameGestor::FinSalidaCoche() {
    mQuitaLight->QuitaBeam(false);
    object().get<CarGestion>()->CineCarEnd();
    ComunCine();
    setAllActive({botonSkip, btnSalirCar}, false);
    CameraMovie->PlayCarExit();
    reportTime(LeaderboardManager::leaderboardLevelOfficeCar());
}

void GameGestor::GameOverLeaderHive() { reportTime(LeaderboardManager::leaderboardLevelHive()); }

void GameGestor::GameOverVantro() {
    logInfo("Muerto en Vantro");
    // Entering cutscene mode clears the hint line, so it comes first.
    ComunCine();
    SacaTexto("GAME OVER");
    botonSkip->setActive(false);
    CameraMovie->PlayVant();
}

void GameGestor::FinConLord() {
    logInfo("Fin con Lord{}", trueOrFalse(conHunter));
    // Without conHunter the game carries on and only the log line is written.
    if (!conHunter) return;
    ComunCine();
    CameraMovie->PlayLord();
}

void GameGestor::FinChristmas() {
    ComunCine();
    callLater("DisableBoss", 0.2f, &GameGestor::DisableBoss);
    christmasFinished();
}

void GameGestor::DisableBoss() { GestorIA::Instance->Boss->object().setActive(false); }

void GameGestor::Ganamos() {
    prefs::setInt(prefKeys::getmision, 1);
    // Returns at once and plays the scene after the staging wait, so the tables and loader below
    // are handled before it starts.
    stage(&GesTimeLine::PlayWin);
    setAllEnabled(mesas, false);
    miLoader->MiStart();
}

void GameGestor::ContaLabe() {
    tiempoSalir = kMazeSeconds;
    startMazeCountdown();
}

void GameGestor::Contador() {
    destHaldX->setActive(false);
    tiempoSalir = kEscapeSeconds;
    SacaTexto(kEscapeHint);
    startMazeCountdown();
}

void GameGestor::startMazeCountdown() {
    // The name lets QuitaJugada stop the countdown when the player gets out in time.
    start("BajaSecsLab", countDown(kEscapeHint, [this] { geslab->ManejoFuera(false); }));
}

void GameGestor::Contador2() {
    bomplaced->setActive(true);
    destHaldX->setActive(false);
    tiempoSalir = kBombSeconds;
    SacaTexto(kBombHint);
    start("BajaSecsBomb", countDown(kBombHint, [this] { GameOverVantro(); }));
    detonado = true;
}

// Lowers the number before showing it: 45 appears as 00:44 at once, 00:0 stays for the last
// second, and atZero runs after 45 seconds. Repeating the hint each second restarts its timer, so
// it never expires during the countdown.
Routine GameGestor::countDown(std::string hint, std::function<void()> atZero) {
    while (tiempoSalir > 0) {
        tempSecon->text = fmt::format("00:{}", --tiempoSalir);
        co_await seconds(1);
        audio::play("Latidos");
        SacaTexto(hint);
    }
    tempSecon->text.clear();
    atZero();
}

// Takes off the day that VistoEmpezamos will add back, so jugadas 2 drops to 1 and returns to 2.
// Stopping the routine also keeps its atZero from running.
void GameGestor::QuitaJugada() {
    --jugadas;
    escapedMaze = true;
    stopRoutines("BajaSecsLab");
    tempSecon->text.clear();
}

void GameGestor::forgetMazeEscape() { escapedMaze = false; }

}  // namespace vant
