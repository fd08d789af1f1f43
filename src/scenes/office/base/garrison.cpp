// Who walks the base: blind patrollers in the south rooms, and the cyborg behind the containment door.

#include "enemies/guards/BasicRutas.h"
#include "enemies/guards/PatrolVarn.h"
#include "flow/missions/GestorMision.h"
#include "platform/tween.h"
#include "scenes/kit/enemies/cyborg.h"
#include "scenes/kit/enemies/guards.h"
#include "scenes/kit/items/items.h"
#include "scenes/office/base/base_story.h"

namespace vant {

namespace {

/// Metres a second: the pace at which a patroller walks his round.
constexpr float kPatrollerPace = 0.4f;

Refs<Object> pointsOf(const Office& office, std::string_view family) {
    Refs<Object> points;
    for (const Marker& marker : office.level.markers(family)) points.emplace_back(office.level.objectAt(marker.name));
    return points;
}

/// The hall and the four rooms beside it.
Bounds cyborgTerritory(const Level& level) {
    return {level.roomBounds("base-depot").min, level.roomBounds("base-cells").max};
}

/// Writes down the patroller's round beside him: from his post through the points of the round, at his pace.
void keepRoute(PatrolVarn& patroller) {
    auto& path = patroller.object().add<TweenPath>();
    path.pathName = patroller.object().name + "Round";
    path.nodes = {patroller.object().position()};
    for (const Ref<Object>& point : patroller.sitioPatrol) path.nodes.push_back(point->position());
    float length = 0;
    for (size_t i = 1; i < path.nodes.size(); ++i) length += distance(path.nodes[i - 1], path.nodes[i]);

    auto& route = patroller.object().add<BasicRutas>();
    route.camino = path;
    route.easeType = Ease::Linear;
    route.tiempo = length / kPatrollerPace;
}

}  // namespace

void addContainmentDoor(BaseStory& story) {
    const Marker& marker = story.office.level.marker("door.base");
    const Doorway<PuertaSimple> doorway = addSlidingDoor(
        marker.pose(),
        {.key = eInventoryItems::SIEMPREBLOCK, .refusal = "Base/door/sealed", .size = Vec2(marker.size)});
    doorway.root.name = marker.name;
    story.containmentDoor = doorway.handle;

    // The lord mission has neither pass nor envoy, and opens the whole way to the base by this state.
    Animator& panels = *doorway.root.get<Animator>();
    Event<>& opened = panels.addState("AbreSiRobotUsado", panels.state("Open").clip()).entered;
    opened.add(doorway.handle, &TarnInteraccionActivar::ChangeRequired);
    opened.add(story.office.doors.at("teleport").handle, &TarnInteraccionActivar::ChangeRequired);
    story.stage.missions->DoorTeleport = panels;
}

void addGarrison(BaseStory& story) {
    const Office& office = story.office;
    story.cyborg = addCyborg(story.stage, story.hooks, office.at("cyborg"), pointsOf(office, "cyborg-waypoint"),
                             cyborgTerritory(office.level))
                       .robot;
    const Refs<Object> round = pointsOf(office, "patroller-waypoint");
    for (const Placement& post : office.allAt("patroller")) {
        PatrolVarn& patroller = addPatroller(post, round);
        story.patrollers.emplace_back(patroller);
        keepRoute(patroller);
    }
}

void clearPatrollers(const BaseStory& story, Screenplay& play) {
    const RoomPlan room(story.office, "base-meeting");
    float z = 3.4f;
    for (const Ref<PatrolVarn>& patroller : story.patrollers) {
        const Ref<Object> post = createObject("PatrollerPost", room(8.4f, z));
        play.signal(0, patroller, &PatrolVarn::MeVoyPosicion, post);
        z += 3.2f;
    }
}

}  // namespace vant
