/*
 * Turns two clock hands in 45 degree steps and reports to Mision2 once both have matched their
 * targets. RotaMe turns a hand, Redondea measures it into maneGrado, and a match is latched, so a
 * hand may move on afterwards and still count.
 */
#include "puzzles/missions/ClockWall.h"

#include "platform/physics/collider.h"
#include "puzzles/missions/Mision2.h"
#include "puzzles/shared/game_access.h"

namespace vant {
namespace {

constexpr float kStepDegrees = 45;

}  // namespace

void ClockWall::RotaMe(int manetaNumber) {
    if (manetaNumber == 1) maneta = maneta1;
    if (manetaNumber == 2) maneta = maneta2;
    // The angle is shared: from zero, two turns of hand 1 reach 90, and the next turn of hand 2
    // puts that hand straight at 135.
    currentEulerAngles.x += kStepDegrees;
    maneta->setLocalAngles(currentEulerAngles);

    Redondea(*maneta);
    if (manetaNumber == 1 && maneGrado == okManeta1) manetaCortaInPos = true;
    if (manetaNumber == 2 && maneGrado == okManeta2) manetaLargaInPos = true;
    if (!manetaCortaInPos || !manetaLargaInPos) return;

    playSound("PuzzleOK");
    if (ClockType == 0) {
        mMision2->ManetasInPos1();
    } else {
        mMision2->ManetasInPos2();
    }
    for (const Ref<Object>& hand : {maneta1, maneta2}) hand->getInChildren<BoxCollider>()->enabled = false;
}

void ClockWall::Redondea(const Object& manija) {
    // A pitch reads back within 0..90 or 270..360, so only the hand's up direction tells the lower half of the dial.
    const float pitch = manija.angles().x;
    float angle = pitch;
    if (dot(manija.up(), kUp) < 0) {
        // A hand turned to 135 reads back as pitch 45 with its up pointing down, giving 180 - 45 =
        // 135. One at 315 points up and gives 315 - 360 = -45.
        angle = 180 - pitch;
    } else if (pitch >= 270) {
        angle = pitch - 360;
    }
    // Whole degrees are needed because RotaMe compares with exact equality.
    maneGrado = std::nearbyint(angle);
}

}  // namespace vant
