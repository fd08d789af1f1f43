#pragma once

#include <array>

#include "platform/input.h"
#include "platform/world.h"

namespace vant {

/// The devices as they are in this frame, and what has come in for the next. Only input and the interface see it.
class InputState : public System {
public:
    struct Button {
        bool held = false;
        bool pressed = false;
        bool released = false;
    };
    /// A key going down or repeating, or else typed text. Their order matters to an editor.
    struct Keystroke {
        std::optional<Key> key;
        std::string text;
    };
    static constexpr size_t kKeyCount = size_t(Key::Alt) + 1;
    static constexpr size_t kMouseButtonCount = size_t(MouseButton::Middle) + 1;
    static constexpr size_t kPadButtonCount = size_t(PadButton::Back) + 1;
    static constexpr size_t kButtonCount = kKeyCount + kMouseButtonCount + kPadButtonCount;

    struct Devices {
        std::array<Button, kButtonCount> buttons;
        std::array<Vec2, 2> sticks{};
        Vec2 mousePosition{-1};
        Vec2 mouseMovement{0};
        float wheel = 0;
        std::vector<Finger> fingers;
        std::vector<Keystroke> keystrokes;

        Button& operator[](InputButton button) { return buttons[indexOf(button)]; }
    };
    struct VirtualValue {
        Ref<VirtualControl> source;
        Vec2 value{0};
        bool pressed = false;
    };

    InputState();
    void run(Phase phase) override;

    Devices now, incoming;
    std::vector<VirtualValue> virtualValues;
    Refs<ActionMap> maps;
    bool gamepadConnected = false;
    InputDevice lastDevice = InputDevice::KeyboardAndMouse;
    /// The last thing that the player used was the mouse or a finger.
    bool isPointing = false;
    std::optional<Vec2> tap;
    Button useAction;

    bool cursorLocked = false;
    bool cursorVisible = true;
    bool panelIsOpen = false;
    int freePointers = 0;

    /// Hides the button from the game until it has been released.
    void consume(InputButton button);
    /// Hides the stick from the game for this frame.
    void consume(Stick stick) { consumedSticks_[size_t(stick)] = true; }
    void consumeKeys();
    void consumePadButtons();

    // What is left for the game.
    Button unconsumed(InputButton button) const;
    Vec2 unconsumed(Stick stick) const;
    Vec2 lookMovement() const;

    static bool mouseIsFinger();
    void releaseGamepad();

private:
    static size_t indexOf(InputButton button);
    void consumeIndex(size_t index);
    void release(size_t firstButton, size_t count);
    void beginFrame();
    void updateActions();

    std::array<bool, kButtonCount> consumed_{};
    std::array<bool, 2> consumedSticks_{};
    bool pointerWasAway_ = false;
};

InputState& inputState();

}  // namespace vant
