/*
 * Moves the player's body, eases it between standing and crouching, and docks it to a place and
 * back. The physics step reads the input, picks the speed and moves the capsule, while the frame
 * update eases height, eyes and feet toward the posture that isCrouching names. playerFrozen and
 * playerDocked cut both paths short, so a change to either path has to consider those states too.
 */
#include "player/movement/ControlPlayer.h"

#include "flow/game/GameGestor.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/renderer/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/picture.h"
#include "player/core/TarniPlayer.h"
#include "player/input/InputManager.h"

namespace vant {
namespace {

constexpr float kPostureRate = 5;
constexpr float kButtonLookUpDelay = 0.2f;
constexpr float kFocalDistance = 5;

}  // namespace

void ControlPlayer::onWake() {
    misOjos->setLocalPosition(eyePositionStanding);
    misPies->setLocalPosition(feetPositionStanding);
    m_CharacterController = object().get<CharacterController>();
    setStepOffset(StepCrouch);
    // The height is taken here, before a crouch can shrink the capsule, because later code treats
    // it as the full standing size. With a height of 1.76 and the divisor 2.2, the crouching
    // height is 0.8.
    standingHeight = m_CharacterController->height();
    crouchingHeight = standingHeight / characterCrouchDivisor;
    cameraOffsetStanding = misOjos->localPosition();
    bobCurveTime = CameraBobCurve.endTime();
    conSpray = false;
}

void ControlPlayer::onFirstFrame() {
    m_Camera = mainCamera();
    StartLive = GameGestor::Instance->StartLive;
    m_AudioSource = object().get<AudioSource>();
    cumulativeStepCycleCount = nextStepInCycle = 0;
    soyRoomba = false;
    oldWalkCrouh = m_WalkSpeedCrouching;
    start(findButtonAndMarker());
}

Routine ControlPlayer::findButtonAndMarker() {
    co_await seconds(kButtonLookUpDelay);
    if (sentarse && !imgBotonSentado) imgBotonSentado = sentarse->object().get<Picture>();
    mIndPlay = TarniPlayer::Instance;
    // mIndPlay may have been null until now, in which case setCrouching could not pass the posture
    // on; repeating the current state brings it up to date.
    setCrouching(isCrouching);
}

void ControlPlayer::onFrame() {
    // Runs before the early returns, so the eye's timers go on while he is frozen or docked.
    updateEye();
    if (playerFrozen) return;
    if (playerDocked) {
        easeIntoCrouchPose();
        if (dockInProgress()) glideToDockTarget();
        return;
    }
    noteLandingAndFalling();
    easePosture();
    playStartAndStopSteps();
}

void ControlPlayer::onPhysicsStep() {
    readInput();
    if (playerFrozen) return audio::stop(latidos);
    if (playerDocked) {
        setCrouching(true);
        easeIntoCrouchPose();
        return;
    }
    move();
    advanceStepCycle(currentSpeed);
    if (!isCrouching) bobHead(currentSpeed * 2);
}

void ControlPlayer::readInput() {
    const InputManager& input = *InputManager::Instance;
    isWalking = !(runEnabled && input.GetButton(eInput::Run));
    if (isCrouching) {
        currentSpeed = isWalking ? m_WalkSpeedCrouching : m_RunSpeedCrouching;
    } else {
        currentSpeed = isWalking ? m_WalkSpeedStanding : m_RunSpeedStanding;
    }
    moveInput = input.GetMoveVector();
    // Only longer vectors are shortened: (1, 1) becomes about (0.71, 0.71), so diagonals are no
    // faster, while a stick held at 0.5 still gives half speed.
    m_Input = length(moveInput) > 1 ? normalized(moveInput) : moveInput;
}

void ControlPlayer::move() {
    const Vec3 direction = movementEnabled ? object().forward() * m_Input.y + object().right() * m_Input.x : Vec3(0);
    m_MoveDir.x = direction.x * currentSpeed;
    m_MoveDir.z = direction.z * currentSpeed;
    if (m_CharacterController->isGrounded()) {
        // A steady downward push keeps him in contact with the floor. In the air y carries over
        // from step to step so that gravity adds up, whereas x and z are set afresh each time.
        m_MoveDir.y = -m_StickToGroundForce;
    } else {
        m_MoveDir += kGravity * m_GravityMultiplier * frameTime();
    }
    m_CharacterController->move(m_MoveDir * frameTime());
}

void ControlPlayer::easePosture() {
    previousCharacterHeight = m_CharacterController->height();
    if (isCrouching) {
        easeIntoCrouchPose();
    } else {
        setStepOffset(kStandingStepOffset);
        easeHeightToward(standingHeight);
        raiseEyes();
    }
    misPies->setLocalPosition(isCrouching ? feetPositionCrouching : feetPositionStanding);
    // The capsule grows and shrinks about its middle, and his feet have to stay on the floor.
    const float growth = m_CharacterController->height() - previousCharacterHeight;
    // Half the growth is enough: a capsule 0.2 taller reaches 0.1 further down, so he rises by
    // 0.1. When it shrinks, growth is negative and he is lowered.
    if (growth != 0) object().translate(kUp * growth * 0.5f);
}

// The head bob lifts them too, but only once he walks.
void ControlPlayer::raiseEyes() {
    if (m_CharacterController->velocity() != Vec3(0)) return;
    Vec3 eyes = misOjos->localPosition();
    if (eyes.y >= eyePositionStanding.y) return;
    eyes.y = lerp(eyes.y, eyePositionStanding.y, kPostureRate * frameTime());
    misOjos->setLocalPosition(eyes);
}

void ControlPlayer::easeHeightToward(float height) {
    // One call covers only one frame's share of the way, so callers outside the frame loop merely
    // start the change.
    m_CharacterController->setHeight(lerp(m_CharacterController->height(), height, kPostureRate * frameTime()));
}

void ControlPlayer::setStepOffset(float offset) { m_CharacterController->stepOffset = StepCrouch = offset; }

void ControlPlayer::easeIntoCrouchPose() {
    easeHeightToward(crouchingHeight);
    setStepOffset(kCrouchingStepOffset);
    misOjos->setLocalPosition(eyePositionCrouching);
}

void ControlPlayer::setCrouching(bool crouching) {
    isCrouching = crouching;
    if (mIndPlay) mIndPlay->sentado = crouching;
}

void ControlPlayer::ToggleCrouch(bool crouch) {
    // A vacuum has no crouch button, but the key is still there.
    if (!crouch && (soyRoomba || !haveHeadRoomToStand())) return;
    setCrouching(crouch);
    showCrouchPicture(crouch);
}

void ControlPlayer::ChangeToStandUp() {
    setCrouching(false);
    showCrouchPicture(false);
}

bool ControlPlayer::haveHeadRoomToStand() const {
    // The ray starts at the capsule's middle and ends at standing height above the floor. Crouched
    // at 0.8 with a standing height of 1.76, it runs 1.76 - 0.4 = 1.36 upward from 0.4, which
    // reaches 1.76.
    const float reach = standingHeight - 0.5f * m_CharacterController->height();
    const auto hit = castRay({object().position(), object().up()}, reach, layermask, Triggers::Ignore);
    if (hit) logInfo("Headroom bloqueado por: {} (Layer: {})", hit->object().name, hit->object().layer());
    return !hit;
}

void ControlPlayer::showCrouchPicture(bool crouched) {
    if (imgBotonSentado) imgBotonSentado->sprite = crouched ? imgsentado : imgdepie;
}

void ControlPlayer::Sentarse() {
    if (haveHeadRoomToStand() && !soyRoomba) showCrouchPicture(!isCrouching);
}

// While isCrouching stays set, the next easePosture begins to lower him again.
void ControlPlayer::EnPieRapid() {
    setStepOffset(kStandingStepOffset);
    misOjos->setLocalPosition(eyePositionStanding);
    m_CharacterController->setHeight(standingHeight);
}

void ControlPlayer::resetPlayerForMainMenu() {
    playerDocked = false;
    setCrouching(false);
}

Vec3 ControlPlayer::GetCurrentPlayerFocalPoint() const {
    return m_Camera->object().position() + m_Camera->object().forward() * kFocalDistance;
}

void ControlPlayer::dockThePlayer(const Object& dockTransform, Vec2 maxAngleFromFocalPoint, Vec3 focalPoint,
                                  bool smoothDock) {
    playerDocked = true;
    // Both are recorded before he is moved, since unDockThePlayer brings him back to this
    // position.
    previousFocalPoint = GetCurrentPlayerFocalPoint();
    previousWorldPosition = object().position();
    if (smoothDock) {
        targetDockPosition = dockTransform.position();
        targetMaxAngles = maxAngleFromFocalPoint;
        targetFocalPoint = focalPoint;
        currentDockingState = ePlayerDockingState::DOCKING;
    } else {
        object().setPosition(dockTransform.position());
        easeHeightToward(crouchingHeight);
        setStepOffset(kCrouchingStepOffset);
    }
}

void ControlPlayer::unDockThePlayer(bool smoothUndock) {
    if (!playerDocked) return;
    if (smoothUndock) {
        targetFocalPoint = previousFocalPoint;
        targetDockPosition = previousWorldPosition;
        // playerDocked stays set while he glides back, which keeps walking blocked until
        // glideToDockTarget arrives.
        currentDockingState = ePlayerDockingState::UNDOCKING;
    } else {
        object().setPosition(previousWorldPosition);
        playerDocked = false;
        currentDockingState = ePlayerDockingState::IDLE;
    }
    showCrouchPicture(isCrouching);
}

void ControlPlayer::glideToDockTarget() {
    // With the default factor of 5 and frames of 0.02 s, each call covers a tenth of the distance
    // left: from 0.5 away it takes 16 calls to get under 0.1, where he snaps into place.
    object().setPosition(lerp(object().position(), targetDockPosition, dockingLerpFactor * frameTime()));
    if (distance(object().position(), targetDockPosition) >= dockSnapDistance) return;
    object().setPosition(targetDockPosition);
    // This has to be read before the state returns to IDLE: arriving at a dock leaves him docked,
    // arriving back releases him.
    playerDocked = currentDockingState == ePlayerDockingState::DOCKING;
    currentDockingState = ePlayerDockingState::IDLE;
}

}  // namespace vant
