/*
 * Keeps the player away from the boss by comparing walking distances on the navigation mesh.
 * dodgeTheBoss loops while isThreatened holds and on each pass asks stepToSafety for a new point,
 * because the boss moves meanwhile; it then uses the eye, runs there or stands still. waitWarily
 * repeats its checks until its condition holds or the player is caught. Only isThreatened tests
 * whether there is a boss; the other functions that read him need one to exist.
 */
#include "playthrough/wary_playthrough.h"

#include "common/layers.h"
#include "enemies/director/GestorIA.h"
#include "enemies/machine/StateController.h"
#include "flow/game/GameGestor.h"
#include "platform/level.h"
#include "platform/navigation.h"
#include "platform/navigation/nav_agent.h"
#include "player/movement/ControlPlayer.h"

namespace vant {
namespace {

constexpr float kEyeDistance = 3.2f;
/// How far he runs before he looks at the boss again.
constexpr float kDash = 6;

StateController& boss() { return *GestorIA::Instance->Boss; }
Vec3 bossPlace() { return boss().object().position(); }

// An incomplete path counts as infinitely long, so a place that cannot be reached never looks
// near.
float walkingDistance(Vec3 from, Vec3 to) {
    const NavPath path = findPath(from, to);
    return path.status == PathStatus::Complete ? path.length() : kInfinity;
}

// With legs of 4 and 6 and a way of 7, the first leg leaves 3, which is halfway along the second.
// Past the end it gives the last corner, so the path needs at least one.
Vec3 pointAlong(const NavPath& path, float way) {
    for (size_t i = 1; i < path.corners.size(); ++i) {
        const float leg = distance(path.corners[i - 1], path.corners[i]);
        if (way < leg) return lerp(path.corners[i - 1], path.corners[i], way / leg);
        way -= leg;
    }
    return path.corners.back();
}

std::vector<Marker> markersOf(const std::vector<std::string>& families) {
    std::vector<Marker> all;
    for (const std::string& family : families) {
        std::ranges::copy(findComponent<Level>()->markers(family), std::back_inserter(all));
    }
    return all;
}

}  // namespace

bool WaryPlaythrough::isThreatened() const {
    const GameGestor& game = *GameGestor::Instance;
    return hasControl() && game.elPlayer->layer() == layers::Player && GestorIA::Instance->Boss &&
           boss().currentState == boss().StChase && walkingDistance(bossPlace(), feet()) < kInfinity;
}

std::optional<Vec3> WaryPlaythrough::stepToSafety() const {
    const float lead = walkingDistance(bossPlace(), feet());
    const Level& level = *findComponent<Level>();
    std::optional<Vec3> best;
    float bestScore = -kInfinity;
    for (const Marker& refuge : markersOf(refuges)) {
        const NavPath path = findPath(feet(), refuge.position);
        const float beyondHim = walkingDistance(bossPlace(), refuge.position);
        if (path.status != PathStatus::Complete || path.length() < 3) continue;

        float narrowest = kInfinity;
        bool crossesOffLimits = false;
        for (float way = 1; way < std::min(path.length(), 2 * kDash); ++way) {
            narrowest = std::min(narrowest, distance(pointAlong(path, way), bossPlace()));
            crossesOffLimits |= offLimits.contains(level.roomAt(pointAlong(path, way) + kUp));
        }
        if (crossesOffLimits) continue;
        // A narrowest gap of 5 counts as 4, so with the boss 30 from the refuge and a path of 20
        // the score is 16 + 30 - 6 = 40. A refuge that the boss cannot reach scores infinity and
        // beats any that he can.
        const float score = 4 * std::min(narrowest, 4.0f) + beyondHim - 0.3f * path.length();
        // The gap demanded grows with the lead up to 2.6: a lead of 3 asks for 1.8, one of 10 for
        // 2.6.
        if (narrowest < std::min(0.6f * lead, 2.6f) || score < bestScore) continue;
        bestScore = score;
        best = pointAlong(path, kDash);
    }
    return best;
}

bool WaryPlaythrough::isOutOfTheBossWayFor(Vec3 place, float seconds) const {
    constexpr float kStride = 0.5f;
    const StateController& him = boss();
    const Ref<Object> stop = him.targetWayPoint();
    if (!him.isIn({him.StPatrol, him.StPose}) || !stop) return false;
    const NavPath way = findPath(bossPlace(), stop->position(), him.agent->areaMask);
    if (way.status != PathStatus::Complete) return false;

    const float sight = him.enemyStats.lookRange, reach = him.enemyStats.walkSpeed * seconds;
    for (float along = 0; along < std::min(way.length(), reach); along += kStride) {
        if (distance(pointAlong(way, along), place) <= sight) return false;
    }
    // Time left over after the stop widens the circle to keep clear: with a reach of 10, a way of
    // 6 and a sight of 8, the stop must be more than 12 from the place.
    return distance(stop->position(), place) > sight + std::max(0.0f, reach - way.length());
}

void WaryPlaythrough::dodgeTheBoss() {
    constexpr float kSafeLead = 20;
    const ControlPlayer& body = *GameGestor::Instance->elPlayer->get<ControlPlayer>();
    while (isThreatened()) {
        const float lead = walkingDistance(bossPlace(), feet());
        const std::optional<Vec3> step = stepToSafety();
        // The eye is used below 3.2, or already below 6.4 when no refuge offers a step; once
        // eyeUsed is set, only running or standing is left.
        if (!body.eyeUsed && (lead < kEyeDistance || (!step && lead < 2 * kEyeDistance))) {
            press(Verb::Eye);
        } else if (step && lead < kSafeLead) {
            walkTo(*step, 2.1f);
        } else {
            controller().letGo();
            stepSeconds(0.1f);
        }
    }
}

void WaryPlaythrough::waitWarily(std::string_view what, const std::function<bool()>& condition, float limit) {
    const auto isCaught = [] { return GameGestor::Instance->enemigoSucces; };
    const auto isOver = [&] {
        dealWithInterruption();
        watchOut();
        return isCaught() || condition();
    };
    waitUntil(what, isOver, limit);
    // Being caught ends the wait as well, and it wins even if the condition holds at the same
    // moment.
    if (isCaught()) throw Caught(fmt::format("caught while waiting for {}", what));
}

}  // namespace vant
