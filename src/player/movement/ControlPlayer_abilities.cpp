/*
 * Runs the eye, the hypnosis, the spray, the barrel and the robot-vacuum mode on top of the
 * walking code. The eye is a set of timers stepped by updateEye: invisible, then recharging, then
 * ready. Hypnosis and spray are routines that change the field of view, the mouse sensitivity and
 * m_WalkSpeedStanding over time. The slowing effects restore the speed from basicSpeedStaing, so
 * that field must hold the normal speed.
 */
#include "player/movement/ControlPlayer.h"

#include "common/layers.h"
#include "common/preference_keys.h"
#include "common/tags.h"
#include "flow/game/GameGestor.h"
#include "platform/audio.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "platform/renderer.h"
#include "platform/ui.h"
#include "player/camera/CamController.h"
#include "player/ui/UIEffects.h"

namespace vant {
namespace {

constexpr float kInvisibleSeconds = 30;
constexpr float kRechargeSeconds = 222;

constexpr float kHypnotisedFieldOfView = 20;
constexpr float kHypnotisedSensitivity = 3;
constexpr float kHypnotisedDarkness = 0.2f;
constexpr float kNarrowingSeconds = 100;
constexpr float kReleaseSeconds = 5;

constexpr float kVacuumSpeed = 3.5f;

}  // namespace

void ControlPlayer::UsaOjo() {
    if (eyeUsed || eyeInRecovery || eyeInRecharge) return logInfo("Ojo no disponible");
    logInfo("🔍 Usando ojo - Invisible por 30 segundos");
    ojoVisto->setFillAmount(0);
    eyeUsed = true;
    object().tag = tags::Untagged;
    object().setLayer(layers::Default);
    StartEyeRecovery();
}

void ControlPlayer::StartEyeRecovery() {
    eyeInRecovery = true;
    eyeRecoveryTimer = kInvisibleSeconds;
    logInfo("🔄 Iniciando recuperación de 30 segundos");
}

void ControlPlayer::updateEye() {
    if (eyeInRecovery) countDownInvisibility();
    if (eyeInRecharge) countDownRecharge();
    // A hiding place, a cutscene or a catch may hide him too, and gives him back to the enemies when it lets go.
    if (eyeRevealDue && !playerFrozen && !playerDocked) revealAfterEye();
}

void ControlPlayer::revealAfterEye() {
    eyeRevealDue = false;
    object().tag = tags::Player;
    // The layer is changed back only if it is still the one UsaOjo set, so a different layer given
    // meanwhile is kept.
    if (object().layer() == layers::Default) object().setLayer(layers::Player);
}

void ControlPlayer::countDownInvisibility() {
    const float wholeSecondsBefore = std::floor(eyeRecoveryTimer);
    eyeRecoveryTimer -= frameTime();
    // Clamped because the last frame can take the timer below zero. With 22.5 s left the icon is a
    // quarter full.
    ojoVisto->setFillAmount(clamp01((kInvisibleSeconds - eyeRecoveryTimer) / kInvisibleSeconds));
    showEyeCountdown(eyeRecoveryTimer);
    // Ticks when a whole second is crossed: going from 12.01 to 11.99 changes the floor from 12 to
    // 11.
    if (m_AudioSource && std::floor(eyeRecoveryTimer) != wholeSecondsBefore) m_AudioSource->play();
    if (eyeRecoveryTimer > 0) return;

    ojoVisto->color = colors::red;
    CamController::instance->miCam->fieldOfView = CamController::kNormalFieldOfView;
    eyeRevealDue = true;
    StartEyeRecharge();
}

void ControlPlayer::StartEyeRecharge() {
    eyeInRecovery = false;
    eyeInRecharge = true;
    eyeRechargeTimer = kRechargeSeconds;
    logInfo("🔄 Iniciando recarga de 300 segundos");
}

void ControlPlayer::countDownRecharge() {
    eyeRechargeTimer -= frameTime();
    showEyeCountdown(eyeRechargeTimer);
    if (eyeRechargeTimer > 0) return;
    ojoVisto->color = colors::white;
    // Has to come after showEyeCountdown, which would otherwise write a number over the ready
    // text.
    ActivaOjo();
    eyeInRecharge = false;
}

void ControlPlayer::showEyeCountdown(float timer) {
    // Rounds up, so 0.2 s still reads 1. A small overshoot on the last frame, such as -0.02, reads
    // 0; values of -1 or less leave the text alone.
    if (const int shown = int(std::ceil(timer)); shown >= 0) tempOjo->text = std::to_string(shown);
}

void ControlPlayer::ActivaOjo() {
    BtnHide->setActive(true);
    ojoVisto->setFillAmount(1);
    eyeUsed = false;
    tempOjo->text = translate("Ready");
}

// Atrapando and Saliendo both steer the same field of view, so the opposite sequence is stopped
// before the new one starts.
void ControlPlayer::SacaEspiral(bool mhipnotizado) {
    hipnotizado = mhipnotizado;
    if (hipnotizado) {
        stopRoutines("Saliendo");
        start("Atrapando", Atrapando());
    } else {
        stopRoutines("Atrapando");
        start("Saliendo", Saliendo());
    }
}

void ControlPlayer::MuertoNoSpirales() {
    hipnotizado = false;
    stopAllRoutines();
    // The sequences that would have cleared these have just been stopped.
    if (suenaHipno) {
        CamController::instance->mouseSensitivity = prefs::getFloat(prefKeys::looksensitivity);
        audio::stop(latidos);
    }
    // Left set, it would make Paralizando return at once from then on.
    conSpray = false;
    suenaHipno = false;
}

Routine ControlPlayer::Atrapando() {
    if (!suenaHipno && hipnotizado) {
        suenaHipno = true;
        audio::play(latidos);
    }
    fadeOverlayTo(kHypnotisedDarkness, 1.8f);
    for (float elapsed = 0; elapsed < kNarrowingSeconds;) {
        // Lerps from the current value with a growing factor, so the view narrows far sooner than
        // in 100 s: at 50 frames a second about 98% of the way is done after 4 s. From then on the
        // loop mainly keeps BajoSprayAtaque applied each frame.
        m_Camera->fieldOfView = lerp(m_Camera->fieldOfView, kHypnotisedFieldOfView, elapsed / kNarrowingSeconds);
        elapsed += frameTime();
        BajoSprayAtaque();
        co_await nextFrame();
    }
}

void ControlPlayer::BajoSprayAtaque() {
    CamController::instance->mouseSensitivity = kHypnotisedSensitivity;
    m_WalkSpeedStanding = m_WalkHypno;
    // On the way into the maze the screen carries the maze's own text.
    if (CamController::instance->inhypno && playerFrozen) return;
    // Clearing the hint line empties the day text too, so it comes first.
    GameGestor::Instance->LimpiaPistas();
    GameGestor::Instance->diaEmpezado->text = translate("Hipnosis");
}

Routine ControlPlayer::Saliendo() {
    m_WalkSpeedStanding = basicSpeedStaing;
    suenaHipno = false;
    CamController::instance->mouseSensitivity = prefs::getFloat(prefKeys::looksensitivity);
    audio::stop(latidos);
    // Only the hypnosis banner is cleared, so other text put there meanwhile stays.
    if (std::string& banner = GameGestor::Instance->diaEmpezado->text; banner == translate("Hipnosis")) banner.clear();
    fadeOverlayTo(0, 0.5f);
    for (float elapsed = 0; elapsed < kReleaseSeconds;) {
        m_Camera->fieldOfView =
            lerp(m_Camera->fieldOfView, CamController::kNormalFieldOfView, elapsed / kReleaseSeconds);
        elapsed += frameTime();
        co_await nextFrame();
    }
    fadeOverlayTo(0, 0.5f);
}

void ControlPlayer::Paralizando() {
    if (conSpray) return;
    conSpray = true;
    SacaEspiral(true);
    start(DetenSpray());
}

// At 2 s the narrowing stops and the release begins, at 3 s speed and view are forced to normal,
// and at 5 s conSpray lets the next spray work. Atrapando must be stopped before the release,
// since it sets the slow speed again every frame.
Routine ControlPlayer::DetenSpray() {
    GameGestor::Instance->diaEmpezado->text = translate("sprayAturde");
    co_await seconds(2);
    stopRoutines("Atrapando");
    start(Saliendo());
    co_await seconds(1);
    m_WalkSpeedStanding = basicSpeedStaing;
    m_Camera->fieldOfView = CamController::kNormalFieldOfView;
    fadeOverlayTo(0, 0.3f);
    co_await seconds(2);
    conSpray = false;
}

void ControlPlayer::fadeOverlayTo(float alpha, float duration) {
    StartLive->DoCustomFade(StartLive->canvasGroup->alpha, alpha, duration);
}

void ControlPlayer::CargandoBarril() {
    m_WalkSpeedStanding = m_WalkHypno;
    GameGestor::Instance->SacaTexto("Santa/puzportal3");
}

void ControlPlayer::TiradoBarril() {
    logInfo("barril tirado{}", basicSpeedStaing);
    m_WalkSpeedStanding = basicSpeedStaing;
}

// As a vacuum he stays crouched, since ToggleCrouch refuses to stand him up, so it is the
// crouching walk speed that is raised to 3.5. Going back relies on oldWalkCrouh, which is 0 until
// onFirstFrame fills it.
void ControlPlayer::SoyRoomba(bool estado) {
    soyRoomba = estado;
    sentarse->enabled = !estado;
    if (imgBotonSentado) imgBotonSentado->enabled = !estado;
    if (estado) {
        m_WalkSpeedCrouching = kVacuumSpeed;
        setCrouching(true);
        easeIntoCrouchPose();
        misPies->setLocalPosition(feetPositionCrouching);
    } else {
        m_WalkSpeedCrouching = oldWalkCrouh;
        setStepOffset(kStandingStepOffset);
        misOjos->setLocalPosition(eyePositionStanding);
        misPies->setLocalPosition(feetPositionStanding);
        easeHeightToward(standingHeight);
        Sentarse();
    }
}

}  // namespace vant
