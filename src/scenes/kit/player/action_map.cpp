#include "platform/device.h"
#include "platform/input.h"
#include "player/input/InputManager.h"
#include "scenes/kit/player/player_parts.h"

namespace vant {
namespace {

/// The camera reads the stick as degrees a second for each unit of its sensitivity, which is 5 by default.
constexpr float kLookStickScale = 32;
/// About 0.11 degrees a pixel at the main menu's default sensitivity.
constexpr float kLookMouseScale = 1.2f;

}  // namespace

void addActionMap(PlayerKit& kit) {
    Object& object = createObject("Input");
    ActionMap& map = object.add<ActionMap>();
    map.define("Move")
        .bindDirections(Key::W, Key::S, Key::A, Key::D)
        .bindDirections(Key::Up, Key::Down, Key::Left, Key::Right)
        .bindStick(Stick::Left);
    map.define("Look").bindMouseMovement(kLookMouseScale).bindStick(Stick::Right, kLookStickScale);
    map.define("Run").bind(Key::Shift).bind(PadButton::LeftTrigger).bind(PadButton::LeftStick);
    map.define("Crouch").bind(Key::C).bind(Key::Ctrl).bind(PadButton::East);
    map.define("Interact").bind(Key::E).bind(MouseButton::Left).bind(PadButton::South).pressViewCentre();
    map.define("Drop").bind(Key::G).bind(MouseButton::Right).bind(PadButton::North);
    map.define("PutInInventory").bind(Key::F).bind(PadButton::West);
    map.define("Close").bind(Key::Q).bind(Key::Space).bind(PadButton::East);
    map.define("Menu").bind(Key::Escape).bind(PadButton::Start);
    object.add<CreateOptimizedInputActions>();
    object.add<InputManager>();
    kit.actions = map;

    // A touch device that is used with a mouse drags the view, and needs its pointer for that.
    input::setCursorLocked(!device::isMobile() || device::isPcStore());
}

}  // namespace vant
