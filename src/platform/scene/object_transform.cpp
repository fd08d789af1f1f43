/*
 * Keeps an object's world matrix and rotation as a cache over its local position, rotation and
 * scale. The local setters store a value and call markMoved, which flags the object and those
 * below it as stale. The getters go through updateWorldPose, which recomputes on demand and brings
 * the parent up to date first. The world-space setters convert into the parent's space and then
 * use the local ones.
 */
#include "platform/scene/object.h"

namespace vant {

void Object::markMoved() {
    // A stale pose implies stale poses below it, and their watchers have been told already.
    if (poseIsStale_) return;
    // Set before the watchers run, so that one asking for this object's pose in onMoved gets a
    // fresh one.
    poseIsStale_ = true;
    for (const auto& component : components_) {
        if (PlatformComponent* watcher = component->asAwakePlatformComponent()) watcher->onMoved();
    }
    for (Object* child : children_) child->markMoved();
}

void Object::updateWorldPose() const {
    if (!poseIsStale_) return;
    matrix_ = composeMatrix(localPosition_, localRotation_, localScale_);
    rotation_ = localRotation_;
    if (parent_) {
        // The call to matrix() also refreshes the parent's rotation_, so the next line may read
        // that field directly.
        matrix_ = parent_->matrix() * matrix_;
        rotation_ = parent_->rotation_ * rotation_;
    }
    poseIsStale_ = false;
    // Counts recomputations, not moves: three setter calls between two reads raise it by one.
    ++poseVersion_;
}

const Mat4& Object::matrix() const {
    updateWorldPose();
    return matrix_;
}

Quat Object::rotation() const {
    updateWorldPose();
    return rotation_;
}

uint32_t Object::poseVersion() const {
    updateWorldPose();
    return poseVersion_;
}

Vec3 Object::scale() const {
    const Mat4& world = matrix();
    const glm::mat3 axes = glm::mat3_cast(rotation_);
    if (!parent_) return localScale_;
    // Measures each world column along its rotated axis. A child scaled by 3 under a parent scaled
    // by 2, neither turned, gives 6.
    return {dot(axes[0], Vec3(world[0])), dot(axes[1], Vec3(world[1])), dot(axes[2], Vec3(world[2]))};
}

void Object::setLocalPosition(Vec3 position) {
    if (position == localPosition_) return;
    localPosition_ = position;
    markMoved();
}

void Object::setLocalRotation(Quat rotation) {
    if (rotation == localRotation_) return;
    const Quat unit = glm::normalize(rotation);
    // Normalising can turn a longer form of the current rotation into an equal one, which needs no
    // marking.
    if (unit == localRotation_) return;
    localRotation_ = unit;
    markMoved();
}

void Object::setLocalScale(Vec3 scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    markMoved();
}

void Object::setPosition(Vec3 position) { setLocalPosition(parent_ ? parent_->pointToLocal(position) : position); }

void Object::setRotation(Quat rotation) {
    setLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void Object::setPose(const Pose& pose) {
    setPosition(pose.position);
    setRotation(pose.rotation);
}

void Object::rotateAround(Vec3 point, Vec3 axis, float angle) {
    const Quat turn = rotationAbout(axis, angle);
    // Both values are worked out from the old pose before setPose changes anything.
    setPose({point + turn * (position() - point), turn * rotation()});
}

void Object::lookAt(Vec3 point, Vec3 worldUp) {
    const Vec3 direction = normalized(point - position());
    if (direction != Vec3(0)) setRotation(lookRotation(direction, worldUp));
}

Vec3 Object::pointToLocal(Vec3 worldPoint) const {
    const glm::mat3 axes(matrix());
    // An object scaled to nothing has no inside to measure in.
    if (glm::determinant(axes) == 0) return Vec3(0);
    return inverse(axes) * (worldPoint - position());
}

}  // namespace vant
