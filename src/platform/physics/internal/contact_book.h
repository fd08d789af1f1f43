#pragma once

#include <compare>
#include <map>

#include "platform/physics/internal/states.h"

namespace vant {

struct TouchKey {
    uint64_t first;
    uint64_t second;
    bool isTrigger;

    auto operator<=>(const TouchKey&) const = default;
};

/// Two colliders that touch or overlap, as the first of them sees it.
struct Touch {
    Ref<Collider> first;
    Ref<Collider> second;
    Vec3 point;
    Vec3 normal;
    Vec3 relativeVelocity;
};

using Touches = std::map<TouchKey, Touch>;

TouchKey keyOf(const ColliderState& a, const ColliderState& b);
/// Does nothing if the pair is there already. The vectors are as `a` sees them.
void addTouch(Touches& touches, ColliderState& a, ColliderState& b, Vec3 point, Vec3 normal, Vec3 relativeVelocity);
/// False once either collider has been switched off, even if it is on again.
bool isCurrent(const TouchKey& key, const Touch& touch);

/// Remembers which contacts have been announced, and tells components when they begin, last and end.
class ContactBook {
public:
    void report(const Touches& touches);
    /// Ends the contacts of a collider that is about to be freed.
    void closeAll(const ColliderState& collider);

private:
    enum class Moment { Enter, Stay, Exit };

    struct Contact {
        Touch touch;
        /// Whoever heard of its beginning hears of its end, even if a collider has left its body by then.
        Ref<Object> firstBodyObject;
        Ref<Object> secondBodyObject;
    };

    template <class Test>
    void closeIf(Test isOver);
    static void announce(const TouchKey& key, const Contact& contact, Moment moment);

    std::map<TouchKey, Contact> open_;
};

}  // namespace vant
