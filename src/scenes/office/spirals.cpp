// The spirals on the floors and walls, and the two mazes that they lead to.

#include "flow/game/GameGestor.h"
#include "platform/physics/collider.h"
#include "platform/renderer/material.h"
#include "platform/renderer/mesh_renderer.h"
#include "player/interaction/InteractableSpiralScript.h"
#include "puzzles/effects/RotateLoop.h"
#include "scenes/kit/puzzles/mazes.h"
#include "scenes/office/office_scene.h"

namespace vant {

namespace {

/// Metres: from the edge of a zone, a player looking down at its middle.
constexpr float kWarningReach = 3.5f;

MazePlaces placesOfMaze(const Office& office, int number) {
    return {.root = office.level.area(fmt::format("maze-{}", number)),
            .start = office.at(fmt::format("maze-start.{}", number)),
            .exit = office.at(fmt::format("maze-exit.{}", number))};
}

/// The spiral at rest lies still, and warns whoever looks down at it; the one that turns shows only underfoot.
void markSpiralZone(Object& zone, float radius) {
    auto& spirals = zone.add<GestorSpiral>();
    for (const Ref<MeshRenderer>& disc : zone.getAllInChildren<MeshRenderer>(Search::IncludingInactive)) {
        if (disc->object().name == "Spiral") spirals.QuadSpiral.push_back(disc);
    }
    Object& resting = spirals.QuadSpiral.front()->object();
    resting.get<RotateLoop>()->enabled = false;
    spirals.estatico = copyMaterial(*spirals.QuadSpiral.front()->sharedMaterial());
    spirals.QuadSpiral.front()->setMaterial(spirals.estatico);

    // A trigger, so that it is seen by the view ray and felt by nobody's feet.
    resting.add<BoxCollider>(Vec3(2 * radius, 2 * radius, 0.02f)).setTrigger(true);
    auto& warning = resting.add<InteractableSpiralScript>();
    warning.interactionString = "Office/spiral/warning";
    warning.interactionDistance = kWarningReach;
}

}  // namespace

void addSpirals(Office& office) {
    GameGestor& game = *office.stage.game;
    addMazes(game, placesOfMaze(office, 1), placesOfMaze(office, 2));
    for (const Marker& screen : office.level.markers("spiral")) {
        game.luzMonitor.emplace_back(addSpiralScreen(screen.pose(), Vec2(screen.size)));
    }
    // Only the story has the mazes.
    if (!office.isStory()) return;
    for (const Marker& place : office.level.markers("spiral-zone")) {
        Object& zone = addSpiralZone(place.pose(), place.size.x / 2).object();
        markSpiralZone(zone, place.size.x / 2);
        game.Hypnotic.emplace_back(zone);
        // The bomb's countdown and the maze's share one clock, so no spiral may outlast the lockdown.
        game.deactChapter1.emplace_back(zone);
    }
}

}  // namespace vant
