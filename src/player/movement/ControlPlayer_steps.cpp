/*
 * Plays footsteps and bobs the head in time with walking. Progress is kept in
 * cumulativeStepCycleCount, and a step falls due once it passes nextStepInCycle. Landing and
 * setting off move that threshold from the frame update, while advanceStepCycle adds to the count
 * in the physics step.
 */
#include "player/movement/ControlPlayer.h"

#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/scene_loading.h"
#include "player/input/InputManager.h"

namespace vant {
namespace {

/// A landing this soon after the level loads is only the player settling on its floor.
constexpr float kSettlingSeconds = 1;
constexpr float kLandingStepLead = 0.5f;
constexpr float kBobEasePerStep = 0.1f;

bool isZero(Vec2 vector) { return dot(vector, vector) < 1e-10f; }

}  // namespace

void ControlPlayer::noteLandingAndFalling() {
    const bool grounded = m_CharacterController->isGrounded();
    if (grounded == m_PreviouslyGrounded) return;
    if (grounded && enableMovementSounds && timeInScene() > kSettlingSeconds) {
        // Brings the next step close, half a unit ahead. The count grows only while he walks, so
        // landing at rest stays silent.
        nextStepInCycle = cumulativeStepCycleCount + kLandingStepLead;
    }
    // Drops the stick-to-ground push when he leaves an edge; otherwise he would begin his fall at
    // 10 units a second.
    m_MoveDir.y = 0;
    m_PreviouslyGrounded = grounded;
}

void ControlPlayer::playStartAndStopSteps() {
    const Vec2 wanted = InputManager::Instance->GetMoveVector();
    if (!isZero(wanted) && isZero(previousMovementInput) && !movementStarted) {
        movementStarted = true;
        // Restarts the cycle along with this first step, so that a regular one doesn't follow
        // right behind it.
        cumulativeStepCycleCount = 0;
        nextStepInCycle = stepInterval;
        playFootstep();
    } else if (isZero(wanted) && !isZero(previousMovementInput) && movementStarted) {
        movementStarted = false;
        playFootstep();
    }
    previousMovementInput = wanted;
}

void ControlPlayer::advanceStepCycle(float speed) {
    const float realSpeed = length(m_CharacterController->velocity());
    if (realSpeed > 0 && m_Input != Vec2(0)) {
        const float walking = isCrouching ? walkStepLengthCrouching : walkStepLengthStanding;
        const float running = isCrouching ? runStepLengthCrouching : runStepLengthStanding;
        // Walking upright at 4 with a step length of 1 adds 4 + 1 * 4 = 8 a second, which with an
        // interval of 5 gives a step about every 0.63 s.
        cumulativeStepCycleCount += (realSpeed + (isWalking ? walking : running) * speed) * frameTime();
    }
    if (cumulativeStepCycleCount <= nextStepInCycle) return;
    nextStepInCycle = cumulativeStepCycleCount + stepInterval;
    playFootstep();
}

void ControlPlayer::playFootstep() {
    if (m_CharacterController->isGrounded() && enableMovementSounds && !isCrouching) audio::play(walkSound);
}

void ControlPlayer::bobHead(float speed) {
    if (m_CharacterController->velocity() == Vec3(0) || !m_CharacterController->isGrounded()) return;
    const Vec2 sway = Vec2(CameraBobCurve.at(bobCycleX), CameraBobCurve.at(bobCycleY)) * bobRangeStanding;

    const float advance = frameTime() * speed / stepInterval;
    bobCycleX += advance;
    // Up and down runs twice as fast as side to side. Walking at 4 passes in a speed of 8, so
    // bobCycleX gains 1.6 a second and repeats the curve of length 2 every 1.25 s, bobCycleY every
    // 0.625 s.
    bobCycleY += 2 * advance;
    if (bobCycleX > bobCurveTime) bobCycleX -= bobCurveTime;
    if (bobCycleY > bobCurveTime) bobCycleY -= bobCurveTime;

    const Vec3 target{isWalking ? cameraOffsetStanding.x + sway.x : 0,
                      cameraOffsetStanding.y + sway.y - m_JumpBob.Offset(), eyePositionStanding.z};
    misOjos->setLocalPosition(lerp(misOjos->localPosition(), target, kBobEasePerStep));
}

}  // namespace vant
