/*
 * Turns a camera, or the size of a screen, into the matrix and measures of a view. The camera's
 * constructor takes clip planes from worldToClip, and frames tests boxes against them.
 */
#include "platform/renderer/view.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/scene/object.h"

namespace vant::rendering {

View::View(const Camera& camera) : layers(camera.layers), perspective(!camera.orthographic) {
    const Mat4 projection = camera.projectionMatrix();
    worldToClip = projection * camera.viewMatrix();
    // A projection[1][1] of 1 gives 2 here, and for a perspective view heightAt then gives 10 at a
    // depth of 5.
    height_ = 2 / projection[1][1];
    const Object& object = camera.object();
    position = object.position();
    right = object.right();
    up = object.up();
    forward = object.forward();

    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        // Inside means -w <= x <= w in clip space, so each plane is positive inward. Only the sign
        // is used, so nothing is normalized.
        planes_[2 * axis] = rows[3] + rows[axis];
        planes_[2 * axis + 1] = rows[3] - rows[axis];
    }
}

View::View(Vec2 screenSize)
    : worldToClip(glm::orthoLH_NO(0.0f, screenSize.x, 0.0f, screenSize.y, -1.0f, 1.0f)), height_(screenSize.y) {}

bool View::frames(const Bounds& box) const {
    const Vec3 center = box.center();
    const Vec3 half = box.max - center;
    return std::ranges::all_of(planes_, [&](const Vec4& plane) {
        const Vec3 normal(plane);
        // Adding the box's reach along the normal lets it fail only when it is wholly behind one
        // plane.
        return dot(normal, center) + dot(glm::abs(normal), half) + plane.w >= 0;
    });
}

float View::heightAt(Vec3 point) const {
    return perspective ? height_ * std::abs(dot(point - position, forward)) : height_;
}

}  // namespace vant::rendering
