/*
 * Shakes the active virtual camera by raising its noise gains, then easing the amplitude back
 * within one routine. Explode starts the routine, which finds the noise through the main camera's
 * rig and gives up if a link is missing. The gains from before the shake sit in a component on the
 * noise's own object, so overlapping shakes share one record and one count.
 */
#include "puzzles/effects/ExplodeShake.h"

#include "platform/cutscene/camera_rig.h"
#include "platform/renderer/camera.h"
#include "puzzles/shared/over_seconds.h"

namespace vant {
namespace {

constexpr float kShakeFrequency = 2;

/// Kept beside a camera's noise: how many shakes are running, and the gains from before the first of them.
class CalmGains : public Component {
public:
    int runningShakes = 0;
    float amplitude = 0;
    float frequency = 0;
};

/// One shake's hold on the noise. The last to let go puts the gains back, also when its routine is cut short.
class ShakeHold {
public:
    explicit ShakeHold(CameraNoise& noise) : noise_(noise), calm_(noise.object().getOrAdd<CalmGains>()) {
        // Only the first shake records the gains. A second one starting halfway would otherwise
        // take the shaken values for the calm ones.
        if (calm_->runningShakes++ > 0) return;
        calm_->amplitude = noise.amplitudeGain;
        calm_->frequency = noise.frequencyGain;
    }
    ShakeHold(const ShakeHold&) = delete;
    ~ShakeHold() {
        // The decrement sits last in the test, so it runs only while both components exist. With
        // two shakes the count goes from 2 to 1 and returns, then from 1 to 0 and restores.
        if (!noise_ || !calm_ || --calm_->runningShakes > 0) return;
        noise_->amplitudeGain = calm_->amplitude;
        noise_->frequencyGain = calm_->frequency;
    }

    float calmAmplitude() const { return calm_->amplitude; }

private:
    Ref<CameraNoise> noise_;
    Ref<CalmGains> calm_;
};

}  // namespace

void ExplodeShake::Explode() {
    if (enableDebugLogs) logInfo("Looking for the active virtual camera");
    start(ExplodeShakeEffect());
}

Ref<CameraNoise> ExplodeShake::findNoise() const {
    const Ref<Camera> camera = mainCamera();
    const Ref<CameraRig> rig = camera ? camera->object().get<CameraRig>() : nullptr;
    if (!rig) {
        logError("The main camera has no camera rig");
        return {};
    }
    const Ref<VirtualCamera> active = rig->activeCamera();
    if (!active) {
        logError("The camera rig has no active virtual camera");
        return {};
    }
    if (enableDebugLogs) logInfo("Active virtual camera: {}", active->object().name);
    const Ref<CameraNoise> noise = active->object().get<CameraNoise>();
    if (!noise) {
        logError("The virtual camera {} has no CameraNoise", active->object().name);
        logInfo("Add a CameraNoise to it so that it can shake");
    }
    return noise;
}

Routine ExplodeShake::ExplodeShakeEffect() {
    const Ref<CameraNoise> noise = findNoise();
    if (!noise) co_return;
    if (enableDebugLogs) {
        logInfo("Amplitude gain: {}", noise->amplitudeGain);
        logInfo("Frequency gain: {}", noise->frequencyGain);
    }

    // Must come before the frequency is overwritten, or the shake's own frequency would be
    // recorded as the calm one.
    const ShakeHold hold(*noise);
    noise->frequencyGain = kShakeFrequency;
    if (enableDebugLogs)
        logInfo("🔥 Shake aplicado - Amplitude: {0}, Duration: {1}s", explosionIntensity, explosionDuration);
    co_await overSeconds(explosionDuration, [&](float share) {
        // With an intensity of 4 and a calm amplitude of 0, a share of 0.5 gives 2. The noise is
        // tested at each step because the wait spans many frames.
        if (noise) noise->amplitudeGain = lerp(explosionIntensity, hold.calmAmplitude(), share);
    });
    if (enableDebugLogs) logInfo("✅ Shake completado y restaurado");
}

}  // namespace vant
