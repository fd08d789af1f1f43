/*
 * Builds the main gate from one leaf model used twice and gives it clips to open and to slam. A
 * single collider and obstacle bar the whole width until an event early in the opening clip
 * switches both off.
 */
#include "platform/animation.h"
#include "platform/navigation/nav_obstacle.h"
#include "scenes/christmas/depot.h"
#include "scenes/kit/puzzles/parts.h"

namespace vant {
namespace {

/// From its hinge along +X.
Shapes leafModel(Vec2 size) {
    constexpr int kBars = 9;
    Shapes leaf;
    for (int bar = 0; bar < kBars; ++bar) {
        // Bars rise from 0.75 of the height at the hinge to 0.91 at the free edge, so the closed
        // leaves peak in the middle.
        const float across = (float(bar) + 0.5f) / kBars, height = size.y * (0.74f + 0.18f * across);
        leaf.paint(0x30343c).box({size.x * across, height / 2, 0}, {0.04f, height, 0.04f});
        leaf.paint(0xc8a040).sides(4).cone({size.x * across, height + 0.08f, 0}, 0.05f, 0.18f);
    }
    // These rails do not scale with the gate. Below a height of about 2.8 the top one would stand
    // above the bars by the hinge.
    for (const float height : {0.25f, 1.1f, 2.1f})
        leaf.paint(0x30343c).box({size.x / 2, height, 0}, {size.x, 0.07f, 0.05f});
    return leaf.paint(0x1c6038).sides(8).torus({{size.x / 2, 1.6f, 0}, kAlongZ}, 0.3f, 0.08f);
}

}  // namespace

void addMainGate(Depot& depot) {
    const Vec2 size(depot.level.marker("gate").size);
    Object& gate = placeObject("MainGate", depot.at("gate"));
    const Shapes leaf = leafModel({size.x / 2, size.y});
    addPart(gate, "Left", leaf, kLeft * (size.x / 2));
    // Half a turn points this leaf's +X back to the middle.
    addPart(gate, "Right", leaf, kRight * (size.x / 2), {0, 180, 0});
    addBulk(gate, {size, 0.2f});
    gate.add<InteractableStaticScript>().interactionString = "Depot/gateShut";

    depot.gate = gate.add<ClipPlayer>();
    depot.gate->add(Clip("Open", 2).turnTo("Left", {0, 95, 0}).turnTo("Right", {0, -95, 0}).at(0.3f, "unbarred"));
    // Slam has no event, so the collider stays as Open left it.
    depot.gate->add(Clip("Slam", 0.6f).turnFrom("Left", {0, 95, 0}, Ease::In).turnFrom("Right", {0, -95, 0}, Ease::In));
    depot.gate->event("unbarred").add(gate, [&gate] {
        gate.get<BoxCollider>()->enabled = gate.get<NavObstacle>()->enabled = false;
        audio::playAt("DoorMetal", gate);
    });
}

}  // namespace vant
