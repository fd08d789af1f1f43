/*
 * Builds the props of the bomb puzzles: a bench where parts are put together, a marked spot on the
 * floor and a timed charge. Each function places an object, gives it a model made of Shapes, and
 * connects the component that holds its rules, which it returns. At the bench, using the object
 * calls GestorBomba first and then refreshes the counter and the visible parts from its state.
 */
#include "flow/level/GestorHaldoracion.h"
#include "platform/physics/body.h"
#include "puzzles/machines/ActivBomba.h"
#include "puzzles/machines/GestorBomba.h"
#include "puzzles/props/GestorTimming.h"
#include "scenes/kit/items/item_models.h"
#include "scenes/kit/items/items.h"
#include "scenes/kit/puzzles/machines.h"
#include "scenes/kit/puzzles/parts.h"

namespace vant {
namespace {

// Height of the working surface: the top slab is centred 0.03 lower and is 0.06 thick. Parts,
// rings and bomb all rest on it.
constexpr float kBenchHeight = 0.92f;

Shapes benchModel() {
    Shapes model;
    model.paint(paints::steel).box({0, kBenchHeight - 0.03f, 0}, {1.6f, 0.06f, 0.8f}, 0.012f);
    model.paint(0x56603f).box({0, 0.25f, 0}, {1.5f, 0.04f, 0.7f}).box({0, 1.3f, -0.38f}, {1.6f, 0.7f, 0.04f}, 0.01f);
    // Mirroring doubles each leg to the other side, so two depths give four legs.
    model.mirrored([&] {
        for (const float z : {-0.33f, 0.33f}) model.box({0.73f, 0.43f, z}, {0.07f, 0.86f, 0.07f}, 0.008f);
    });
    model.paint(0x9c2f26).box({0.35f, 0.39f, 0}, {0.5f, 0.24f, 0.3f}, 0.02f);
    model.glow(0x0f2a4d).box({0, 1.32f, -0.357f}, {1.3f, 0.5f, 0.006f});
    model.glow(paints::amber);
    for (int part = -1; part <= 1; ++part) model.torus({0.45f * float(part), kBenchHeight, 0.05f}, 0.16f, 0.006f);
    return model;
}

}  // namespace

GestorBomba& addBombBench(const Placement& at, GestorHaldoracion& base) {
    const Wiring wiring;
    Object& object = placeObject("BombBench", at);
    // The rules switch the object's first box off when the bomb is made, which lets the player reach for it.
    object.add<BoxCollider>(Vec3(1.64f, 0.8f, 0.84f), Vec3(0, 1.2f, 0)).setTrigger(true);
    // The solid bulk goes on a child, so that the trigger box above stays the first box of the
    // bench itself.
    Object& table = object.addChild("Table");
    showModel(table, benchModel(), "metal");
    addBulk(table, {1.6f, kBenchHeight, 0.8f});
    addLettering(table, "Bomb/sign", {0, 1.46f, -0.35f}, 0.09f, paints::paper, {1.2f, 0.16f});
    Text3D& count = addLettering(table, "0 / 3", {0, 1.23f, -0.35f}, 0.17f, paints::amber);

    auto& bench = object.add<GestorBomba>();
    bench.mHaldoracion = base;
    // The finished bomb exists from the start, hidden. It is placed in world coordinates, so the
    // bench's own point has to be converted.
    bench.bombaDone =
        addItem(eInventoryItems::SUPERBOMB, Pose{object.pointToWorld({0, kBenchHeight, 0.1f}), object.rotation()},
                {.canBePutBack = false, .handOnly = true})
            .object();
    bench.bombaDone->setActive(false);

    // Two models are enough for three parts, since the third completes the bomb and its place in
    // the middle is the bomb's.
    Refs<Object> parts;
    for (const float x : {0.45f, -0.45f}) {
        parts.push_back(addPart(table, "Part", itemModel(eInventoryItems::BOMBPART), {x, kBenchHeight, 0.05f}));
        parts.back()->setActive(false);
    }
    auto& use = makeUsable(
        object, {.prompt = "Bomb/putPart", .needs = eInventoryItems::BOMBPART, .usesUp = true, .sound = "ImpactMetal"});
    use.ActivationFailureEvent.add(bench, &GestorBomba::NoPart);
    use.ActivationEvent.add(bench, &GestorBomba::CogeTrozo);
    // Added after CogeTrozo because it reads bombParts and bombaDone. At a count of 1 the part at
    // 0.45 shows, at 2 both do, and once the bomb is active neither does. The list is captured by
    // copy, as the local one ends with this function.
    use.ActivationEvent.add(bench, [&bench, parts, count = Ref(count)] {
        count->text = std::to_string(bench.bombParts) + " / 3";
        for (int i = 0; i < int(parts.size()); ++i)
            parts[i]->setActive(i < bench.bombParts && !bench.bombaDone->isActive());
    });
    return bench;
}

ActivBomba& addBombSpot(const Placement& at) {
    const Wiring wiring;
    Object& marking = placeObject("BombMarking", at);
    Shapes border;
    // Each strip runs from -0.86 to 1 along its side, leaving the last 0.14 to its neighbour. The
    // four close a square of 2 by 2 without overlapping.
    for (int side = 0; side < 4; ++side) {
        border.group({{}, {0, 90.0f * float(side), 0}}, [&] {
            border.box({0.07f, 0.006f, 0.93f}, {1.86f, 0.012f, 0.14f});
        });
    }
    showModel(marking, border, "hazard");
    Shapes target;
    target.sides(24)
        .glow(paints::red)
        .torus({0, 0.005f, 0}, 0.45f, 0.015f)
        .box({0, 0.005f, 0}, {1.2f, 0.01f, 0.03f})
        .box({0, 0.005f, 0}, {0.03f, 0.01f, 1.2f});
    addPart(marking, "Target", target);

    // Raised by half its height of 1.2, so that it stands on the floor, over the same 2 by 2
    // square. The border belongs to the marking, so it stays when the zone is switched off.
    Object& zone = addZone(Pose{marking.pointToWorld({0, 0.6f, 0}), marking.rotation()}, {2, 1.2f, 2}, "Zonabomba");
    zone.name = "BombSpot";
    auto& spot = zone.add<ActivBomba>();
    // Or dropping the bomb again would start the countdown over.
    spot.bombPlaced.add(zone, &Object::setActive, false);
    return spot;
}

Shapes timeBombModel() {
    Shapes model;
    for (const Vec2& stick : {Vec2(0.03f, -0.03f), Vec2(0.03f, 0.03f), Vec2(0.085f, -0.03f), Vec2(0.085f, 0.03f)}) {
        // Turned by 90 degrees to lie along x, stacked two by two.
        model.paint(0xb52f24).cylinder({{0, stick.x, stick.y}, {0, 0, 90}}, 0.03f, 0.3f, 0.005f);
    }
    model.paint(paints::black).box({0, 0.06f, 0.066f}, {0.17f, 0.08f, 0.025f}, 0.005f);
    model.mirrored([&] { model.box({0.11f, 0.058f, 0}, {0.025f, 0.12f, 0.124f}, 0.02f); });
    return model;
}

GestorTimming& addTimeBomb(const Placement& at) {
    const Wiring wiring;
    Object& charge = placeObject("TimeBomb", at);
    showModel(charge, timeBombModel());
    addLettering(charge, "", {0, 0.06f, 0.081f}, 0.048f, paints::red);
    charge.add<Body>(true);
    charge.add<AudioSource>();

    auto& timer = charge.add<GestorTimming>();
    timer.miBox = charge.add<BoxCollider>(Vec3(0.3f, 0.12f, 0.14f), Vec3(0, 0.06f, 0));
    timer.clock = "BombTick";
    timer.explosion = "Explosion";
    // Handed back switched off; the charge does not appear until something activates it.
    charge.setActive(false);
    return timer;
}

}  // namespace vant
