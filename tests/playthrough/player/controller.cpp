/*
 * Turns what a playthrough wants into raw device input, through three controllers behind one
 * interface. A table maps a verb to its key, pad button and screen buttons. Moving, turning and
 * letting go only feed new input, which takes effect in the frame that the caller plays next.
 * Pressing, choosing and pointing go through the hands helpers and take frames of their own. What
 * a device cannot reach throws Stuck.
 */
#include "playthrough/player/controller.h"

#include <map>
#include <ostream>

#include "platform/device.h"
#include "platform/input.h"
#include "platform/renderer.h"
#include "platform/ui.h"
#include "platform/ui/internal/ui_system.h"
#include "platform/world.h"
#include "player/camera/CamController.h"
#include "player/input/ScreenControl.h"
#include "support/player_input.h"

namespace vant {
namespace {

// One verb on the three kinds of device. Touch tries the second screen button when the first is
// not active.
struct Binding {
    InputButton key;
    PadButton pad;
    const char* screenButton;
    const char* otherScreenButton = "";
};

const Binding& bindingOf(Verb verb) {
    // Indexed by the verb's value, so the rows must keep the order of the enum: Verb::Crouch is 3
    // and takes the fourth row, C. A verb added in the middle needs its row at the same place, or
    // all later ones shift.
    static const Binding kByVerb[] = {
        {Key::E, PadButton::South, "Use", "ArmBarrel"},
        {Key::G, PadButton::North, "Throw"},
        {Key::F, PadButton::West, "Store"},
        {Key::C, PadButton::East, "Crouch"},
        {Key::Q, PadButton::East, "GetUp"},
        {Key::Escape, PadButton::Start, "Menu"},
        {Key::Tab, PadButton::Back, "Notes"},
        {Key::V, PadButton::LeftShoulder, "Eye"},
        {MouseButton::Left, PadButton::RightTrigger, "Fire"},
        {Key::R, PadButton::RightShoulder, "Reload", "MissionReload"},
    };
    return kByVerb[int(verb)];
}

Object& shownObject(std::string_view name) {
    const Ref<Object> object = findObject(name);
    if (!object) throw Stuck(fmt::format("'{}' is not on the screen", name));
    return *object;
}

// Null both for a missing and for an inactive button, so callers test one thing. Without the
// Controls object itself it throws.
Ref<Object> screenButton(std::string_view name) {
    const Ref<Object> button = shownObject("Controls").findDescendant(name);
    return button && button->isActive() ? button : nullptr;
}

/// Degrees that one unit of look input turns the view in a frame.
float lookGain(float sensitivity) { return sensitivity / float(targetFrameRate()); }

class KeyboardAndMouse : public Controller {
    void move(Vec2 direction, bool run) override {
        // About the sine of 22.5 degrees, which gives each of the eight key directions an equal
        // sector. A heading of (0.5, 0.87) holds W and D, while (0.3, 0.95) holds W alone.
        constexpr float kDiagonal = 0.38f;
        const Vec2 unit = normalized(direction);
        hold(Key::W, unit.y > kDiagonal);
        hold(Key::S, unit.y < -kDiagonal);
        hold(Key::D, unit.x > kDiagonal);
        hold(Key::A, unit.x < -kDiagonal);
        hold(Key::Shift, run);
    }
    void turn(Vec2 angles) override {
        // A little short of the whole turn, so that the exact scale of the mouse does not matter.
        const float degreesPerPixel = 1.5f * CamController::instance->mouseSensitivity / 60;
        // With a sensitivity of 2 a pixel counts as 1.5 * 2 / 60 = 0.05 degrees, so a yaw of 10
        // degrees becomes 200 pixels. The pointer's position is passed on as it was; the travel
        // does the turning.
        input::feed::mouseMoved(input::mousePosition(), Vec2(angles.x, -angles.y) / degreesPerPixel);
    }
    // A mouse turn is a single movement and nothing held, so releasing the keys is enough.
    void letGo() override { move({}, false); }
    void press(Verb verb) override { hands::press(bindingOf(verb).key); }
    void choose(Object& control) override {
        // A captured mouse has no pointer to click with, which leaves the control's shortcut key
        // as the one way in.
        if (!input::isMouseCaptured()) return hands::click(control);
        const Ref<Shortcut> shortcut = control.get<Shortcut>();
        if (!shortcut || !shortcut->key) throw Stuck("the mouse is captured and '" + control.name + "' has no key");
        hands::press(*shortcut->key);
    }
    void pointAt(Vec2 pixel) override { hands::clickAt(pixel); }
    void type(std::string_view text) override {
        hands::type(text);
        hands::press(Key::Enter);
    }

