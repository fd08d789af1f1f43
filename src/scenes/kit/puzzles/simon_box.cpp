/*
 * Builds a box with four coloured buttons and the shutter that it controls. The box's PuzzSimon is
 * the centre: it gets the buttons, the collider of the cover and the shutter's animator, and the
 * door lock asks it for its state. Using the cover starts the game and uncovers the buttons, whose
 * presses then go through BtnSetting to the board. A reset shows the lid again.
 */
#include "scenes/kit/puzzles/simon_box.h"

#include "platform/animation/animator.h"
#include "platform/audio.h"
#include "platform/input/devices.h"
#include "platform/physics/collider.h"
#include "platform/renderer/material.h"
#include "platform/renderer/mesh_renderer.h"
#include "platform/renderer/occluder.h"
#include "puzzles/hive/BtnSetting.h"
#include "scenes/kit/doors/DoorLock.h"
#include "scenes/kit/items/model.h"
#include "scenes/kit/puzzles/parts.h"

namespace vant {
namespace {

// The index is the button's id, and the length decides how many buttons are made. addColorButton
// lays out two rows of two, so more colours would need another layout.
constexpr std::array kButtonColors{0xff4030u, 0x40ff70u, 0x4090ffu, 0xffe040u};
// The pads are 0.23 m across, which leaves a gap of 2 cm.
constexpr float kButtonPitch = 0.25f;
constexpr float kUnlitShare = 0.3f;
constexpr float kShutterSeconds = 0.9f;

void addShutter(Object& root, Vec2 size) {
    constexpr float kSlatHeight = 0.23f;
    Shapes slats;
    // Whole slats are stacked until the opening is covered, so the top one may stand out above it:
    // 2.2 m takes ten slats, up to 2.3 m. Only the lowest is amber.
    for (float y = kSlatHeight / 2; y < size.y; y += kSlatHeight) {
        slats.paint(y < kSlatHeight ? paints::amber : paints::steel).box({0, y, 0}, {size.x, kSlatHeight, 0.1f}, 0.02f);
    }
    slats.sides(6).paint(paints::charcoal).cylinder({{0, 1.35f, 0}, kAlongZ}, 0.3f, 0.14f);
    slats.glow(paints::red).cylinder({{0, 1.35f, 0}, kAlongZ}, 0.12f, 0.16f);
    Object& shutter = showModel(root.addChild("Shutter"), slats, "metal").object();
    shutter.add<BoxCollider>(Vec3(size, 0.12f), kUp * size.y / 2.0f);
    const float half = size.x / 2;
    // Belongs to the moving shutter, so it stops hiding the room behind as the shutter rises.
    shutter.add<Occluder>().panels = {
        {Vec3(-half, 0, 0), Vec3(half, 0, 0), Vec3(half, size.y, 0), Vec3(-half, size.y, 0)}};
}

// The animator is on the parent because its clips move the child "Shutter" by name. Closing takes
// half as long as opening, 0.45 s.
Animator& addShutterMotor(Object& root, float travel) {
    auto& animator = root.add<Animator>();
    animator.addState("Shut");
    animator.addState(Clip("Abreme", kShutterSeconds).moveTo("Shutter", kUp * travel)).entered.add([root = Ref(root)] {
        audio::playAt("Hatch", root);
    });
    animator.addState(Clip("Bajar", kShutterSeconds / 2).moveFrom("Shutter", kUp * travel));
    return animator;
}

BtnSetting& addColorButton(Object& box, PuzzSimon& board, int id) {
    // Ids run in reading order for whoever faces the box, whose left is at +X: 0 is top left, 1
    // top right, 2 bottom left and 3 bottom right.
    const Vec3 place{id % 2 ? -kButtonPitch / 2 : kButtonPitch / 2, id < 2 ? kButtonPitch / 2 : -kButtonPitch / 2,
                     0.12f};
    const std::string name = box.name + "Button" + std::to_string(id);
    TarnInteraccionActivar& use = addHandle(box, name, place, {0.24f, 0.24f, 0.06f}, {.prompt = "Simon/press"});
    Object& pad = use.object();
    // A pointer goes through triggers.
    pad.get<BoxCollider>()->setTrigger(false);

    auto& button = pad.add<BtnSetting>();
    button.ID = id;
    button.board = board;
    button.highlightColor = lerp(Color::hex(kButtonColors[id]), colors::white, 0.35f);
    button.normalColor = lerp(colors::black, Color::hex(kButtonColors[id]), kUnlitShare);
    pad.add<MeshRenderer>(Shapes().sides(6).cylinder({{}, kAlongZ}, 0.115f, 0.05f).mesh(),
                          makeUnlitMaterial(button.normalColor));
    // The use key presses what is in the middle of the view by itself; the hand on a touch screen does not.
    use.ActivationEvent.add(button, [&button] {
        // Without this test, a press with another device would reach the button twice.
        if (input::lastDevice() == InputDevice::Touch) button.onPointerDown({});
    });
    return button;
}

/// It keeps fingers off the buttons until the game is started.
void addCover(Object& box, PuzzSimon& board) {
    // The box reaches from z 0.04 to 0.2 and so encloses the buttons, which end at 0.15. A pointer
    // meets it first.
    auto& start = addHandle(box, box.name + "Start", {0, 0, 0.12f}, {0.68f, 0.68f, 0.16f},
                            {.prompt = "Simon/start", .sound = "Switch"});
    Object& lid = start.object().addChild("Lid", {0, 0, 0.05f});
    addPane(lid, "Glass", {}, {0.56f, 0.56f},
            makeUnlitMaterial(colors::black.withAlpha(0.55f), {}, Material::Blend::Transparent));
    addLettering(lid, "Simon/lid", {0, 0, 0.01f}, 0.1f, paints::amber, {0.5f, 0.2f});

    board.touchSyste = boxOf(start);
    board.touchSyste->setTrigger(false);
    start.ActivationEvent.add(board, &PuzzSimon::IniciaDoor);
    start.ActivationEvent.add([cover = board.touchSyste] { cover->enabled = false; });
    start.ActivationEvent.add(lid, &Object::setActive, false);
    // Brings back only the lid; the board has the collider itself as `touchSyste`.
    board.wasReset.add(lid, &Object::setActive, true);
}

}  // namespace

PuzzSimon& addSimonBox(const std::string& name, const Placement& at, const Placement& doorway, Vec2 doorwaySize) {
    const Wiring wiring;
    Object& box = placeObject(name, at);
    Shapes casing;
    casing.paint(paints::amber).box({0, 0, 0.04f}, {0.68f, 0.68f, 0.08f}, 0.02f);
    casing.paint(paints::black).box({0, 0, 0.06f}, {0.58f, 0.58f, 0.08f}, 0.01f);
    showModel(box, casing.paint(paints::casing).box({0, 0.95f, 0.03f}, {0.08f, 1.24f, 0.05f}));

    auto& board = box.add<PuzzSimon>();
    // Added in order of id, so that a button's index in the list equals its ID.
    for (int id = 0; id < int(kButtonColors.size()); ++id) board.buttons.emplace_back(addColorButton(box, board, id));
    addCover(box, board);

    Object& gate = placeObject(name + "Shutter", doorway);
    addShutter(gate, doorwaySize);
    // The shutter travels the full height of the doorway, which clears it.
    board.boxAnim = addShutterMotor(gate, doorwaySize.y);
    // The lock gets a function and not a value, so it can follow `tomaEmble` as that changes
    // during play.
    addDoorLock(gate, doorwaySize, [board = Ref(board)] { return !board->tomaEmble; });
    return board;
}

}  // namespace vant
