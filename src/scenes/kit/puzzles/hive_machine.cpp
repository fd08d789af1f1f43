/*
 * Builds the power puzzle's machine and ties its parts to one GestorCables component.
 * addPowerPuzzle creates that component first, because the machine, the cable panels and the two
 * watch cameras are each handed it as they are built. buildMachine shows a dead machine and keeps
 * the live heart ready but switched off. The component's `energised` event then switches the heart
 * on and turns the status text green, while using the keys calls the component's ActivaEnergy.
 */
#include "flow/loading/LoadScene.h"
#include "platform/animation/clip_player.h"
#include "platform/audio.h"
#include "platform/renderer/material.h"
#include "puzzles/effects/RotateCamera.h"
#include "scenes/kit/effects/effects.h"
#include "scenes/kit/items/model.h"
#include "scenes/kit/puzzles/parts.h"
#include "scenes/kit/puzzles/power_parts.h"

namespace vant {
namespace {

constexpr Vec3 kHeart{0, 2.2f, 0};

// The base ends at 1.3 m and the collar starts at 3 m. That gap, centred near kHeart, is where the
// heart hangs, so a change to either profile must leave room for it.
Shapes machineModel() {
    Shapes model;
    model.sides(6).faceted().paint(0x8c8478);
    model.lathe({}, {{0, 0}, {1.5f, 0}, {1.5f, 0.4f}, {1.1f, 1.2f}, {0.5f, 1.3f}, {0, 1.3f}});
    model.lathe({}, {{0, 3}, {0.5f, 3}, {1.55f, 3.15f}, {1.55f, 3.65f}, {0.7f, 4.2f}, {0.5f, 4.85f}, {0, 4.85f}});
    // Six ribs at 30, 90 and so on to 330 degrees join base and collar. None falls at 0, where the
    // desk and screen stand.
    for (float yaw = 30; yaw < 360; yaw += 60) {
        model.group({{}, {0, yaw, 0}}, [&] {
            model.paint(paints::casing).tube({{0, 1.1f, 0.9f}, {0, 2.2f, 1.2f}, {0, 3.1f, 1}}, 0.07f);
            model.glow(paints::amber).box({0, 0.3f, 1.3f}, {0.9f, 0.04f, 0.02f});
        });
    }
    model.faceted(false).paint(0x6c665c).taperedBox({0, 0.5f, 1.55f}, {0.9f, 1, 0.6f}, {1, 0.5f}, 0.02f);
    model.paint(paints::charcoal).box({0, 1.28f, 1.42f}, {1.06f, 0.56f, 0.1f}, 0.02f);
    model.glow(0x140c04).box({0, 1.28f, 1.47f}, {0.96f, 0.46f, 0.01f});
    return model.glow(0x9c9480).box({0, 1.005f, 1.66f}, {0.6f, 0.02f, 0.18f}, 0.005f);
}

/// What turns and shines between base and collar once all three cables flow.
Object& addLiveHeart(Object& machine) {
    Object& heart = machine.addChild("Heart", kHeart);
    Shapes crystal;
    crystal.sides(6).faceted().glow(0xffe0a0).lathe({}, {{0, -0.8f}, {0.45f, -0.3f}, {0.45f, 0.3f}, {0, 0.8f}});
    crystal.sides(16)
        .glow(paints::amber)
        .torus({{}, {20, 0, 0}}, 0.75f, 0.025f)
        .torus({{}, {-20, 0, 30}}, 0.85f, 0.025f);
    addPart(heart, "Crystal", crystal);
    auto& spin = heart.add<ClipPlayer>();
    // 120 degrees a second for 3 seconds is one whole turn, so the loop restarts without a jump.
    // Change both numbers together.
    spin.add(Clip("Spin", 3).looping().turn("Crystal", [](float time) { return Vec3(0, 120 * time, 0); }));
    spin.playOnEnable = true;
    addEffect(heart, Effect::ElectricArc, {}, 2.6f);
    heart.add<AmbientSound>().group = "AmbientElectric";
    // Switched off last, with its spin, arcs and sound already in place, so that a single
    // setActive brings them all to life.
    heart.setActive(false);
    return heart;
}

void buildMachine(GestorCables& cables) {
    Object& machine = cables.object();
    showModel(machine, machineModel(), "metal");
    addBulk(machine, {2.6f, 4.8f, 2.8f});
    // The desk reaches forward to 1.85 m, beyond the body's own bulk, so it needs a bulk of its
    // own.
    addBulk(machine.addChild("Desk", {0, 0, 1.55f}), {1, 1, 0.6f});
    Shapes cold;
    // Slightly smaller than the live crystal, 0.36 against 0.45 wide and 0.7 against 0.8 high. The
    // live one therefore encloses it at every angle, and nothing has to hide it.
    cold.sides(6).faceted().paint(0x5c3c14).lathe({}, {{0, -0.7f}, {0.36f, -0.26f}, {0.36f, 0.26f}, {0, 0.7f}});
    addPart(machine, "ColdHeart", cold, kHeart);
    cables.energised.add(addLiveHeart(machine), &Object::setActive, true);

    // The screen's glowing face ends at 1.475 m, so the text at 1.48 m lies just in front of it.
    Text3D& status = addLettering(machine, "Machine/dead", {0, 1.28f, 1.48f}, 0.12f, paints::red, {0.88f, 0.4f});
    cables.energised.add(status, [&status] {
        status.setKey("Machine/ready");
        status.color = Color::hex(paints::green);
    });
    addHandle(machine, "MachineKeys", {0, 1.25f, 1.62f}, {1.1f, 0.7f, 0.5f},
              {.prompt = "Machine/use", .sound = "KeyPress"})
        .ActivationEvent.add(cables, &GestorCables::ActivaEnergy);
}

}  // namespace

GestorCables& addPowerPuzzle(const LevelStage& stage, const PowerPlan& plan) {
    const Wiring wiring;
    auto& cables = placeObject("HiveMachine", plan.machine).add<GestorCables>();
    cables.gesCam = stage.cinema;
    cables.miScene = cables.object().add<SceneLoader>();
    cables.textPanel = addClue("MachineClue", plan.clue, "Machine/clue");
    buildMachine(cables);
    addCablePanels(cables, plan);

    cables.camEmis = makeMaterial(Color::hex(0x30100c));
    cables.camEmis->setEmission(Color::hex(paints::red));
    cables.mRotCaM = addWatchCamera(stage, cables, plan.cameras[0]);
    cables.mRotCaM2 = addWatchCamera(stage, cables, plan.cameras[1]);
    return cables;
}

}  // namespace vant
