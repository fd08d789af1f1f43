/*
 * Turns a camera's placement and lens settings into matrices, converts points between world,
 * viewport and screen, and keeps the camera on the stage while it is enabled. The conversions turn
 * points into the camera's own axes and scale them by the size of the view at their distance.
 * Viewport x and y run from 0 to 1 across the view, and z stays the distance along the camera's
 * forward axis.
 */
#include "platform/renderer/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/device.h"
#include "platform/renderer/gl/frame_painter.h"
#include "platform/renderer/stage.h"
#include "platform/renderer/view.h"
#include "platform/scene/object.h"

namespace vant {
namespace {

using rendering::stage;

constexpr float kNarrowestView = 0.01f;
constexpr float kWidestView = 179;
/// A point nearer than this to the camera's own plane would project to infinity.
constexpr float kLeastDistance = 1e-5f;

/// The width and height of the view, in metres, at that distance.
Vec2 spanAt(const Camera& camera, float distance) {
    // At 90 degrees and an aspect of 1 both elements are 1, so the view spans 2 metres at a
    // distance of 1 and 10 at 5. An orthographic view spans the same at any distance.
    const Mat4 projection = camera.projectionMatrix();
    return Vec2(2 / projection[0][0], 2 / projection[1][1]) * (camera.orthographic ? 1 : distance);
}

}  // namespace

// At least one pixel each way, so that aspect() never divides by a screen height of 0.
Vec2 Camera::pixelSize() const { return target ? target->size() : glm::max(device::screenSize(), 1.0f); }

float Camera::aspect() const {
    const Vec2 size = pixelSize();
    return size.x / size.y;
}

Mat4 Camera::viewMatrix() const {
    const Quat back = glm::conjugate(object().rotation());
    return composeMatrix(back * -object().position(), back, Vec3(1));
}

Mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        const Vec2 half = Vec2(aspect(), 1) * orthographicSize;
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    }
    // At 0 or 180 degrees the projection would have no finite scale.
    const float angle = radians(std::clamp(fieldOfView, kNarrowestView, kWidestView));
    return glm::perspectiveLH_NO(angle, aspect(), nearClip, farClip);
}

Vec3 Camera::worldToViewport(Vec3 point) const {
    const Vec3 local = object().directionToLocal(point - object().position());
    // A point behind the camera keeps its negative distance, which mirrors x and y; the z returned
    // tells the caller so.
    const float distance = std::abs(local.z) < kLeastDistance ? kLeastDistance : local.z;
    return {Vec2(local) / spanAt(*this, distance) + 0.5f, local.z};
}

Vec3 Camera::worldToScreen(Vec3 point) const { return worldToViewport(point) * Vec3(pixelSize(), 1); }

Vec3 Camera::viewportToWorld(Vec3 point) const {
    const Vec3 local((Vec2(point) - 0.5f) * spanAt(*this, point.z), point.z);
    return object().position() + object().directionToWorld(local);
}

Vec3 Camera::screenToWorld(Vec3 point) const { return viewportToWorld(screenToViewport(point)); }

Vec3 Camera::screenToViewport(Vec3 point) const { return point / Vec3(pixelSize(), 1); }

Ray Camera::rayThroughViewport(Vec2 point) const {
    const Vec3 local = orthographic ? kForward : normalized(Vec3((point - 0.5f) * spanAt(*this, 1), 1));
    return {viewportToWorld({point, nearClip}), object().directionToWorld(local)};
}

Ray Camera::rayThroughScreen(Vec2 point) const { return rayThroughViewport(point / pixelSize()); }

bool Camera::frames(const Bounds& box) const { return rendering::View(*this).frames(box); }

void Camera::renderNow() {
    if (target && stage().painter) stage().painter->drawIntoTarget(*this);
}

void Camera::onEnable() { stage().cameras.push_back(this); }

void Camera::onDisable() { std::erase(stage().cameras, this); }

Ref<Camera> mainCamera() {
    const std::vector<Camera*>& cameras = stage().cameras;
    const auto found = std::ranges::find_if(cameras, &Camera::isMain);
    return found == cameras.end() ? nullptr : *found;
}

Refs<Camera> runningCameras() {
    Refs<Camera> cameras(stage().cameras.begin(), stage().cameras.end());
    // Cameras of equal depth keep their order on the stage, where onEnable adds each at the end.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

}  // namespace vant
