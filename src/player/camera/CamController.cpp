/*
 * Turns the first-person view in each late frame, by rotationX and rotationY for mouse or gamepad
 * and by desiredX and desiredY for touch. Look events are only stored by UpdateLookInput and
 * applied later in onLateFrame, while drags reach DoOrbit and move the desired angles that the
 * view eases toward. LookBoss and LookHunter clear canLook, which stops onLateFrame at its first
 * line, and then aim or carry the camera themselves.
 */
#include "player/camera/CamController.h"

#include "common/log_text.h"
#include "common/preference_keys.h"
#include "flow/game/GameGestor.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/renderer.h"
#include "player/camera/CameraShake.h"
#include "player/input/InputManager.h"
#include "player/movement/ControlPlayer.h"

namespace vant {
namespace {

constexpr float kSensitivityWhenMissing = 20;
constexpr float kLowestSensitivity = 0.5f;
constexpr float kSensitivityWhenTooLow = 10.5f;
constexpr float kDeadZone = 0.1f;
constexpr float kTouchPitchLimit = 85;
constexpr float kTouchEaseRate = 20;
constexpr float kMazeFieldOfView = 25;
constexpr float kKillFieldOfView = 65;
constexpr float kKillShakeSeconds = 2.2f;
constexpr float kBurnShakeSeconds = 0.05f;
constexpr float kBurnShakeAmount = 0.05f;

}  // namespace

void CamController::onWake() {
    instance = this;
    mouseSensitivity = prefs::getFloat(prefKeys::looksensitivity, kSensitivityWhenMissing);
    // A stored value below the lowest is replaced, not clamped: 0.3 becomes 10.5, while 0.5 is
    // kept.
    if (mouseSensitivity < kLowestSensitivity) mouseSensitivity = kSensitivityWhenTooLow;
    siguePlayer = true;
    CtrlPlayer = player->get<ControlPlayer>();
    mision = prefs::getInt(prefKeys::loadMision1);
    rotationX = object().localAngles().y;
    rotationY = object().localAngles().x;
}

void CamController::onEnable() {
    InputManager::Instance->OnLookInput.add(*this, &CamController::UpdateLookInput);
    // The look may have begun or ended unheard while the camera was off.
    UpdateLookInput(InputManager::Instance->GetLookInput());
    object().setRotation({});
}

void CamController::onDisable() {
    // The input manager may already be gone when the camera is disabled, so it is checked here
    // though onEnable relies on it.
    if (InputManager::Instance) InputManager::Instance->OnLookInput.remove(*this);
    object().setRotation({});
}

void CamController::UpdateLookInput(Vec2 lookInput) {
    currentLookInput = lookInput;
    isGamepadActive = InputManager::Instance->useGamepad;
    if (!isGamepadActive) return;
    // Each axis is cut on its own, so a stick at (0.8, 0.05) turns the view sideways without any
    // drift in pitch. Mouse input returns above and keeps its smallest movements.
    if (std::abs(lookInput.x) <= kDeadZone) currentLookInput.x = 0;
    if (std::abs(lookInput.y) <= kDeadZone) currentLookInput.y = 0;
}

void CamController::onLateFrame() {
    if (!canLook) return;
    // This runs on each frame that gets past canLook, so a kill shake can go on only while canLook
    // is false.
    Shake->enabled = false;
    if (siguePlayer) object().setPosition(eyesPosition->position());

    if (device::isPcStore()) draging = false;
    if (device::isPcStore() || !device::isMobile() || InputManager::Instance->isGamepadActive) {
        lookByEvents();
    } else {
        lookByTouch();
    }
    watchForHypnosis();
    if (!device::isMobile()) draging = false;
}

void CamController::lookByEvents() {
    isGamepadActive = InputManager::Instance->isGamepadActive;
    const bool inverted = isGamepadActive ? invertYAxisGamepad : invertYAxisMouse;
    const Vec2 turn = currentLookInput * (isGamepadActive ? gamepadSensitivity : mouseSensitivity) * frameTime();
    rotationX += turn.x;
    // The clamp is applied to the stored pitch, not just to the view, so pushing past the limit
    // builds up nothing that must be undone: with the default limits, 59 plus 3 stays at 60.
    rotationY = std::clamp(rotationY - (inverted ? -turn.y : turn.y), minVerticalAngle, maxVerticalAngle);
    if (draging) return easeTowardDesired();
    camTransform->setRotation(euler(rotationY, rotationX, 0));
    player->setRotation(euler(0, rotationX, 0));
}

void CamController::lookByTouch() {
    easeTowardDesired();
    player->setRotation(euler(0, desiredX, 0));
}

void CamController::easeTowardDesired() {
    // Each frame covers a share of the angle that is left: at 0.02 s a frame the share is 20 *
    // 0.02 = 0.4, so the view slows as it nears the target.
    camTransform->setRotation(
        lerp(camTransform->rotation(), euler(desiredY, desiredX, 0), kTouchEaseRate * frameTime()));
}

void CamController::DoOrbit(Vec2 delta) {
    // Movement counts only between OnStartOrbit and OnFinishOrbit, or until onLateFrame clears the
    // flag.
    if (!draging) return;
    const Vec2 turn = delta * mouseSensitivity * frameTime();
    desiredX += turn.x;
    desiredY = std::clamp(desiredY - turn.y, -kTouchPitchLimit, kTouchPitchLimit);
}

void CamController::watchForHypnosis() {
    // The player is sent off only in mission 0, with the view narrowed below 25 degrees and
    // without the spray. The inhypno flag, set below, keeps the following frames from sending him
    // again.
    if (mision != 0 || miCam->fieldOfView >= kMazeFieldOfView || inhypno || CtrlPlayer->conSpray) return;
    GameGestor::Instance->TeleHypno();
    inhypno = true;
}

float CamController::CheckAngle(float value) {
    // 350 gives 170 and then -10; 90 gives -90 and then 90. Exactly 180 stays 180.
    const float shifted = value - 180;
    return shifted > 0 ? shifted - 180 : shifted + 180;
}

void CamController::UpdateCameraToCurrentRotation() {
    const Vec3 angles = object().angles();
    // Both pairs of angles are set, so the view doesn't jump whichever input turns it next.
    // Unfolded, a pitch of 350 would be clamped to the upper limit instead of being read as -10.
    rotationX = desiredX = CheckAngle(angles.y);
    rotationY = desiredY = CheckAngle(angles.x);
}

void CamController::LookAtPosition(Vec3 focalPoint) { camTransform->lookAt(focalPoint); }

void CamController::LookBoss(bool tiembla, bool miBoss) {
    // With this off, onLateFrame can't move the camera back to the eyes or turn it away from the
    // target.
    canLook = false;
    const Vec3 target = (miBoss ? Boss : Robot)->position();
    object().lookAt(target);
    // The body takes only the yaw, so he stays upright even when the target is above or below him.
    player->setRotation(euler(0, object().angles().y, 0));
    desiredX = desiredY = 0;
    if (!tiembla) return;
    object().get<Camera>()->fieldOfView = kKillFieldOfView;
    start(DemoraDos(target));
}

Routine CamController::DemoraDos(Vec3 target) {
    // The target is a position read once by LookBoss, so the camera aims at that spot even if the
    // enemy moves on. The shake starts after 1.1 s, and the field of view returns to normal after
    // 3.1 s.
    object().lookAt(target);
    co_await seconds(0.3f);
    object().lookAt(target);
    co_await seconds(0.3f);
    object().lookAt(target);
    co_await seconds(0.5f);
    startKillShake();
    co_await seconds(2);
    object().lookAt(target);
    object().get<Camera>()->fieldOfView = kNormalFieldOfView;
}

void CamController::LookHunter(bool /*tiembla*/, Ref<Object> /*boss*/, Ref<Object> posCam) {
    canLook = false;
    object().attachTo(posCam);
    // Zero local position and rotation put the camera exactly on posCam, and it then moves with it
    // as a child.
    object().setLocalPosition({});
    object().setLocalRotation({});
}

void CamController::FinSeqhunter() {
    canLook = true;
    object().setParent({});
}

void CamController::TiemBla() { start(DemoraDos()); }

Routine CamController::DemoraDos() {
    startKillShake();
    co_await seconds(2.6f);
    co_await seconds(0.3f);
    // This comes 2.9 s after the start, when a 2.2 s shake at the default decreaseFactor has run
    // out.
    object().setParent({});
    object().get<Camera>()->fieldOfView = kNormalFieldOfView;
}

void CamController::startKillShake() {
    Shake->enabled = true;
    Shake->shakeDuration = kKillShakeSeconds;
}

void CamController::ShakeME() {
    // The component must be enabled for its onFrame to count the shake down and give back the
    // look, which TriggerShake takes away at once.
    mShake->enabled = true;
    logInfo("🎥 Test de CameraShake activado!{}", trueOrFalse(object().get<CameraShake>()->enabled));
    mShake->TriggerShake(kBurnShakeSeconds, kBurnShakeAmount);
}

}  // namespace vant