    /// The game cannot be asked, because a key that a panel has used reads as up while it is still down.
    void hold(Key key, bool down) {
        // A key that is not in the map yet counts as up. Calling this every frame with the same
        // state feeds a single event.
        if (std::exchange(isDown_[key], down) != down) input::feed::button(key, down);
    }

    std::map<Key, bool> isDown_;
};

class Gamepad : public Controller {
public:
    Gamepad() { input::feed::gamepadConnected(true); }

private:
    /// The stick's tilt that the game reads as `value`, past its dead zone.
    static Vec2 tiltFor(Vec2 value) {
        // Half speed, a value of 0.5, needs a tilt of 0.15 + 0.85 * 0.5 = 0.575.
        constexpr float kDeadZone = 0.15f;
        return normalized(value) * lerp(kDeadZone, 1, length(value));
    }

    void move(Vec2 direction, bool run) override {
        input::feed::stick(Stick::Left, tiltFor(direction));
        if (input::isHeld(PadButton::LeftTrigger) != run) input::feed::button(PadButton::LeftTrigger, run);
    }
    void turn(Vec2 angles) override {
        constexpr float kFullTilt = 45;
        // What a full tilt turns in one frame: 45 * 2 / 30 = 3 degrees with a sensitivity of 2 at
        // 30 frames a second. A turn of 1.5 degrees then asks for half of it.
        const float fullTurn = kFullTilt * lookGain(CamController::instance->gamepadSensitivity);
        input::feed::stick(Stick::Right, tiltFor(Vec2(angles.x, -angles.y) / fullTurn));
    }
    void letGo() override {
        move({}, false);
        // A tilted stick goes on turning the view frame after frame, so it has to be centred too.
        input::feed::stick(Stick::Right, {});
    }
    void press(Verb verb) override { hands::press(bindingOf(verb).pad); }
    void choose(Object& control) override {
        const Ref<Shortcut> shortcut = control.get<Shortcut>();
        // A shortcut button saves the way there; otherwise the focus is steered to the control
        // before South presses it.
        if (shortcut && shortcut->padButton) return hands::press(*shortcut->padButton);
        if (!hands::steerFocusTo(control)) throw Stuck("the gamepad cannot reach '" + control.name + "'");
        hands::press(PadButton::South);
    }
    void pointAt(Vec2 pixel) override {
        constexpr float kSlowWithin = 120, kNearEnough = 4;
        constexpr int kMostFrames = 600;
        // Measured afresh at each call, and from the middle of the screen while there is no pad
        // cursor.
        const auto wayLeft = [&] { return pixel - uiSystem().padCursor().value_or(device::screenSize() / 2.0f); };
        for (int i = 0; i < kMostFrames && length(wayLeft()) > kNearEnough; ++i) {
            // Inside 120 pixels the tilt shrinks with the distance, so 60 pixels ask for half
            // speed and the cursor does not shoot past.
            hands::tilt(Stick::Left, tiltFor(wayLeft() / kSlowWithin));
        }
        hands::tilt(Stick::Left, {});
        hands::press(PadButton::South);
    }
};

/// A thumb on the screen that stays down between frames.
class Thumb {
public:
    explicit Thumb(int id) : id_(id) {}

