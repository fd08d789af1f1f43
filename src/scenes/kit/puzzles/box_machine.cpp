/*
 * Builds a machine whose arm carries a box from a belt to a hopper each time its button is
 * pressed. One animation clip drives it all: its timed events make TiraCajas play sounds and drop
 * a box, and refresh the counter. The carried box is really three, the waiting one, the one in the
 * claw and a falling one with physics, which take over from each other at 0.8 s and 3 s.
 */
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "player/props/TimedDestroy.h"
#include "puzzles/hive/TiraCajas.h"
#include "scenes/kit/items/model.h"
#include "scenes/kit/puzzles/parts.h"
#include "scenes/kit/puzzles/power.h"

namespace vant {
namespace {

constexpr float kBoxSide = 0.5f;
/// The arm swings over the back of the machine, from the belt on one side to the hopper on the other.
constexpr float kArmReach = 1.4f;
// Lowering the claw by 0.9 from 2.05 brings it to 1.15, the centre of a box of side 0.5 resting on
// the belt, whose top is at 0.89.
constexpr float kCarryHeight = 2.05f, kPickDrop = 0.9f;
constexpr float kCycleSeconds = 4.6f;

Shapes boxModel() {
    Shapes box;
    box.paint(0xb03020).box({}, Vec3(kBoxSide), 0.02f);
    // Slightly wider than the box, so that the band's faces do not coincide with the box's and
    // flicker.
    box.paint(paints::charcoal).box({}, {kBoxSide + 0.01f, 0.2f, kBoxSide + 0.01f});
    return box.sides(6).glow(paints::amber).cylinder({{}, kAlongZ}, 0.08f, kBoxSide + 0.03f);
}

/// It is gone by the time that it lands at the bottom of the hopper.
void buildFallingBox(Object& box) {
    showModel(box, boxModel());
    box.add<Body>();
    // A trigger, so that it falls through the machine's solid bulk instead of landing on it.
    box.add<BoxCollider>(Vec3(kBoxSide)).setTrigger(true);
    // At ordinary gravity, 0.6 s of falling from rest is about 1.8 m, nearly all of the 2.05 m
    // from the drop point.
    box.add<TimedDestroy>().t = 0.6f;
}

Shapes frameModel() {
    Shapes model;
    model.paint(paints::casing).box({kArmReach + 0.2f, 0.42f, 0}, {1.4f, 0.84f, 0.8f}, 0.02f);
    model.paint(paints::black).box({kArmReach + 0.2f, 0.86f, 0}, {1.36f, 0.06f, 0.64f}, 0.02f);
    // The next box in line, which never moves. It stands 0.62 beyond the pick-up place, the same
    // distance that "Waiting" slides in the cycle.
    model.add(boxModel(), {kArmReach + 0.62f, 1.14f, 0});
    model.sides(6).faceted().paint(paints::amber).cone({-kArmReach, 0.6f, 0}, 0.55f, 1.2f, 0.85f);
    model.glow(0x0c0502).cylinder({-kArmReach, 1.2f, 0}, 0.74f, 0.02f);
    model.paint(paints::charcoal).cylinder({0, 0.3f, 0}, 0.5f, 0.6f).faceted(false).sides(10);
    model.paint(paints::steel).cylinder({0, 1.6f, 0}, 0.16f, 2.2f);
    model.paint(paints::casing).box({0, 0.8f, 0.6f}, {0.7f, 1.6f, 0.2f}, 0.02f);
    return model.glow(0x140c04).box({0, 1.4f, 0.7f}, {0.56f, 0.26f, 0.01f});
}

Animator& addArm(Object& machine) {
    Shapes boom;
    boom.paint(paints::amber).box({kArmReach / 2 - 0.2f, 0, 0}, {kArmReach + 0.8f, 0.22f, 0.26f}, 0.03f);
    Object& arm = addPart(machine, "Arm", boom, {0, 2.75f, 0});
    Shapes claw;
    claw.paint(paints::steel).cylinder({0, 0.95f, 0}, 0.045f, 1.3f);
    claw.paint(paints::charcoal).box({0, 0.3f, 0}, {0.66f, 0.07f, 0.2f}).mirrored([&] {
        claw.box({0.3f, 0.14f, 0}, {0.05f, 0.34f, 0.16f});
    });
    Object& grip = addPart(arm, "Claw", claw, {kArmReach, kCarryHeight - 2.75f, 0});
    addPart(grip, "Load", boxModel()).setActive(false);
    // Hangs on the machine, not on the arm, so it stays behind when the arm swings.
    addPart(machine, "Waiting", boxModel(), {kArmReach, kCarryHeight - kPickDrop, 0});

    Clip cycle("Cycle", kCycleSeconds);
    // Offsets are from the rest pose. The claw is down from 0.7 to 0.9 s, and the boxes swap at
    // 0.8 while it is still. The arm turns 179 degrees because a full 180 would make both ways
    // round equally short. Shrunk out of sight, "Waiting" jumps 0.62 back, reappears at 3 s over
    // the fixed box and slides in by 4 s.
    cycle.move("Claw", {{0, {}}, {0.7f, kDown * kPickDrop}, {0.9f, kDown * kPickDrop}, {1.6f, {}}})
        .turn("Arm", {{1.6f, {}}, {2.9f, {0, 179, 0}}, {3.3f, {0, 179, 0}}, {kCycleSeconds, {}}})
        .showDuring("Load", 0.8f, 3)
        .scale("Waiting", {{0.79f, Vec3(1)}, {0.8f, Vec3(0.001f)}, {2.99f, Vec3(0.001f)}, {3, Vec3(1)}})
        .move("Waiting", {{0.8f, {}}, {0.81f, kRight * 0.62f}, {3, kRight * 0.62f}, {4, {}}})
        .at(3, "drop")
        .atEnd("done");
    // The start, the lift, the swing out and the swing back.
    for (const float moment : {0.05f, 0.9f, 1.6f, 3.3f}) cycle.at(moment, "sound");
    auto& animator = machine.add<Animator>();
    animator.addState("Idle");
    animator.addState(cycle).then("Idle");
    return animator;
}

}  // namespace

TiraCajas& addBoxMachine(const Placement& at) {
    const Wiring wiring;
    Object& machine = placeObject("BoxMachine", at);
    showModel(machine, frameModel(), "metal");
    addBulk(machine, {4.6f, 1.6f, 1.36f});
    auto& boxes = machine.add<TiraCajas>();
    boxes.cajita = {"Box", buildFallingBox};
    // Where the claw's load hangs once the arm has swung over, so the falling box appears in its
    // place.
    boxes.poscajita = machine.addChild("DropPoint", {-kArmReach, kCarryHeight, 0});

    Animator& arm = addArm(machine);
    arm.event("sound").add(boxes, &TiraCajas::Sonidos);
    arm.event("drop").add(boxes, &TiraCajas::TiraCaja);
    arm.event("done").add(boxes, &TiraCajas::RestarSonidos);

    Text3D& counter = addLettering(machine, "", {0, 1.4f, 0.71f}, 0.18f, paints::amber);
    const auto showCount = [&counter, &boxes] {
        counter.text = fmt::format("{} / {}", boxes.destroyed, TiraCajas::kBoxesWanted);
    };
    showCount();
    // Added after TiraCaja, so that the count is read once that has run.
    arm.event("drop").add(counter, showCount);

    // A press during a cycle is ignored. Starting over at 2 s, for example, would put off the drop
    // that is due at 3 s.
    addPushButton(machine, "BoxButton", {0, 1.08f, 0.7f}, paints::green, {.prompt = "Boxes/run"})
        .ActivationEvent.add(arm, [&arm] {
            if (!arm.isIn("Cycle")) arm.play("Cycle");
        });
    return boxes;
}

}  // namespace vant
