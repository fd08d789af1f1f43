/*
 * Moves objects along splines over time, with at most one trip per object. moveAlong stores a trip
 * in the object's Tween component, whose turn each frame adds the time, places the object and at
 * the end drops the trip and calls back. The other tween functions reach that same trip to query,
 * pause or clear it.
 */
#include "platform/tween.h"

#include "platform/animation/staged.h"

namespace vant {
namespace {

/// Carries its object along a line. It is added with the object's first tween and serves all later ones.
class Tween : public Staged {
public:
    struct Trip {
        Spline line;
        float seconds;
        Ease ease;
        std::function<void()> arrived;
        float elapsed = 0;
        bool paused = false;
    };

    Tween() : Staged(Phase::Tweens) {}

    std::optional<Trip> trip;

private:
    void onDisable() override { trip.reset(); }

    void advance(float seconds) override {
        if (!trip || trip->paused || seconds <= 0) return;
        trip->elapsed += seconds;
        // A trip of zero seconds arrives on its first turn with time in it, so the division below
        // is never by zero.
        const bool hasArrived = trip->elapsed >= trip->seconds;
        object().setPosition(trip->line.at(hasArrived ? 1 : eased(trip->ease, trip->elapsed / trip->seconds)));
        if (!hasArrived) return;
        const std::function<void()> arrived = std::move(trip->arrived);
        // Cleared before the call, because the callback may start the next trip on this object,
        // which a later reset would wipe out.
        trip.reset();
        if (arrived) arrived();
    }
};

Tween::Trip* tripOf(const Object& object) {
    const Ref<Tween> tween = object.get<Tween>();
    return tween && tween->trip ? &*tween->trip : nullptr;
}

}  // namespace

std::vector<Vec3> findTweenPath(std::string_view pathName) {
    for (const Ref<TweenPath>& path : findComponents<TweenPath>(Search::IncludingInactive)) {
        if (path->pathName == pathName) return path->nodes;
    }
    logError("There is no tween path '{}'", pathName);
    return {};
}

void moveAlong(Object& object, std::vector<Vec3> nodes, float seconds, Ease ease, std::function<void()> arrived) {
    if (nodes.size() < 2) nodes.insert(nodes.begin(), object.position());
    // A trip still under way is replaced, and its callback is never called.
    object.getOrAdd<Tween>().trip = Tween::Trip{Spline(nodes), seconds, ease, std::move(arrived)};
}

bool isTweening(const Object& object) { return tripOf(object) != nullptr; }

void pauseTweens(const Object& object) {
    if (Tween::Trip* trip = tripOf(object)) trip->paused = true;
}

void resumeTweens(const Object& object) {
    if (Tween::Trip* trip = tripOf(object)) trip->paused = false;
}

void stopTweens(const Object& object) {
    if (const Ref<Tween> tween = object.get<Tween>()) tween->trip.reset();
}

void stopAllTweens() {
    for (const Ref<Tween>& tween : findComponents<Tween>(Search::IncludingInactive)) tween->trip.reset();
}

}  // namespace vant
