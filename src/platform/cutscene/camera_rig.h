#pragma once

#include <optional>

#include "platform/animation/staged.h"

namespace vant {

/// Makes the virtual camera on its object tremble. An amplitude of 1 is a nervous hand, 4 an explosion.
class CameraNoise : public Component {
public:
    float amplitudeGain = 0;
    float frequencyGain = 1;
};

/// A place that the camera rig can look from. Of those running, the highest priority is shown, then the latest enabled.
class VirtualCamera : public PlatformComponent {
public:
    int priority = 0;
    float fieldOfView = 60;
    /// When empty it looks along its own forward axis.
    Ref<Object> lookAt;

private:
    void onEnable() override;
};

/// While enabled, gives the camera on its object the view of the active virtual camera, blending when that changes.
/// When it lets go, the camera has its own pose and field of view again.
class CameraRig : public Staged {
public:
    CameraRig() : Staged(Phase::CameraRig) {}

    /// Between virtual cameras that take over by priority. A cutscene's shots bring their own.
    float blendSeconds = 1;

    /// Empty when there is none.
    Ref<VirtualCamera> activeCamera() const;
    bool isBlending() const { return blendTime_ < blendLength_; }

    /// Shows this camera whatever its priority, and even if it is disabled, until it is released.
    void cutTo(VirtualCamera& camera, float blend = 0);
    void release(const VirtualCamera& camera);

private:
    struct View {
        Vec3 position;
        Quat rotation;
        float fieldOfView = 60;
    };

    void onDisable() override { letGo(); }
    void advance(float seconds) override;

    View localView() const;
    void setLocalView(const View& view);
    void noteOutsideChanges();
    void beginBlend(float seconds);
    Quat tremble(const VirtualCamera& camera, float seconds);
    void letGo();

    Ref<VirtualCamera> forced_;
    std::optional<float> cutBlend_;
    Ref<VirtualCamera> shown_;
    View steady_;  ///< In the world, before noise.
    View blendFrom_;
    float blendLength_ = 0;
    float blendTime_ = 0;
    float noiseTime_ = 0;
    View own_;                     ///< Local: what the camera would have without the rig.
    std::optional<View> written_;  ///< Local: what the rig left last.
};

}  // namespace vant
