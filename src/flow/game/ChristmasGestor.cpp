/*
 * Runs the Christmas level from its intro to victory or capture. Each piece of evidence raises a
 * counter, and the fifth starts the escape countdown, which leads to ChristmasGameOver at zero.
 * hasEnded is shared by all endings: the countdown is not stopped by them, so the flag is what
 * keeps a late zero from starting a second ending.
 */
#include "flow/game/ChristmasGestor.h"

#include "common/preference_keys.h"
#include "flow/cutscenes/GesTimeLine.h"
#include "platform/audio.h"
#include "platform/preferences.h"
#include "platform/ui/label.h"

namespace vant {

namespace {

constexpr int kEscapeSeconds = 60;

}  // namespace

void ChristmasGestor::onFirstFrame() {
    GameGestor::onFirstFrame();
    logInfo("🎅 Initializing Christmas Mode");
    start(ChristmasSecuenciaVideo());

    christmasFinished.add([this] { hasEnded = true; });
    endButtonsShown.add([this] { hasEnded = true; });
    // Uses |= so that a later code other than Win cannot clear the flag.
    CameraMovie->codeStarted.add(*this, [this](int code) { hasEnded |= code == cutsceneCodes::Win; });
}

Routine ChristmasGestor::ChristmasSecuenciaVideo() {
    enCinematica = true;
    blackOut();
    co_await seconds(kIntroDelay);
    botonSkip->setActive(true);
    logInfo("🎄 Christmas intro playing...");
}

void ChristmasGestor::StartChristmasSequence() { start(ChristmasSecuenciaVideo()); }

void ChristmasGestor::StartChristmasMission() {
    logInfo("🎄 Starting Christmas Mission!");
    SacaTexto("Christmas/MissionStart");
}

void ChristmasGestor::OnEvidenceCollected(int /*evidenceId*/) {
    ++evidencesCollected;
    logInfo("🔍 Evidence {}/{} collected!", evidencesCollected, TOTAL_EVIDENCES);
    if (evidencesCollected >= TOTAL_EVIDENCES) StartFinalEscapeSequence();
}

void ChristmasGestor::StartFinalEscapeSequence() {
    logInfo("🚨 All evidences collected! Starting escape sequence!");
    SacaTexto("Christmas/AllEvidencesCollected");
    start(ChristmasEscapeCountdown());
    escapeStarted();
}

Routine ChristmasGestor::ChristmasEscapeCountdown() {
    tiempoSalir = kEscapeSeconds;
    SacaTexto("Christmas/EscapeNow");
    while (tiempoSalir > 0) {
        // Lowered before it is shown, so the timer runs from 00:59 to 00:00 and the last value
        // also stays for a full second, 60 waits in all.
        --tiempoSalir;
        tempSecon->text = fmt::format("{:02}:{:02}", tiempoSalir / 60, tiempoSalir % 60);
        co_await seconds(1);
        audio::play("ChristmasBells");
        // Tested after the wait: at 10, fifty seconds have passed and ten really remain.
        if (tiempoSalir == 10) SacaTexto("Christmas/10SecondsLeft");
        if (tiempoSalir == 30) SacaTexto("Christmas/30SecondsLeft");
    }
    tempSecon->text.clear();
    ChristmasGameOver();
}

void ChristmasGestor::ChristmasGameOver() {
    logInfo("🎅 Santa caught you!");
    if (hasEnded || gameOver) return;
    // Set before the wait in finishGameOver, so the ending is already claimed while the background
    // covers the screen.
    hasEnded = true;
    ComunCine();
    botonSkip->setActive(false);
    start(finishGameOver());
}

Routine ChristmasGestor::finishGameOver() {
    co_await seconds(kStagingSeconds);
    caughtOut();
}

void ChristmasGestor::Ganamos() {
    logInfo("🏆 Christmas Mission Complete!");
    // Stored at once, ahead of the delay in finishVictory, so the completion does not depend on
    // that routine reaching its end.
    prefs::setInt(prefKeys::christmasMissionComplete, 1);
    hasEnded = true;
    ComunCine();
    start(finishVictory());
}

Routine ChristmasGestor::finishVictory() {
    co_await seconds(kStagingSeconds);
    botonSkip->setActive(false);
    won();
}

}  // namespace vant
