/*
 * Makes the pieces of a puzzle in which a barrel is carried to a marked spot and a detonator is
 * fitted to it. The barrel and the detonator are inventory items with a puzzle component added,
 * and the spot is a usable trigger zone. The barrel's measurements also shape the spot's outline,
 * and one detonator model serves both the loose item and the part on the barrel, so these keep
 * matching when a size changes.
 */
#include "scenes/kit/puzzles/explosives.h"

#include "common/tags.h"
#include "flow/game/GameGestor.h"
#include "player/movement/ControlPlayer.h"
#include "puzzles/christmas/DetonadorExplosivo.h"
#include "scenes/kit/items/items.h"
#include "scenes/kit/puzzles/parts.h"

namespace vant {
namespace {

constexpr float kBarrelRadius = 0.27f;
constexpr float kBarrelHeight = 0.74f;

Shapes barrelModel() {
    Shapes barrel;
    barrel.sides(14).paint(0xc02c20).cylinder(kUp * (kBarrelHeight / 2), kBarrelRadius - 0.01f, kBarrelHeight, 0.02f);
    barrel.paint(paints::charcoal);
    for (const float height : {0.03f, 0.2f, 0.54f, 0.72f}) barrel.cylinder(kUp * height, kBarrelRadius, 0.03f);
    barrel.paint(paints::amber).cylinder(kUp * 0.37f, kBarrelRadius - 0.006f, 0.22f);
    barrel.paint(paints::black);
    for (int side = 0; side < 4; ++side) {
        barrel.group({{}, {0, 90 * float(side), 0}}, [&] {
            barrel.extrude({0, 0.37f, kBarrelRadius - 0.008f},
                           {{-0.06f, -0.07f},
                            {0.06f, -0.07f},
                            {0.07f, 0.01f},
                            {0.025f, -0.01f},
                            {0, 0.09f},
                            {-0.03f, 0},
                            {-0.065f, 0.03f}},
                           0.02f);
        });
    }
    return barrel;
}

Shapes detonatorModel() {
    Shapes detonator;
    detonator.paint(paints::amber).box({0, 0.045f, 0}, {0.2f, 0.09f, 0.13f}, 0.012f);
    detonator.glow(0x300808).box({0, 0.05f, 0.065f}, {0.14f, 0.045f, 0.004f});
    detonator.glow(paints::red);
    for (const float x : {-0.048f, -0.02f, 0.02f, 0.048f}) detonator.box({x, 0.05f, 0.068f}, {0.016f, 0.03f, 0.002f});
    detonator.sides(8).sphere({0.06f, 0.1f, 0}, 0.018f);
    detonator.sides(5).paint(paints::steel).cylinder({-0.07f, 0.17f, -0.03f}, 0.004f, 0.17f);
    return detonator.paint(0x2f7fe0).tube({{-0.03f, 0.09f, 0}, {-0.01f, 0.14f, 0}, {0.02f, 0.09f, 0}}, 0.005f);
}

}  // namespace

BarrilExplosivo& addBarrel(PuzzExplode& puzzle, const PlayerKit& player, const Placement& at) {
    const Wiring wiring;
    const Shapes model = barrelModel();
    // Barrel and detonator share the type BOMBPART, so the type alone cannot tell them apart. The
    // barrel also carries tags::Barrel.
    auto& item = addItem(eInventoryItems::BOMBPART, at,
                         {.name = "Blast/barrel",
                          .model = &model,
                          .tag = tags::Barrel,
                          .throwSpeed = 1.5f,
                          .canBePutBack = false,
                          .handOnly = true});
    item.object().name = "Barrel";
    item.pickupPositionOffset = {0.3f, -0.72f, 0.45f};
    // A barrel can be dropped and lifted again, so the pickup event has to repeat: each
    // CargandoBarril is then matched by the TiradoBarril of the next drop.
    item.pickupRepeatMode = GenericEvent::eRepeatMode::REPEAT;
    item.OnPickupEvent.add(player.movement, &ControlPlayer::CargandoBarril);
    item.OnDropEvent.add(player.movement, &ControlPlayer::TiradoBarril);

    auto& barrel = item.object().add<BarrilExplosivo>();
    barrel.puzzleManager = puzzle;
    // The detonator model's underside is at its origin, so raising it by the barrel's height, 0.74
    // m, stands it on the lid.
    barrel.detonatorVisual = addPart(item.object(), "FittedDetonator", detonatorModel(), kUp * kBarrelHeight);
    return barrel;
}

TarnInteraccionActivar& addBarrelSpot(const Placement& at) {
    const Wiring wiring;
    Object& spot = placeObject("BarrelSpot", at);
    Shapes outline;
    outline.glow(paints::amber).sides(8);
    for (const float height : {0.03f, kBarrelHeight / 2, kBarrelHeight})
        outline.torus(kUp * height, kBarrelRadius, 0.01f);
    showModel(spot, outline);
    // The black slab's top is at 0.013 m and the amber one's at 0.01 m, so black covers the middle
    // and leaves an amber border 0.07 m wide.
    addPart(spot, "Pad",
            Shapes()
                .paint(paints::amber)
                .box(kUp * 0.005f, {0.9f, 0.01f, 0.9f})
                .paint(paints::black)
                .box(kUp * 0.007f, {0.76f, 0.012f, 0.76f}));
    // Half its height above the floor, the box spans y = 0 to 1.1. As a trigger it notices the
    // player without blocking him.
    spot.add<BoxCollider>(Vec3(0.9f, 1.1f, 0.9f), kUp * 0.55f).setTrigger(true);

    TarnInteraccionActivar& zone = makeUsable(spot, {.prompt = "Blast/spot"});
    zone.isBarrelPlacementZone = true;
    // The spot itself is the target, so a barrel put there shares its origin with the outline.
    zone.barrelPlacementPosition = spot;
    // Loose things let the player through. This one stays for good, so a core within it stops him.
    zone.barrelPlaced.add([spot = Ref(spot)] { addBulk(spot->addChild("Core"), {0.4f, 0.6f, 0.4f}); });
    return zone;
}

Object& addDetonator(const Placement& at) {
    const Wiring wiring;
    const Shapes model = detonatorModel();
    auto& item = addItem(eInventoryItems::BOMBPART, at, {.name = "Blast/detonator", .model = &model, .handOnly = true});
    item.object().name = "Detonator";
    item.object().add<DetonadorExplosivo>();
    // Instance is read when the item is obtained, not while the scene is being built.
    item.obtained.add([] { GameGestor::Instance->SacaTexto("Blast/detonatorFound"); });
    return item.object();
}

}  // namespace vant
