/*
 * Reports to the physics system when a collider is enabled, disabled, destroyed, moved or given a
 * new shape or role. Changes of shape, place and role end in onMoved(), which notes them only
 * while the collider runs. body() and bounds() answer for a stopped collider too, by rules of
 * their own.
 */
#include "platform/physics/collider.h"

#include <utility>

#include "platform/physics/character_controller.h"
#include "platform/physics/collision.h"
#include "platform/physics/internal/physics_system.h"
#include "platform/scene.h"

namespace vant {

Collider::Collider(Vec3 center) : state_(std::make_unique<ColliderState>(*this)), center_(center) {}

Collider::~Collider() = default;

void Collider::onEnable() {
    // Asked here because a dynamic_cast in the constructor would not yet see the derived class.
    state_->isController = dynamic_cast<CharacterController*>(this) != nullptr;
    physicsSystem().add(*state_);
}

void Collider::onDisable() { physicsSystem().remove(*state_); }

void Collider::onDestroy() { physicsSystem().endContacts(*state_); }

void Collider::onMoved() {
    if (isRunning()) physicsSystem().noteChanged(*state_);
}

void Collider::onLayerChanged() { noteNewRole(); }

void Collider::onReparented() { noteNewRole(); }

void Collider::noteNewRole() {
    state_->awaitsBodySearch = true;
    onMoved();
}

void Collider::reshape() {
    state_->shape = {};
    onMoved();
}

void Collider::setTrigger(bool trigger) {
    // Setting the same value again starts no new search for the body.
    if (std::exchange(trigger_, trigger) != trigger) noteNewRole();
}

void Collider::setCenter(Vec3 center) {
    if (std::exchange(center_, center) != center) onMoved();
}

Ref<Body> Collider::body() const {
    for (Ref<Object> holder = object(); holder; holder = holder->parent()) {
        const Ref<Body> body = holder->get<Body>();
        // A running collider takes only a running body; a stopped one settles for a body that is
        // enabled.
        if (body && body->enabled && (body->isRunning() || !isRunning())) return body;
    }
    return {};
}

Bounds Collider::bounds() const {
    if (isRunning()) {
        physicsSystem().colliders();
    } else {
        PhysicsSystem::measure(*state_);
    }
    return state_->bounds;
}

Object& Collision::otherObject() const {
    // One who walks moves by himself, even standing on something that carries him.
    if (dynamic_cast<const CharacterController*>(&other)) return other.object();
    const Ref<Body> body = other.body();
    return body ? body->object() : other.object();
}

}  // namespace vant
