#pragma once

#include "flow/game/GameGestor.h"

namespace vant {

class SantaAI;

/// Marks the object that keeps the Christmas level's evidence.
class EvidenceManager : public Component {};

/// Marks a piece of evidence.
class EvidenceInteractable : public Component {};

/// The manager of the Christmas level, with its evidence, its escape countdown and its own victory.
class ChristmasGestor : public GameGestor {
public:
    static constexpr int TOTAL_EVIDENCES = 5;

    Ref<EvidenceManager> evidenceManager;
    Ref<SantaAI> santaAI;
    bool isChristmasMode = true;
    int evidencesCollected = 0;

    Event<> escapeStarted;
    Event<> won;        ///< 1.5 s after Ganamos, when the background covers the screen.
    Event<> caughtOut;  ///< 1.5 s after the countdown has run out, likewise.

    virtual Routine ChristmasSecuenciaVideo();
    void StartChristmasSequence();
    void StartChristmasMission();
    void OnEvidenceCollected(int evidenceId);
    void StartFinalEscapeSequence();
    /// The countdown has run out. Unless another ending came first, the scene's cutscene follows.
    void ChristmasGameOver();
    void Ganamos() override;

private:
    void onFirstFrame() override;
    Routine ChristmasEscapeCountdown();
    Routine finishVictory();
    Routine finishGameOver();

    bool hasEnded = false;
};

}  // namespace vant