    bool isDown() const { return down_; }
    Vec2 position() const { return position_; }
    void land(Vec2 pixel) {
        input::feed::fingerDown(id_, position_ = pixel);
        down_ = true;
    }
    // Expects the thumb to have landed already.
    void slide(Vec2 pixel) { input::feed::fingerMoved(id_, position_ = pixel); }
    void lift() {
        // Lifting a thumb that is up feeds nothing, so callers need not ask first.
        if (std::exchange(down_, false)) input::feed::fingerUp(id_);
    }

private:
    int id_;
    bool down_ = false;
    Vec2 position_;
};

// Three thumbs work side by side: one on the stick, one swiping the view, one on the run button.
// Landing takes a call of its own, so the first move or turn after a release only puts the thumb
// down.
class Touch : public Controller {
    void move(Vec2 direction, bool run) override {
        const Vec2 home = device::screenSize() * Vec2(0.16f, 0.27f);
        const Ref<ScreenStick> stick = findComponent<ScreenStick>();
        if (direction == Vec2(0) || !stick) return letGoOfStick();
        if (!left_.isDown()) return left_.land(home);
        // Slid from the landing point and not from the last position, so a direction of length 1
        // is the stick's whole range.
        left_.slide(home + direction * stick->MovementRange());

        const Ref<Object> runButton = screenButton("Run");
        if (!run || !runButton) return runner_.lift();
        // A thumb that lands on it before it takes presses would have to lift and land again.
        if (!runner_.isDown() && isSettled(*runButton)) runner_.land(hands::screenPointOf(*runButton));
    }
    void turn(Vec2 angles) override {
        constexpr float kLongestSwipe = 200, kFastest = 90;
        const Vec2 home = device::screenSize() * Vec2(0.62f, 0.62f);
        if (!right_.isDown()) return right_.land(home);
        // A long swipe is broken off: this call lifts the thumb, the next lands it at home, and
        // the one after that turns again.
        if (distance(right_.position(), home) > kLongestSwipe) return right_.lift();

        // The view trails the finger, so steer by where it is heading.
        const CamController& camera = *CamController::instance;
        const Vec3 view = camera.camTransform->angles();
        // With the view at 10 degrees and 20 asked for, the goal is 30; if the camera is already
        // heading for 25, only 5 are left to swipe. Counting from the view would add the same turn
        // again each frame and overshoot.
        const Vec2 left{deltaAngle(camera.desiredX, view.y + angles.x), deltaAngle(camera.desiredY, view.x + angles.y)};
        Vec2 swipe = Vec2(clampLength(Vec3(left.x, -left.y, 0) / lookGain(camera.mouseSensitivity), kFastest));
        // Before the camera takes the finger for a drag, even a tiny turn moves it at least 4
        // pixels, to get the drag started.
        if (!camera.draging) swipe = normalized(swipe) * std::max(length(swipe), 4.0f);
        right_.slide(right_.position() + swipe);
    }
    void letGo() override {
        letGoOfStick();
        right_.lift();
    }
    void press(Verb verb) override {
        const Binding& binding = bindingOf(verb);
        for (const char* name : {binding.screenButton, binding.otherScreenButton}) {
            if (const Ref<Object> button = screenButton(name)) return hands::tap(*button);
        }
        throw Stuck(fmt::format("the button '{}' is not on the screen", binding.screenButton));
    }
    void choose(Object& control) override { hands::tap(control); }
    void pointAt(Vec2 pixel) override { hands::tapAt(pixel); }

    void letGoOfStick() {
        left_.lift();
        runner_.lift();
    }

    // The numbers tell the fingers apart in the input feed, so they must differ: all three can be
    // down at once.
    Thumb left_{1}, right_{2}, runner_{3};
};

Object& keyboardKey(const std::string& caption) {
    // Compares the whole caption, and expects a Label inside each Button of the keyboard.
    for (const Ref<Button>& key : shownObject("TextKeyboard").getAllInChildren<Button>()) {
        if (key->object().getInChildren<Label>()->text == caption) return key->object();
    }
    throw Stuck("the text keyboard has no key '" + caption + "'");
}

}  // namespace

// GoogleTest finds this by its name and uses it to print the parameter. The names follow the order
// of the enum.
void PrintTo(Controls controls, std::ostream* out) {
    *out << std::array{"KeyboardAndMouse", "Gamepad", "Touch"}[size_t(controls)];
}

std::unique_ptr<Controller> Controller::make(Controls controls) {
    if (controls == Controls::Gamepad) return std::make_unique<Gamepad>();
    if (controls == Controls::Touch) return std::make_unique<Touch>();
    return std::make_unique<KeyboardAndMouse>();
}

void Controller::type(std::string_view text) {
    // Goes byte by byte, so the text must be of single-byte characters that the keyboard shows. "A
    // b" presses a, ␣ and b, and then the tick.
    for (char letter : text) choose(keyboardKey(letter == ' ' ? "␣" : std::string(1, char(std::tolower(letter)))));
    choose(keyboardKey("✓"));
}

}  // namespace vant
