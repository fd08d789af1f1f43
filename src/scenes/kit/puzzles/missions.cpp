/*
 * Builds the props of the missions: wall clocks whose hands must be set, a generator that can
 * break down, and a worker who can be annoyed by switching off his computer. Each add function
 * places an object, gives it the component that runs it (ClockWall, ControlMaquina or Molestar)
 * and fills in the parts which that component refers to. Handles and usable objects call back into
 * the component through ActivationEvent. Several parts, such as the damage effects and the power
 * strip, are built switched off and wait for something else to activate them.
 */
#include "scenes/kit/puzzles/missions.h"

#include "common/layers.h"
#include "common/tags.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip.h"
#include "platform/animation/clip_player.h"
#include "platform/localization.h"
#include "player/interaction/InteractableStaticScript.h"
#include "puzzles/effects/LightFlicker.h"
#include "scenes/kit/effects/effects.h"
#include "scenes/kit/puzzles/parts.h"

namespace vant {
namespace {

constexpr uint32_t kShortHandColor = 0xd8382f, kLongHandColor = 0x2f6fd8;

/// Turned that many degrees clockwise, as seen from the front.
Placement onDial(float angle, float radius, float depth) {
    // Seen from the front, +X lies to the left, hence the minus before the sine. Angle 90 gives X
    // -radius and Y 0, which is three o'clock. The same angle turns the piece itself, so hour
    // marks point at the centre.
    return {{-std::sin(radians(angle)) * radius, std::cos(radians(angle)) * radius, depth}, {0, 0, angle}};
}

// Reads the clock's right angles to place the two coloured dots, so `okManeta1` and `okManeta2`
// must be final before this is called.
Shapes clockFace(const ClockWall& clock) {
    Shapes model;
    model.sides(28).paint(0x4a2c19).torus({{0, 0, 0.03f}, kAlongZ}, 0.33f, 0.028f);
    model.glow(0x969180).cylinder({{0, 0, 0.015f}, kAlongZ}, 0.33f, 0.03f);
    model.sides(12).paint(paints::black).cylinder({{0, 0, 0.05f}, kAlongZ}, 0.022f, 0.05f);
    for (int hour = 0; hour < 12; ++hour) {
        model.box(onDial(30.0f * float(hour), 0.275f, 0.031f), {hour % 3 == 0 ? 0.02f : 0.01f, 0.05f, 0.002f});
    }
    // Each dot has the colour of the hand that belongs there and sits near the end of that hand's
    // reach, so the dial itself shows the answer.
    model.glow(kShortHandColor).cylinder({onDial(clock.okManeta1, 0.215f, 0.031f).position, kAlongZ}, 0.022f, 0.004f);
    model.glow(kLongHandColor).cylinder({onDial(clock.okManeta2, 0.275f, 0.031f).position, kAlongZ}, 0.022f, 0.004f);
    return model;
}

/// Hands turn about X. Each is gripped from `from` to `to`, so that one never hides the other.
Object& addHand(ClockWall& clock, Object& axle, int number, std::string name, float from, float to) {
    // The axle's X points out of the dial, so this offset is depth: the short hand lies at 0.024
    // and the long one at 0.012, and they pass without touching.
    Object& hand = axle.addChild("Hand", {0.012f * float(3 - number), 0, 0});
    // The visible hand ends 4 cm before the grip does: the short one at 0.16 for a grip up to 0.2,
    // the long one at 0.28 for 0.32. The model also reaches 3 cm behind the axle.
    const float length = to - 0.04f;
    Shapes model;
    model.glow(number == 1 ? kShortHandColor : kLongHandColor);
    showModel(hand, model.taperedBox({0, length / 2 - 0.015f, 0},
                                     {0.006f, length + 0.03f, number == 1 ? 0.045f : 0.03f}, {0.006f, 0.01f}));
    addHandle(hand, std::move(name), {0, (from + to) / 2, 0}, {0.04f, to - from, 0.16f},
              {.prompt = number == 1 ? "Clock/short" : "Clock/long", .sound = "ClockTick"})
        .ActivationEvent.add(clock, &ClockWall::RotaMe, number);
    return hand;
}

// The cones leave an opening between 0.8 and 1.75 m, ringed by the two coils, where the halo sits
// at 1.28. The four posts start at 45 degrees, so the view from the front stays clear.
Shapes generatorModel() {
    Shapes model;
    model.sides(16).paint(paints::charcoal).cylinder({0, 0.15f, 0}, 0.8f, 0.3f, 0.04f);
    model.paint(paints::casing).cone({0, 0.55f, 0}, 0.68f, 0.5f, 0.45f).cone({0, 1.95f, 0}, 0.45f, 0.4f, 0.62f);
    model.paint(paints::charcoal).cylinder({0, 2.27f, 0}, 0.64f, 0.26f, 0.04f).cylinder({0, 1.28f, 0}, 0.16f, 1);
    model.paint(0xb5702f);
    for (const float height : {0.84f, 1.71f}) model.torus({0, height, 0}, 0.44f, 0.05f);
    for (int post = 0; post < 4; ++post) {
        const Quat turn = euler(0, 45 + 90.0f * float(post), 0);
        model.sides(8)
            .paint(paints::steel)
            .tube({turn * Vec3(0, 0.3f, 0.68f), turn * Vec3(0, 0.9f, 0.72f), turn * Vec3(0, 1.7f, 0.72f),
                   turn * Vec3(0, 2.2f, 0.55f)},
                  0.04f);
    }
    return model;
}

// Light, flicker, spin and sound all belong to the halo object, so switching it off silences and
// darkens the generator at once.
Object& addHalo(Object& machine) {
    Shapes core;
    core.sides(16).glow(paints::violet).capsule({}, 0.24f, 0.95f);
    core.glow(0xf0d8ff).torus({{}, {20, 0, 0}}, 0.42f, 0.018f).torus({{}, {0, 0, -35}}, 0.5f, 0.014f);
    Object& halo = addPart(machine, "Halo", core, {0, 1.28f, 0});
    auto& spin = halo.add<ClipPlayer>();
    // 180 degrees a second for 2 seconds is a full turn, which makes the loop seamless.
    spin.add(Clip("Spin", 2).looping().turn("", [](float seconds) { return Vec3(0, 180 * seconds, 0); }));
    spin.playOnEnable = true;
    halo.add<AmbientSound>().group = "AmbientElectric";
    addShine(halo, {0, 0, 0.9f}, paints::violet, 4).object().add<LightFlicker>();
    return halo;
}

}  // namespace

ClockWall& addClock(int number, const Placement& at, Mision2& mission) {
    const Wiring wiring;
    const std::string name = "Clock" + std::to_string(number);
    Object& face = placeObject(name, at);
    auto& clock = face.add<ClockWall>();
    clock.mMision2 = mission;
    // Clocks are numbered from 1 in names and arguments, but ClockType counts from 0.
    clock.ClockType = number - 1;
    // The first clock keeps the angles that ClockWall starts with. The others want the short hand
    // at -135, the lower left, and the long one at 135, the lower right. This has to come before
    // clockFace, which draws the dots from these values.
    if (number != 1) {
        clock.okManeta1 = -135;
        clock.okManeta2 = 135;
    }
    showModel(face, clockFace(clock));
    Object& axle = face.addChild("Axle", {0, 0, 0.03f}, euler(0, -90, 0));
    clock.maneta1 = addHand(clock, axle, 1, name + "Short", 0, 0.2f);
    clock.maneta2 = addHand(clock, axle, 2, name + "Long", 0.17f, 0.32f);
    return clock;
}

ControlMaquina& addMissionMachine(const Placement& at) {
    const Wiring wiring;
    Object& object = placeObject("MissionMachine", at);
    object.tag = tags::Machine;
    showModel(object, generatorModel(), "metal");
    addBulk(object, {1.4f, 2.4f, 1.4f});
    object.add<AudioSource>().clip = "Explosion";
    auto& caption = object.add<InteractableStaticScript>();
    caption.interactionString = "Generator/running";
    caption.interactionDistance = 3.5f;

    auto& machine = object.add<ControlMaquina>();
    machine.halo = addHalo(object);
    machine.seRompio = "Generator/broken";
    // A trigger 0.15 m wider on each side than the solid bulk, so a player standing against the
    // machine is inside it. It stays disabled here and is left to ControlMaquina to use.
    machine.TextRoto = object.add<BoxCollider>(Vec3(1.7f, 2.4f, 1.7f), Vec3(0, 1.2f, 0));
    machine.TextRoto->setTrigger(true);
    machine.TextRoto->enabled = false;
    // `Humo` receives smoke, sparks and explosion in that order, each one inactive. Keep the order
    // if anything picks them by index.
    for (const Effect damage : {Effect::Smoke, Effect::Sparks, Effect::Explosion}) {
        Object& plume = addEffect(object, damage, {0, 1.3f, 0.3f}, damage == Effect::Explosion ? 0.4f : 1).object();
        plume.setActive(false);
        machine.Humo.push_back(plume);
    }
    return machine;
}

Annoyance makeAnnoyable(Object& worker, Object& spiral, const Placement& powerSwitch) {
    const Wiring wiring;
    worker.setLayer(layers::Prop);
    // A worker who already has a box keeps it. Either way one exists from here on, and the switch
    // handler below relies on that.
    if (!worker.get<BoxCollider>()) worker.add<BoxCollider>(Vec3(0.6f, 1.4f, 0.6f), Vec3(0, 0.7f, 0));
    auto& annoyed = worker.add<Molestar>();
    annoyed.Spiral = spiral;
    // The worker must have an Animator with these three states, since it is used without a check.
    // Each trigger name leads to the state that it is meant to start.
    annoyed.mAnim = worker.get<Animator>();
    annoyed.mAnim->state("sit angry").onTrigger("enfadado");
    annoyed.mAnim->state("sit stunned").onTrigger("aturdido");
    annoyed.mAnim->state("type").onTrigger("trabajando");

    Object& strip = placeObject("PowerStrip", powerSwitch);
    Shapes model;
    model.paint(paints::paper).box({0, 0.02f, 0}, {0.26f, 0.04f, 0.07f}, 0.008f);
    model.paint(paints::charcoal)
        .box({0.07f, 0.055f, 0}, {0.04f, 0.035f, 0.04f}, 0.006f)
        .cylinder({0, 0.04f, 0}, 0.02f, 0.003f);
    model.sides(6).tube({{0.07f, 0.06f, 0}, {0.08f, 0.06f, -0.08f}, {0.1f, 0.006f, -0.2f}}, 0.005f);
    showModel(strip, model);
    Object& lamp =
        addPart(strip, "Lamp", Shapes().glow(paints::red).box({-0.08f, 0.045f, 0}, {0.05f, 0.016f, 0.04f}, 0.004f));
    // Larger than the strip itself, which is only 4 cm high, so that it is easy to aim at without
    // being in the way.
    strip.add<BoxCollider>(Vec3(0.36f, 0.2f, 0.24f), Vec3(0, 0.1f, 0)).setTrigger(true);

    auto& use = makeUsable(strip, {.prompt = "Worker/switchOff", .sound = "Switch"});
    use.ActivationEvent.add(annoyed, &Molestar::ApagaPC);
    // Registered after ApagaPC because it reads `pcOff`, which should already tell the result of
    // this use. The lamp is lit while the computer is on, and the prompt changes only once it is
    // off.
    use.ActivationEvent.add(annoyed, [&annoyed, &use, lamp = Ref(lamp)] {
        lamp->setActive(!annoyed.pcOff);
        if (annoyed.pcOff) use.interactionString = translate("Worker/isOff");
        // Once `hasUsado` is set, the worker's collider and layer are left as they are.
        if (annoyed.hasUsado) return;
        // Losing his computer lets things fly through him, and the mission needs him to be hit as well.
        annoyed.object().get<BoxCollider>()->setTrigger(false);
        annoyed.object().setLayer(layers::Prop);
    });
    // Starts inactive; the caller gets the strip back in the result and decides when it can be
    // used.
    strip.setActive(false);
    return {annoyed, strip};
}

}  // namespace vant
