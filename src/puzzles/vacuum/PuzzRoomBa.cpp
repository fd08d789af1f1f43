/*
 * Draws a six-digit code and shares it out among three locks, two digits each. PonParaRoomba and
 * QuitaParaPlayer switch the room between vacuum and walker. UnlockCode starts a bar that fills
 * only while the player stands still; when full, UnLockDor opens the chosen lock, and the third
 * opened lock ends the ride through GestorMiniGame. At the door, SacaTeclado asks for the code and
 * OnEnterChannelName compares it with the one drawn at the start.
 */
#include "puzzles/vacuum/PuzzRoomBa.h"

#include "common/text_entry.h"
#include "flow/cutscenes/GesTimeLine.h"
#include "platform/animation/animator.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/random.h"
#include "platform/renderer/mesh_renderer.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/text_3d.h"
#include "player/core/TarniPlayer.h"
#include "player/interaction/InteractionManagerScript.h"
#include "player/interaction/TarnInteraccionActivar.h"
#include "puzzles/codes/codes.h"
#include "puzzles/shared/game_access.h"
#include "puzzles/vacuum/GestorMiniGame.h"

namespace vant {
namespace {

// Both limits have six digits, so the code never starts with a zero and always splits into three
// pairs.
constexpr int kLowestCode = 100000, kCodeEnd = 999999;
constexpr int kLockCount = 3;
constexpr int kDigitsPerLock = 2;
constexpr float kFillDelay = 0.1f;
// At 60 frames a second, the 200 steps take about 3.3 seconds.
constexpr float kFillPerFrame = 0.005f;
/// Keeps the rounding of 200 additions from costing a frame more.
constexpr float kFull = 1 - kFillPerFrame / 2;

}  // namespace

/// What belongs to one of the three locks.
struct PuzzRoomBa::Lock {
    // Refers to the component's own flag, so writing through a temporary Lock still changes the
    // lasting state.
    bool& isClosed;
    int firstDoor;  ///< It frees this door and the next, of both lists.
    Ref<Object> barrier;
    Ref<MeshRenderer> screen;
    Ref<Animator> animator;
    std::array<Ref<Text3D>, 2> texts;
};

// The position in this array is the lock's index in UnlockCode and llaveDoors, and it also picks
// its digits. The numbers in the member names follow another order: index 0 uses def3lock, index 1
// def1lock and index 2 def2lock.
std::array<PuzzRoomBa::Lock, kLockCount> PuzzRoomBa::locks() {
    return {{{def3lock, 0, defensa3, pantRombo, animRombo, {textRombo, textRombo2}},
             {def1lock, 4, defensa1, pantCircle, animCircle, {textCircle, textCircle2}},
             {def2lock, 2, defensa2, pantDiaman, animdiaman, {textDiaman, textDiaman2}}}};
}

void PuzzRoomBa::onFirstFrame() {
    def1lock = def2lock = def3lock = true;
    numOk = chance().integer(kLowestCode, kCodeEnd);
    numberChars = std::to_string(numOk);
    mPlayer = TarniPlayer::Instance->object().get<CharacterController>();
    // The positions must be recorded before ResetGame runs, because QuitaParaPlayer reads one for
    // each lock with a checked access.
    posLlaveIni.clear();
    for (const Ref<Object>& lock : llaveDoors) posLlaveIni.push_back(lock->position());
    codeFinal->text = numberChars;
    ResetGame();
}

void PuzzRoomBa::ResetGame() {
    numCodesUnlock = 0;
    QuitaParaPlayer();
    for (const Lock& lock : locks()) {
        lock.screen->setMaterial(DefaultMat);
        lock.animator->enabled = true;
        for (const Ref<Text3D>& digits : lock.texts) digits->text.clear();
    }
}

void PuzzRoomBa::QuitaParaPlayer() {
    enableMechanics(false);
    for (size_t i = 0; i < llaveDoors.size(); ++i) {
        llaveDoors[i]->setPosition(posLlaveIni.at(i));
        llaveDoors[i]->setActive(false);
    }
    // PonParaRoomba lowers every barrier; only those of closed locks come back, so what the vacuum
    // has opened stays open to the walker.
    for (const Lock& lock : locks()) {
        if (lock.isClosed) lock.barrier->setActive(true);
    }
}

void PuzzRoomBa::PonParaRoomba() {
    for (const Ref<TarnInteraccionActivar>& door : SpecialDoors) door->SiRequired();
    for (const Ref<Object>& lock : llaveDoors) lock->setActive(true);
    enableMechanics(true);
    for (const Lock& lock : locks()) lock.barrier->setActive(false);
}

void PuzzRoomBa::enableMechanics(bool on) {
    for (const Ref<BoxCollider>& volume : {mechanic1, mechanic2, mechanic3, mechanic4, mechanic5, mechanic6}) {
        volume->enabled = on;
    }
}

void PuzzRoomBa::UnlockCode(int cual) {
    // Set before the routine starts, since UnLockDor reads it when the bar is full.
    doorLock = cual;
    start("ActivaSlider", ActivaSlider());
}

// Adds one step a frame after a short delay. Any movement empties the bar and ends the routine,
// and filling starts over only with another UnlockCode.
Routine PuzzRoomBa::ActivaSlider() {
    co_await seconds(kFillDelay);
    while (sliderImg->fillAmount() < kFull) {
        if (length(mPlayer->velocity()) > 0) {
            sliderImg->setFillAmount(0);
            co_return;
        }
        sliderImg->setFillAmount(sliderImg->fillAmount() + kFillPerFrame);
        co_await nextFrame();
    }
    UnLockDor();
}

void PuzzRoomBa::UnLockDor() {
    logInfo("Vamos a destruir o de las manos");
    InteractionManagerScript::Instance->DropHeldObject();
    sliderImg->setFillAmount(0);
    playSound("PuzzleOK");
    showHint("unlockRobot");
    logInfo("Desbloqueado door{}", doorLock);

    // An index outside 0 to 2 opens nothing, though the sound and hint have already played.
    if (doorLock >= 0 && doorLock < kLockCount) open(doorLock);
    if (numCodesUnlock < kLockCount) return;
    logInfo("ya tenemos el ciodigo");
    interactions().DropHeldObject();
    // Also calls QuitaParaPlayer, so the room is set up for walking again.
    mGesMin->FinControlRomba();
}

void PuzzRoomBa::open(int index) {
    const Lock lock = locks()[index];
    // Leaving before the count keeps a lock from counting twice, so numCodesUnlock reaches 3 only
    // with three different locks.
    if (!lock.isClosed) return;
    // Hides the parts rather than the object, because PonParaRoomba activates every lock object
    // again on a later ride.
    llaveDoors.at(index)->get<MeshRenderer>()->enabled = false;
    llaveDoors.at(index)->get<BoxCollider>()->enabled = false;
    ++numCodesUnlock;
    // Index 1 has firstDoor 4, so it frees doors 4 and 5 in both lists.
    for (const int door : {lock.firstDoor, lock.firstDoor + 1}) {
        SpecialDoors.at(door)->ChangeRequired();
        PlayerDoors.at(door)->ChangeRequired();
    }
    lock.animator->enabled = false;
    lock.isClosed = false;
    lock.screen->setMaterial(BlackMat);
    for (const Ref<Text3D>& digits : lock.texts) {
        // With the code 482915, index 0 shows 48, index 1 shows 29 and index 2 shows 15.
        digits->text = numberChars.substr(index * kDigitsPerLock, kDigitsPerLock);
    }
}

void PuzzRoomBa::SacaTeclado() {
    showHint("");
    start(UseKeyboard());
}

// The cutscene begun here is ended by OnEnterChannelName once a text arrives.
Routine PuzzRoomBa::UseKeyboard() {
    interactions().BeginCutscene();
    co_await askForText(this, &PuzzRoomBa::OnEnterChannelName, isPlayerCaught);
}

void PuzzRoomBa::OnEnterChannelName(std::string cual) {
    cual = lowerCased(std::move(cual));
    interactions().EndCutscene();
    logInfo("introduci codigo{}necesitaba el {}", cual, numOk);
    // Compares as text, so an added space or leading zero makes the entry wrong.
    if (cual == std::to_string(numOk)) {
        CompletadoPassword();
    } else {
        WrongPass();
    }
    logInfo("pass metido {}", cual);
}

void PuzzRoomBa::CompletadoPassword() {
    gesLine->PlayHuida();
    playSound("PuzzleOK");
    interactions().EndCutscene();
}

// The code stays the same and attempts are not counted, so the player can try again.
void PuzzRoomBa::WrongPass() {
    playSound("error");
    showHint("doorRobot7");
    interactions().EndCutscene();
}

}  // namespace vant
