/*
 * Counts finished barrels and destroyed nodes and starts the ending once both reach their required
 * numbers. NodeDestroyed and BarrelComplete each raise their counter first and then call
 * CheckPuzzleCompletion, so the last one needed is already counted when the check runs. Until
 * then, the check shows the player a message that fits what is still missing.
 */
#include "puzzles/christmas/PuzzExplode.h"

#include "flow/cutscenes/GesTimeLine.h"
#include "flow/game/GameGestor.h"
#include "platform/localization.h"
#include "platform/ui/label.h"
#include "player/camera/CamController.h"
#include "puzzles/shared/game_access.h"

namespace vant {
namespace {

constexpr int kExplosionCutscene = 15;

/// Shows the key's text, or else the fallback if there is one, with the numbers filled in.
template <class... Numbers>
void showProgress(const char* key, std::string text, Numbers... numbers) {
    if (hasTranslation(key)) {
        text = translate(key);
    } else {
        logWarning("The key {} was not found in the localization tables", key);
    }
    // The text is known only at run time, so its placeholders are not checked at compile time and
    // must suit the numbers passed: {0}/{1} with 1 and 3 gives 1/3. An empty text shows nothing,
    // as when the key is missing and the fallback is empty.
    if (!text.empty()) gameManager().SacaTextoLimpo(fmt::format(fmt::runtime(text), numbers...));
}

}  // namespace

void PuzzExplode::NodeDestroyed() {
    ++nodesDestroyed;
    logInfo("💀 Nodo corrupto destruido! Progreso: {0}/{1}", nodesDestroyed, requiredNodes);
    CheckPuzzleCompletion();
}

void PuzzExplode::BarrelComplete() {
    ++barrelsComplete;
    showProgress("Santa/puzallok", "Barril completo! Progreso: {0}/{1}", barrelsComplete, requiredBarrels);
    CheckPuzzleCompletion();
}

void PuzzExplode::CheckPuzzleCompletion() {
    const bool barrelsAreDone = barrelsComplete >= requiredBarrels;
    const bool nodesAreDone = nodesDestroyed >= requiredNodes;
    if (barrelsAreDone && nodesAreDone) {
        showProgress("Santa/puzzcomplete", "");
        TriggerExplosionCinematic();
    } else if (barrelsAreDone) {
        // Passes what remains, not what is done: 2 nodes of 5 give 3.
        showProgress("Santa/puzbarrelok", "", requiredNodes - nodesDestroyed);
    } else if (nodesAreDone) {
        showProgress("Santa/puzworkerok", "", requiredBarrels - barrelsComplete);
    } else {
        showProgress("Santa/puzprogress", "Progreso: Barriles {0}/{1}, Workers {2}/{3}", barrelsComplete,
                     requiredBarrels, nodesDestroyed, requiredNodes);
    }
}

void PuzzExplode::TriggerExplosionCinematic() {
    if (enableDebugLogs) logInfo("🎬 ¡Todas las condiciones cumplidas! Activando cinemática 15");
    GameGestor& game = gameManager();
    // From a facil of 1 upwards the cutscene plays; below that the game goes straight to its end
    // text.
    if (game.facil >= 1) {
        CamController::instance->object().get<GesTimeLine>()->PonCinematica(kExplosionCutscene);
        return;
    }
    game.ActivaTodoEnd();
    game.ComunCine();
    game.endChristmas->text = translate("Santa/end1");
}

}  // namespace vant
