#pragma once

#include "platform/scene.h"

namespace vant {

class Action;
class ActionMap;

/// The actions that the game asks about. Each has the name of its action in the map.
enum class eInput {
    Interact,
    Examine,
    Zoom,
    Close,
    PutInInventory,
    Menu,
    MenuPreviousTab,
    MenuNextTab,
    MenuPreviousPage,
    MenuNextPage,
    LookX,
    LookY,
    Horizontal,
    Vertical,
    Jump,
    Crouch,
    Run,
    Move,
    Drop,
};

std::string_view nameOf(eInput input);

/// How the game reads the player's input: by action, from the action map on the same object.
class InputManager : public Component {
public:
    using LookInputHandler = Event<Vec2>;

    static inline Ref<InputManager> Instance;

    bool useGamepad = true;  ///< The player's setting.
    LookInputHandler OnLookInput;
    bool isGamepadActive = false;  ///< The last look came from a gamepad.

    bool UseGamepad() const { return useGamepad; }
    void UseGamepad(bool use) { useGamepad = use; }

    bool GetButton(eInput input) const;
    bool GetButtonDown(eInput input) const;
    bool GetButtonUp(eInput input) const;
    bool GetDropButtonDown() const { return GetButtonDown(eInput::Drop); }
    /// x is right, y is forward.
    Vec2 GetMoveVector() const;
    Vec2 GetLookInput() const { return _currentLookInput; }
    void NotifyLookInput() { OnLookInput(_currentLookInput); }
    /// Resets every action.
    void FlushInputs();

private:
    void onWake() override;
    void onEnable() override;
    void onDisable() override;
    Action& action(eInput input) const;
    void lookPerformed(const Action& look);
    void lookCancelled();
    void crouchStarted();

    Vec2 _currentLookInput;
    Ref<ActionMap> _playerInput;
};

/// Marks the object whose action map is the game's.
class CreateOptimizedInputActions : public Component {};

}  // namespace vant
