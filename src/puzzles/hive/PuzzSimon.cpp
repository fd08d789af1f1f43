/*
 * Runs a memory game in which a random sequence of button ids is flashed and the player's presses
 * are compared with it. IniciaDoor draws a sequence and starts two routines: one flashes the
 * buttons while the other checks the two shared lists once per period. A full but wrong answer
 * brings an error display and a new sequence, and a right one opens the box and raises solved.
 * ResetDoors stops both routines, after which IniciaDoor has to be called again.
 */
#include "puzzles/hive/PuzzSimon.h"

#include "common/preference_keys.h"
#include "flow/game/GameGestor.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "puzzles/hive/BtnSetting.h"
#include "puzzles/shared/game_access.h"

namespace vant {
namespace {

constexpr std::array kStepSecondsByDifficulty{1.1f, 0.9f, 0.6f, 0.3f};
constexpr float kCheckPeriod = 1;
constexpr float kErrorDisplaySeconds = 3.2f;
// Must outlast kErrorDisplaySeconds, so that the buttons are back to normal, here for 1.3 seconds,
// before a new sequence is drawn.
constexpr float kRestartDelay = 4.5f;
constexpr float kSolvedHintSeconds = 5;
constexpr char kCheckLoop[] = "GameLoop";
constexpr char kDisplay[] = "AnimateButtonSequence";

}  // namespace

void PuzzSimon::onWake() {
    facil = prefs::getInt(prefKeys::Dificil);
    // Difficulty 0 waits 1.1 seconds before each flash and 3 waits 0.3. A stored value outside the
    // table leaves tiempo as it was.
    if (facil >= 0 && facil < int(kStepSecondsByDifficulty.size())) tiempo = kStepSecondsByDifficulty[facil];
}

void PuzzSimon::IniciaDoor() {
    ResetGame();
    start(kCheckLoop, GameLoop());
    playing = true;
}

void PuzzSimon::ResetGame() {
    simonSequence.clear();
    userSequence.clear();
    logInfo("Reset Simon");
    showHint("seqSimon");
    // The numbers drawn are button ids, not positions, so the ids must run from 0 without gaps or
    // GetButtonFromID finds nothing to flash.
    for (int i = 0; i < startingSequenceCount; ++i) simonSequence.push_back(chance().integer(0, int(buttons.size())));
    start(kDisplay, AnimateButtonSequence());
}

Routine PuzzSimon::AnimateButtonSequence() {
    animatingSequence = true;
    // A copy, because ResetGame and ResetDoors may change the list while this routine is
    // suspended.
    const std::vector<int> shown = simonSequence;
    for (const int id : shown) {
        co_await seconds(tiempo);
        GetButtonFromID(id)->flash();
    }
    animatingSequence = false;
}

Routine PuzzSimon::GameLoop() {
    do {
        if (EqualSequenceLength() && CompareSequences()) {
            logInfo("Congratulations! You successfully copied simons sequence!");
            // Clears playing, which ends the loop after one more wait.
            Completado();
        } else if (userSequence.size() >= simonSequence.size()) {
            // Reached by a wrong answer of the right length and also by one that grew too long
            // between two checks. A shorter answer just waits for more presses.
            playSound("error");
            start(showError());
            co_await seconds(kRestartDelay);
            ResetGame();
        }
        co_await seconds(kCheckPeriod);
    } while (playing);
}

Routine PuzzSimon::showError() {
    for (const Ref<BtnSetting>& button : buttons) button->Emite(0);
    co_await seconds(kErrorDisplaySeconds);
    for (const Ref<BtnSetting>& button : buttons) button->Emite(1);
}

void PuzzSimon::AddToUserSequence(int id) {
    if (id != BtnSetting::kNoId) userSequence.push_back(id);
}

bool PuzzSimon::CompareSequences() {
    // True when the player's list begins with the whole sequence. Extra presses would pass, so the
    // loop compares the lengths first.
    if (std::ranges::mismatch(simonSequence, userSequence).in1 == simonSequence.end()) return true;
    playSound("error");
    return false;
}

bool PuzzSimon::EqualSequenceLength() const { return simonSequence.size() == userSequence.size(); }

Ref<BtnSetting> PuzzSimon::GetButtonFromID(int id) const {
    for (const Ref<BtnSetting>& button : buttons) {
        if (button->ID == id) return button;
    }
    return {};
}

void PuzzSimon::Completado() {
    if (tomaEmble) return;
    tomaEmble = true;
    playing = false;
    logInfo("Se acabo");
    boxAnim->enabled = true;
    playSound("PuzzleOK");
    boxAnim->play("Abreme");
    showHint("boltUnlock");
    playSound("PuzzleOk");
    start(clearHintLater());
    solved();
}

Routine PuzzSimon::clearHintLater() {
    co_await seconds(kSolvedHintSeconds);
    GameGestor::Instance->LimpiaPistas();
}

void PuzzSimon::ResetDoors() {
    stopRoutines(kDisplay);
    // The check loop must not survive the clearing below: it would find two empty lists equal and
    // open the box.
    stopRoutines(kCheckLoop);
    simonSequence.clear();
    userSequence.clear();
    boxAnim->enabled = true;
    tomaEmble = false;
    boxAnim->play("Bajar");
    touchSyste->enabled = true;
    wasReset();
}

void PuzzSimon::ClearUserSequence() { userSequence.clear(); }

}  // namespace vant
