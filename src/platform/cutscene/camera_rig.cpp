/*
 * Gives the camera on the rig's object the view of one virtual camera, blended in world space and
 * shaken by noise. Each advance picks the camera, takes note of what the game changed since the
 * last one, blends, writes the pose and reads it back in local space. That copy is how the rig
 * tells the game's changes from its own, and own_ collects them to be restored by letGo.
 */
#include "platform/cutscene/camera_rig.h"

#include "platform/animation/ease.h"
#include "platform/renderer.h"

namespace vant {
namespace {

constexpr float kSwayDegrees = 2.2f;  // At an amplitude of 1.
constexpr float kSwayRate = 0.9f;
constexpr float kJitterDegrees = 0.7f;
constexpr float kJitterRate = 9;

// Disabled cameras stay listed and destroyed ones linger until another is enabled, so readers must
// test both the reference and isRunning.
struct VirtualCameras : System {
    Refs<VirtualCamera> byEnabling;
};

}  // namespace

void VirtualCamera::onEnable() {
    Refs<VirtualCamera>& cameras = world().system<VirtualCameras>().byEnabling;
    // Taking out the old entry moves a camera that is enabled again to the back, where it wins
    // ties.
    std::erase_if(cameras, [this](const Ref<VirtualCamera>& camera) { return !camera || camera.get() == this; });
    cameras.emplace_back(this);
}

Ref<VirtualCamera> CameraRig::activeCamera() const {
    if (forced_) return forced_;
    Ref<VirtualCamera> best;
    for (const Ref<VirtualCamera>& camera : world().system<VirtualCameras>().byEnabling) {
        // With >= the later of two equals wins: priorities 5, 10, 10 give the third camera.
        if (camera && camera->isRunning() && (!best || camera->priority >= best->priority)) best = camera;
    }
    return best;
}

// Takes effect at the next advance. Setting cutBlend_ starts a new blend there even when the
// camera is the one already shown, as with successive shots.
void CameraRig::cutTo(VirtualCamera& camera, float blend) {
    forced_ = camera;
    cutBlend_ = blend;
}

void CameraRig::release(const VirtualCamera& camera) {
    // A late release by a previous owner must not drop the camera that has since been forced.
    if (forced_.get() != &camera) return;
    forced_ = nullptr;
    cutBlend_.reset();
}

CameraRig::View CameraRig::localView() const {
    View view{object().localPosition(), object().localRotation()};
    if (const Ref<Camera> camera = object().get<Camera>()) view.fieldOfView = camera->fieldOfView;
    return view;
}

void CameraRig::setLocalView(const View& view) {
    object().setLocalPosition(view.position);
    object().setLocalRotation(view.rotation);
    if (const Ref<Camera> camera = object().get<Camera>()) camera->fieldOfView = view.fieldOfView;
}

/// Whatever the game has given the camera since the rig last set it is what the camera gets back.
void CameraRig::noteOutsideChanges() {
    const View now = localView();
    // Position, rotation and field of view are compared separately, so a game that sets just one
    // of them does not turn the rig's values for the others into the camera's own.
    if (!written_ || now.position != written_->position) own_.position = now.position;
    if (!written_ || now.rotation != written_->rotation) own_.rotation = now.rotation;
    if (!written_ || now.fieldOfView != written_->fieldOfView) own_.fieldOfView = now.fieldOfView;
}

void CameraRig::letGo() {
    if (!written_) return;
    // Has to come before setLocalView, or changes made since the last advance would be
    // overwritten.
    noteOutsideChanges();
    setLocalView(own_);
    written_.reset();
    shown_ = nullptr;
    blendLength_ = 0;
}

void CameraRig::beginBlend(float seconds) {
    // Starts from steady_, without the noise, so a blend broken off halfway goes on from where it
    // was and no tremble is frozen into it.
    blendFrom_ = written_ ? steady_ : View{object().position(), object().rotation(), own_.fieldOfView};
    blendLength_ = seconds;
    blendTime_ = 0;
}

Quat CameraRig::tremble(const VirtualCamera& camera, float seconds) {
    const Ref<CameraNoise> noise = camera.object().get<CameraNoise>();
    if (!noise || !noise->enabled || noise->amplitudeGain == 0) return {};
    // Summed up rather than multiplied out, so a change of frequencyGain alters the pace without a
    // jump.
    noiseTime_ += seconds * noise->frequencyGain;
    Vec3 angles;
    for (int axis = 0; axis < 3; ++axis) {
        // The second coordinate differs by axis and rate, which keeps the six waves from moving in
        // step.
        const auto wave = [&](float rate) { return 2 * smoothNoise(noiseTime_ * rate, 7.3f * float(axis) + rate) - 1; };
        angles[axis] = kSwayDegrees * wave(kSwayRate) + kJitterDegrees * wave(kJitterRate);
    }
    return euler(angles * noise->amplitudeGain);
}

void CameraRig::advance(float seconds) {
    const Ref<VirtualCamera> camera = activeCamera();
    if (!camera) return letGo();
    noteOutsideChanges();
    // On first taking over, written_ is empty and the length is 0, so the view jumps at once
    // unless cutTo asked for a blend.
    if (cutBlend_ || camera != shown_) beginBlend(cutBlend_.value_or(written_ ? blendSeconds : 0));
    cutBlend_.reset();
    shown_ = camera;

    Object& holder = camera->object();
    if (camera->lookAt) holder.lookAt(camera->lookAt->position());
    blendTime_ += seconds;
    // The start is fixed while the target is read anew, so a moving camera is followed during the
    // blend. With length 0 isBlending is false, which also avoids dividing by it.
    const float weight = isBlending() ? eased(Ease::InOut, blendTime_ / blendLength_) : 1;
    steady_ = {lerp(blendFrom_.position, holder.position(), weight),
               slerp(blendFrom_.rotation, holder.rotation(), weight),
               lerp(blendFrom_.fieldOfView, camera->fieldOfView, weight)};

    object().setPose({steady_.position, steady_.rotation * tremble(*camera, seconds)});
    if (const Ref<Camera> lens = object().get<Camera>()) lens->fieldOfView = steady_.fieldOfView;
    // Read back rather than copied from steady_, because it must match a later localView exactly.
    written_ = localView();
}

}  // namespace vant
