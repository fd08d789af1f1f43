/*
 * Builds a working keypad and the two things that use one: a safe and the lock of the server door.
 * addKeypad puts a display, a PonerCodigo component and eleven keys on a plate, and addKey wires
 * each key to that component's Append or ClearCode. addSafe and addServerKeypad then give the
 * component its clue and what the code should open. The component's `codeAccepted` event drives
 * the sound, and for the safe also the lamp and the door's collider.
 */
#include "scenes/kit/puzzles/keypads.h"

#include "platform/animation/clip.h"
#include "platform/animation/clip_player.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/physics/body.h"
#include "player/doors/Puerta.h"
#include "scenes/kit/puzzles/parts.h"

namespace vant {
namespace {

/// Keys far larger than real ones, so that a thumb or a stick can aim at them.
constexpr float kKeyPitch = 0.1f;
constexpr float kKeyReach = 1.7f;

// An empty `digit` makes the clear key, with its own colour, label and sound. `keysWide` stretches
// the key in whole pitches.
void addKey(PonerCodigo& keypad, const std::string& name, const std::string& digit, Vec3 at, float keysWide) {
    const Vec3 size{kKeyPitch * keysWide, kKeyPitch, 0.04f};
    auto& key = addHandle(keypad.object(), name, at, size,
                          {.prompt = digit.empty() ? "Keypad/clear" : digit, .reach = kKeyReach});
    Shapes model;
    // The cap is 16 mm smaller than the handle, so gaps show between the caps while the areas to
    // aim at still touch, with no dead strips between them.
    model.glow(digit.empty() ? 0x8f2a22 : 0x3b424d).box({}, size - Vec3(0.016f, 0.016f, 0.014f), 0.005f);
    Object& cap = addPart(key.object(), "Cap", model);
    addLettering(cap, digit.empty() ? "Keypad/clear" : digit, {0, 0, 0.015f}, digit.empty() ? 0.034f : 0.056f,
                 paints::paper);

    auto& press = key.object().add<ClipPlayer>();
    // Starts 1 cm in and eases back to rest, so the key answers at once and needs no second clip
    // for its release.
    press.add(Clip("Press", 0.2f).moveFrom("Cap", {0, 0, -0.01f}));
    key.ActivationEvent.add([press = Ref(press)] { press->play(); });
    if (digit.empty()) {
        key.ActivationEvent.add(keypad, &PonerCodigo::ClearCode);
        key.ActivationEvent.add([place = Ref(cap)] { audio::playAt("Switch", place); });
    } else {
        key.ActivationEvent.add(keypad, &PonerCodigo::Append, digit);
    }
}

/// On `plate`, with its back at the origin.
PonerCodigo& addKeypad(Object& plate, const std::string& keyName) {
    Shapes model;
    model.paint(paints::charcoal).box({0, 0, 0.015f}, {0.38f, 0.6f, 0.03f}, 0.01f);
    model.glow(0x062012).box({0, 0.215f, 0.03f}, {0.29f, 0.1f, 0.004f});
    showModel(plate, model);
    plate.add<AudioSource>().clip = "KeypadBeep";

    auto& keypad = plate.add<PonerCodigo>();
    keypad.miContador = addLettering(plate, "", {0, 0.215f, 0.034f}, 0.08f, paints::green);
    keypad.miContador->style.letterSpacing = 0.15f;
    keypad.codeAccepted.add([place = Ref(plate)] { audio::playAt("PuzzleOK", place); });

    // Column 0 has the largest X because the plate is seen from its front, where +X lies to the
    // left. Rows go down from 0.09 in steps of one pitch.
    const auto place = [](float column, int row) {
        return Vec3((1 - column) * kKeyPitch, 0.09f - float(row) * kKeyPitch, 0.04f);
    };
    for (int digit = 0; digit <= 9; ++digit) {
        // Telephone order: 1 to 9 fill positions 0 to 8, and 0 takes position 9, at the left of
        // the last row. Digit 5 gives position 4, so column 1 and row 1, at X 0 and Y -0.01.
        const int position = digit == 0 ? 9 : digit - 1;
        addKey(keypad, keyName + std::to_string(digit), std::to_string(digit), place(float(position % 3), position / 3),
               1);
    }
    // Two keys wide about column 1.5, it fills columns 1 and 2 beside the 0.
    addKey(keypad, keyName + "Clear", "", place(1.5f, 3), 2);
    return keypad;
}

/// An open box with a shelf, solid piece by piece so that what lies inside can be reached.
void buildSafeBody(Object& safe) {
    // One table feeds both model and colliders, so what is seen and what is solid cannot drift
    // apart. The front is left open for the door.
    const std::pair<Vec3, Vec3> walls[]{
        {{0.36f, 0.75f, 0}, {0.08f, 1.5f, 0.7f}},    {{-0.36f, 0.75f, 0}, {0.08f, 1.5f, 0.7f}},
        {{0, 0.75f, -0.31f}, {0.66f, 1.48f, 0.08f}}, {{0, 1.46f, 0}, {0.66f, 0.08f, 0.7f}},
        {{0, 0.06f, 0}, {0.66f, 0.12f, 0.7f}},       {{0, 0.93f, -0.04f}, {0.66f, 0.04f, 0.56f}}};
    Shapes model;
    model.paint(0x3d5148);
    for (const auto& [center, size] : walls) {
        model.box(center, size, 0.012f);
        safe.add<BoxCollider>(size, center);
    }
    model.glow(0xfff0c8).box({0, 1.41f, 0}, {0.3f, 0.012f, 0.04f});
    model.paint(0xb9a271);
    // The files rest on the floor's top at 0.12, and every second one leans by 4 degrees.
    for (int file = 0; file < 5; ++file)
        model.box({{-0.24f + 0.07f * float(file), 0.28f, -0.05f}, {0, 0, float(file % 2) * 4}}, {0.055f, 0.32f, 0.28f});
    showModel(safe, model, "metal");
    safe.add<NavObstacle>(Vec3(0.8f, 1.5f, 0.7f), Vec3(0, 0.75f, 0));
}

Object& addSafeDoor(Object& safe) {
    // The origin is the hinge, at the front edge of one side wall. Model and collider reach from
    // there to X -0.72, so turning the object swings the leaf instead of spinning it about its
    // middle.
    Object& door = safe.addChild("SafeDoor", {0.36f, 0, 0.35f});
    Shapes model;
    model.paint(0x4a6257).box({-0.36f, 0.77f, 0.03f}, {0.72f, 1.38f, 0.06f}, 0.015f);
    model.paint(paints::steel).cylinder({0, 0.35f, 0.03f}, 0.025f, 0.16f).cylinder({0, 1.2f, 0.03f}, 0.025f, 0.16f);
    model.group({{-0.36f, 0.5f, 0.11f}, kAlongZ}, [&] {
        model.sides(20).torus({}, 0.14f, 0.014f).sides(12).cylinder({0, -0.02f, 0}, 0.035f, 0.08f);
        // Each bar spans the whole wheel, so three of them make six spokes.
        for (const float turn : {0.0f, 60.0f, 120.0f}) model.box({{}, {0, turn, 0}}, {0.28f, 0.014f, 0.016f});
    });
    showModel(door, model, "metal");
    door.add<Body>(true);
    door.add<BoxCollider>(Vec3(0.72f, 1.38f, 0.06f), Vec3(-0.36f, 0.77f, 0.03f));
    return door;
}

}  // namespace

Safe addSafe(const Placement& at, const Placement& clue) {
    const Wiring wiring;
    Object& safe = placeObject("Safe", at);
    buildSafeBody(safe);
    Object& door = addSafeDoor(safe);

    // A child of the door, on its front face, so the keypad swings away with it.
    PonerCodigo& keypad = addKeypad(door.addChild("SafeKeypad", {-0.36f, 1.1f, 0.06f}), "SafeKey");
    keypad.CajaSeguridad = true;
    keypad.claveBuena = addClue("SafeClue", clue, "Keypad/safeClue");
    keypad.CajaSegura = safe.add<ClipPlayer>().add(Clip("Open", 1.4f).turnTo("SafeDoor", {0, 100, 0}));

    Light& lamp = addShine(safe, {0, 1.3f, 0.2f}, 0xfff0c8, 1.2f);
    lamp.enabled = false;
    keypad.codeAccepted.add([lamp = Ref(lamp), leaf = Ref(*door.get<BoxCollider>())] {
        lamp->enabled = true;
        leaf->enabled = false;  // It swings through where the player stands.
        audio::playAt("Hatch", leaf->object());
    });
    // The shelf's centre at 0.93 plus half its thickness gives 0.95, so things stand on it. The
    // point is turned into world space here and does not follow the safe if it is moved later.
    return {keypad, Pose{safe.pointToWorld({0, 0.95f, 0.08f}), safe.rotation()}};
}

PonerCodigo& addServerKeypad(const Placement& at, const Placement& clue, Puerta& door, BoxCollider& access) {
    const Wiring wiring;
    PonerCodigo& keypad = addKeypad(placeObject("ServerKeypad", at), "ServerKey");
    keypad.claveServer = addClue("ServerClue", clue, "Keypad/serverClue");
    keypad.doorServer = door;
    keypad.AccesoZona = access;
    return keypad;
}

}  // namespace vant
