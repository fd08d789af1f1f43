/*
 * Places fuel drums that the player can use, and makes two items to pick up, a wrench and a
 * battery. The drums' mesh, materials and progress ring are made once, before the loop, and handed
 * to each drum. Every drum gets a PuzzleBidon, which receives the lid's animator and answers the
 * use event, and is then listed in the GestorNotas that is returned.
 */
#include "platform/animation/animator.h"
#include "platform/materials.h"
#include "platform/renderer/material.h"
#include "platform/renderer/mesh.h"
#include "platform/renderer/mesh_renderer.h"
#include "puzzles/hive/GestorNotas.h"
#include "puzzles/hive/PuzzleBidon.h"
#include "scenes/kit/items/items.h"
#include "scenes/kit/items/model.h"
#include "scenes/kit/puzzles/parts.h"
#include "scenes/kit/puzzles/power.h"
#include "scenes/kit/puzzles/progress_ring.h"

namespace vant {
namespace {

constexpr float kCanRadius = 0.34f, kCanHeight = 1.05f;
constexpr Color kFuel = Color::hex(0x70ff40);

/// The drum, and as a second sub-mesh the gauge and the level inside, which show what it holds.
MeshPtr canMesh() {
    Shapes drum;
    drum.sides(14).paint(0xc8a028).cylinder({0, kCanHeight / 2, 0}, kCanRadius, kCanHeight, 0.02f);
    for (const float y : {0.04f, 0.3f, 0.8f, kCanHeight - 0.03f}) {
        drum.paint(paints::charcoal).cylinder({0, y, 0}, kCanRadius + 0.012f, 0.05f);
    }
    drum.cylinder({{0, 0.55f, kCanRadius - 0.02f}, kAlongZ}, 0.17f, 0.06f);

    Shapes gauge;
    gauge.sides(14).disc({{0, kCanHeight + 0.003f, 0}, {90, 0, 0}}, kCanRadius - 0.06f);
    for (const float roll : {0.0f, 120.0f, 240.0f}) {
        gauge.extrude({{0, 0.55f, kCanRadius + 0.01f}, {0, 0, roll}}, {{0, -0.025f}, {-0.07f, -0.13f}, {0.07f, -0.13f}},
                      0.01f);
    }

    // The drum's indices have to be counted before the gauge is added behind them. With 900 of
    // 1000 indices in the drum, the sub-meshes, each a start and a count, become {0, 900} and
    // {900, 100}.
    const auto drumIndices = uint32_t(drum.mesh()->indices.size());
    const MeshPtr mesh = drum.add(gauge).mesh();
    mesh->subMeshes = {{0, drumIndices}, {drumIndices, uint32_t(mesh->indices.size()) - drumIndices}};
    mesh->markChanged();
    return mesh;
}

Animator& addLid(Object& can) {
    Shapes lid;
    lid.sides(14).paint(paints::casing).cylinder({0, 0.02f, kCanRadius}, kCanRadius, 0.04f, 0.01f);
    lid.sides(6).paint(paints::steel).cylinder({0, 0.06f, kCanRadius}, 0.07f, 0.06f);
    // The part's origin is on the back rim, and the lid's shape is shifted forward by one radius
    // to cover the drum. Turning the part therefore swings the lid about that rim like a hinge.
    addPart(can, "Lid", lid, {0, kCanHeight, -kCanRadius});
    auto& animator = can.add<Animator>();
    animator.addState(Clip("Open", 0.8f).turnTo("Lid", {-100, 0, 0}));
    // Disabled, so that the lid stays shut until the animator is switched on through `animAbre`.
    animator.enabled = false;
    return animator;
}

}  // namespace

GestorNotas& addFuelCans(const std::vector<Placement>& places) {
    const Wiring wiring;
    auto& picker = createObject("FuelCans").add<GestorNotas>();
    picker.nucelar = makeUnlitMaterial(kFuel);
    Picture& progress = addProgressRing(style::screen("CanProgress", screenOrder::Meters));
    const MaterialPtr charged = makeMaterial();
    charged->setEmission(lerp(colors::black, kFuel, 0.6f));

    const MeshPtr mesh = canMesh();
    // In the order of the sub-meshes: first the drum, then the gauge and level.
    const std::vector materials{namedMaterial("metal"), makeMaterial(Color::hex(0x585c58))};
    for (const Placement& at : places) {
        Object& object = placeObject("FuelCan", at);
        object.add<MeshRenderer>(mesh, materials);
        // The extra 0.1 m takes in the lid, whose knob reaches 0.09 m above the drum.
        addBulk(object, {2 * kCanRadius, kCanHeight + 0.1f, 2 * kCanRadius});
        auto& can = object.add<PuzzleBidon>();
        can.lleno = charged;
        can.hudImage = progress;
        can.animAbre = addLid(object);
        makeUsable(object, {.prompt = "Fuel/can"}).ActivationEvent.add(can, &PuzzleBidon::UsarBidon);
        picker.bidones.emplace_back(can);
    }
    return picker;
}

InteractableInventoryItemScript& addWrench(const Placement& at) {
    Shapes model;
    model.paint(paints::red).box({0, 0.012f, -0.05f}, {0.04f, 0.024f, 0.26f}, 0.008f);
    // The ring covers 270 degrees, and the quarter left open forms the wrench's jaw.
    model.paint(paints::steel).torus({{0, 0.014f, 0.125f}, {0, 45, 0}}, 0.04f, 0.015f, 270);
    auto& wrench = addItem(eInventoryItems::LLAVEOFI, at, {.name = "Fuel/wrench", .model = &model, .handOnly = true});
    wrench.object().name = "Wrench";
    wrench.pickupSounds = {"genericPickup"};
    wrench.impactSounds = {"ImpactMetal"};
    return wrench;
}

InteractableInventoryItemScript& addEmptyBattery(const Placement& at) {
    Shapes model;
    model.paint(0x48505a).box({0, 0.1f, 0}, {0.13f, 0.2f, 0.1f}, 0.012f);
    model.paint(paints::amber).box({0, 0.15f, 0}, {0.134f, 0.04f, 0.104f});
    model.paint(paints::steel).mirrored([&] { model.cylinder({0.035f, 0.21f, 0}, 0.014f, 0.03f); });
    // The battery's item type is KEYCOCHE, so code that looks for it in the inventory has to ask
    // for that type.
    auto& battery = addItem(eInventoryItems::KEYCOCHE, at, {.name = "Fuel/battery", .model = &model, .handOnly = true});
    battery.object().name = "Battery";
    battery.pickupSounds = {"genericPickup"};
    battery.impactSounds = {"ImpactMetal"};
    return battery;
}

}  // namespace vant
