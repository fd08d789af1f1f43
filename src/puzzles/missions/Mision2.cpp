/*
 * Waits for both clocks to be set, in either order, then shows the pass with its hint. It also
 * chooses what using the computer does.
 */
#include "puzzles/missions/Mision2.h"

#include "common/log_text.h"
#include "flow/missions/GestorMision.h"
#include "platform/physics/collider.h"
#include "puzzles/shared/game_access.h"

namespace vant {
namespace {

constexpr int kLordMission = 2;

}  // namespace

void Mision2::ManetasInPos1() {
    maneta1 = true;
    clockWasSet(maneta1, maneta2);
}

void Mision2::ManetasInPos2() {
    maneta2 = true;
    clockWasSet(maneta2, maneta1);
}

void Mision2::clockWasSet(bool thisClock, bool otherClock) {
    // The clock just set comes first, so the logged order depends on which one called.
    logInfo("Reloj {}Preaprado{}", trueOrFalse(thisClock), trueOrFalse(otherClock));
    if (thisClock && otherClock) CompletadoDalePas();
}

void Mision2::CompletadoDalePas() {
    PassCordenada->setActive(true);
    showHint("M2Step2Ok");
}

void Mision2::PCUsado() {
    // During mission 2 the computer shows its text; otherwise it makes the keypad's collider
    // active.
    if (GestorMision::Instance->Mision == kLordMission) {
        textInfo->setActive(true);
    } else {
        tecladoPass->enabled = true;
    }
}

}  // namespace vant
