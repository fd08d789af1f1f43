#include "common/layers.h"
#include "flow/hints/CollectableSpawner.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/renderer.h"
#include "player/doors/OpenCloseDoor.h"
#include "player/doors/Puerta.h"
#include "player/doors/PuertaSimple.h"
#include "playthrough/player/playthrough.h"

namespace vant {
namespace {

/// A leaf that opens for whoever comes, or for whoever has its card.
bool isDoor(const Object& thing) {
    const Ref<Object> gate = thing.parent() ? thing.parent() : Ref<Object>();
    return thing.getInParents<Puerta>() || thing.getInParents<PuertaSimple>() ||
           (gate && gate->getInChildren<OpenCloseDoor>());
}

/// Somebody who walks, whom a path cannot know of.
bool isWalker(const Object& thing) { return bool(thing.getInParents<NavAgent>()); }

/// Of what stands between the two points, the first thing that is no door or walker: paths lead through shut doors.
std::optional<RayHit> wallBetween(Vec3 from, Vec3 to) {
    constexpr float kPastALeaf = 0.1f;
    while (const std::optional<RayHit> hit = castLine(from, to, LayerMask::of({layers::Default}), Triggers::Ignore)) {
        if (!isDoor(hit->object()) && !isWalker(hit->object())) return hit;
        from = hit->point + normalize(to - from) * kPastALeaf;
        if (dot(to - from, to - hit->point) <= 0) break;
    }
    return {};
}

}  // namespace

void Playthrough::askForHint(const std::string& key) {
    choose("Hints");
    choose(key);
    stepSeconds(0.5f);
    waitForControl();
}

void Playthrough::expectGuideLineTo(const std::string& hint, Vec3 goal) {
    /// Above the line, which lies just over the floor, and below anything that a path may go under.
    constexpr float kWaistHeight = 0.6f;
    SCOPED_TRACE(hint);
    const Ref<LineRenderer> line = findComponent<CollectableSpawner>()->Path;
    askForHint(hint);
    // The line is drawn a second after the video.
    stepSeconds(1.2f);
    ASSERT_TRUE(line->enabled);
    ASSERT_GE(line->points.size(), 2u);
    EXPECT_LT(length(flat(line->points.front() - feet())), 1);
    EXPECT_LT(length(flat(line->points.back() - goal)), 2);
    for (size_t corner = 1; corner < line->points.size(); ++corner) {
        const Vec3 from = line->points[corner - 1] + kUp * kWaistHeight, to = line->points[corner] + kUp * kWaistHeight;
        const std::optional<RayHit> wall = wallBetween(from, to);
        EXPECT_FALSE(wall) << "the line runs through " << wall->object().path() << " at corner " << corner;
    }
}

}  // namespace vant
