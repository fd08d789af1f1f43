/*
 * Turns the touches found in a step into enter, stay and exit calls on components. report closes
 * the open contacts that are missing from the new touches, then opens or continues the rest. Pairs
 * are stored with the lower id first, so a pair has the same key in every step. Each collider's
 * openContacts counts its entries in open_ and has to change along with them, as closeAll relies
 * on it. Hooks run in the middle of this work and can change colliders, which is why touches are
 * checked again just before use.
 */
#include "platform/physics/internal/contact_book.h"

#include "platform/physics/collision.h"
#include "platform/physics/internal/physics_system.h"

namespace vant {
namespace {

ColliderState& stateOf(const Ref<Collider>& collider) { return PhysicsSystem::stateOf(*collider); }

Ref<Object> bodyObjectOf(const Ref<Collider>& collider) {
    const ColliderState& state = stateOf(collider);
    return state.body && !state.isController ? &state.body->body.object() : nullptr;
}

/// What lies still on the scenery has nothing new to tell.
bool isAtRest(const Touch& touch) {
    // One resting side is enough, whichever comes first, but a character controller on the other
    // side keeps the stay calls coming.
    const auto lies = [](const ColliderState& a, const ColliderState& b) {
        return a.movesFreely() && a.body->body.isResting() && !b.isController;
    };
    return lies(stateOf(touch.first), stateOf(touch.second)) || lies(stateOf(touch.second), stateOf(touch.first));
}

}  // namespace

TouchKey keyOf(const ColliderState& a, const ColliderState& b) {
    // Whether it is a trigger is part of the key, so a collider that turns from solid to trigger
    // ends one contact and begins another.
    return {std::min(a.id, b.id), std::max(a.id, b.id), !a.isSolid() || !b.isSolid()};
}

void addTouch(Touches& touches, ColliderState& a, ColliderState& b, Vec3 point, Vec3 normal, Vec3 relativeVelocity) {
    // Normal and velocity are as the first collider sees them, so they flip when the pair is
    // swapped: ids 7 and 3 are stored as 3 and 7 with both negated.
    if (a.id > b.id) return addTouch(touches, b, a, point, -normal, -relativeVelocity);
    // When a pair is added again, its first touch is kept.
    touches.try_emplace(keyOf(a, b), Touch{a.collider, b.collider, point, normal, relativeVelocity});
}

bool isCurrent(const TouchKey& key, const Touch& touch) {
    // Both refs are tested before stateOf follows them. A collider whose id no longer matches the
    // key counts as gone.
    return touch.first && touch.second && stateOf(touch.first).id == key.first &&
           stateOf(touch.second).id == key.second;
}

template <class Test>
void ContactBook::closeIf(Test isOver) {
    for (auto entry = open_.begin(); entry != open_.end();) {
        if (!isOver(entry->first, entry->second.touch)) {
            ++entry;
            continue;
        }
        // Taken out before the hooks run, so that a hook leading back to closeAll does not find
        // this contact and announce its exit twice.
        const auto closed = open_.extract(entry++);
        --stateOf(closed.mapped().touch.first).openContacts;
        --stateOf(closed.mapped().touch.second).openContacts;
        announce(closed.key(), closed.mapped(), Moment::Exit);
    }
}

void ContactBook::report(const Touches& touches) {
    // Closing first means that a pair whose key has changed gets its exit before its new enter.
    closeIf([&](const TouchKey& key, const Touch& touch) { return !touches.contains(key) || !isCurrent(key, touch); });
    for (const auto& [key, touch] : touches) {
        // An earlier contact's hook may have put an end to this one.
        if (!isCurrent(key, touch) || touch.first->isBeingDestroyed() || touch.second->isBeingDestroyed()) continue;
        const auto [entry, isNew] = open_.try_emplace(key);
        Contact& contact = entry->second;
        // Refreshed in each step, so stay tells the present point and normal, and exit the last
        // ones known.
        contact.touch = touch;
        if (isNew) {
            // Kept from the enter, so that the exit goes to the same object even if the collider
            // has a different body by then.
            contact.firstBodyObject = bodyObjectOf(touch.first);
            contact.secondBodyObject = bodyObjectOf(touch.second);
            // Counted before the hooks run, or a closeAll called from one would see zero and
            // return early.
            ++stateOf(touch.first).openContacts;
            ++stateOf(touch.second).openContacts;
            announce(key, contact, Moment::Enter);
        } else if (key.isTrigger || !isAtRest(touch)) {
            announce(key, contact, Moment::Stay);
        }
    }
}

void ContactBook::closeAll(const ColliderState& state) {
    if (state.openContacts == 0) return;
    const Ref<Collider> collider = state.collider;
    closeIf([&](const TouchKey&, const Touch& touch) { return touch.first == collider || touch.second == collider; });
}

void ContactBook::announce(const TouchKey& key, const Contact& contact, Moment moment) {
    // Both tables are indexed by the value of Moment, so their order has to follow its
    // enumerators.
    static constexpr std::array kTriggerHooks{&Component::onTriggerEnter, &Component::onTriggerStay,
                                              &Component::onTriggerExit};
    static constexpr std::array kCollisionHooks{&Component::onCollisionEnter, &Component::onCollisionStay,
                                                &Component::onCollisionExit};
    const auto tell = [&](const Collision& collision, const Ref<Object>& bodyObject) {
        const auto deliver = [&](Component& component) {
            if (key.isTrigger) return (component.*kTriggerHooks[size_t(moment)])(collision.other);
            (component.*kCollisionHooks[size_t(moment)])(collision);
        };
        Object& object = collision.own.object();
        object.broadcast(deliver);
        // A collider on the body's own object has been told already, and would otherwise hear
        // everything twice.
        if (bodyObject && bodyObject.get() != &object) bodyObject->broadcast(deliver);
    };
    const Touch& touch = contact.touch;
    // The stored normal points from the second collider to the first, so the first gets it as it
    // is and the second gets it negated.
    tell({*touch.second, *touch.first, touch.point, touch.normal, touch.relativeVelocity}, contact.firstBodyObject);
    tell({*touch.first, *touch.second, touch.point, -touch.normal, -touch.relativeVelocity}, contact.secondBodyObject);
}

}  // namespace vant
