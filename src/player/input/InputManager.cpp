/*
 * Answers questions about the player's input by looking up named actions in the action map on the
 * same object. Button and move queries read the map when asked, whereas look and crouch arrive as
 * events: a look is stored and passed on to the OnLookInput listeners, and a crouch goes straight
 * to the player. onWake has to find the map before onEnable can subscribe to it.
 */
#include "player/input/InputManager.h"

#include "common/singleton.h"
#include "platform/input.h"
#include "player/movement/ControlPlayer.h"

namespace vant {
namespace {

// Fetched by name because eInput has no enumerator for the whole look action, only LookX and
// LookY.
constexpr char kLookAction[] = "Look";

}  // namespace

std::string_view nameOf(eInput input) {
    // Indexed by the enumerator's value, Interact being 0 and Drop 18, so a new enumerator needs
    // its name at the same position. The names are also the keys for the action map.
    constexpr std::string_view kNames[] = {"Interact",
                                           "Examine",
                                           "Zoom",
                                           "Close",
                                           "PutInInventory",
                                           "Menu",
                                           "MenuPreviousTab",
                                           "MenuNextTab",
                                           "MenuPreviousPage",
                                           "MenuNextPage",
                                           "LookX",
                                           "LookY",
                                           "Horizontal",
                                           "Vertical",
                                           "Jump",
                                           "Crouch",
                                           "Run",
                                           "Move",
                                           "Drop"};
    return kNames[size_t(input)];
}

void InputManager::onWake() {
    claimInstance(Instance, *this);
    _playerInput = object().get<ActionMap>();
    if (!_playerInput) logError("InputManager: the action map is missing on '{}'", object().name);
}

void InputManager::onEnable() {
    if (!_playerInput) return;
    Action& look = _playerInput->action(kLookAction);
    look.performed.add(*this, &InputManager::lookPerformed);
    look.cancelled.add(*this, &InputManager::lookCancelled);
    action(eInput::Crouch).started.add(*this, &InputManager::crouchStarted);
}

void InputManager::onDisable() {
    if (!_playerInput) return;
    Action& look = _playerInput->action(kLookAction);
    // Without the removals, each disabling and enabling would add the handlers once more, and one
    // crouch press would then toggle twice.
    look.performed.remove(*this);
    look.cancelled.remove(*this);
    action(eInput::Crouch).started.remove(*this);
}

Action& InputManager::action(eInput input) const { return _playerInput->action(nameOf(input)); }

bool InputManager::GetButton(eInput input) const { return action(input).isHeld(); }

bool InputManager::GetButtonDown(eInput input) const { return action(input).wasPressed(); }

bool InputManager::GetButtonUp(eInput input) const { return action(input).wasReleased(); }

Vec2 InputManager::GetMoveVector() const { return action(eInput::Move).value(); }

void InputManager::FlushInputs() {
    _playerInput->enabled = false;
    _playerInput->enabled = true;
}

void InputManager::lookPerformed(const Action& look) {
    _currentLookInput = look.value();
    isGamepadActive = look.device() == InputDevice::Gamepad;
    NotifyLookInput();
}

void InputManager::lookCancelled() {
    // Listeners must hear the zero as well, or they would keep the last look value.
    // isGamepadActive stays, as it describes the last look performed.
    _currentLookInput = {};
    NotifyLookInput();
}

void InputManager::crouchStarted() {
    if (const Ref<ControlPlayer> player = findComponent<ControlPlayer>()) player->ToggleCrouch();
}

}  // namespace vant
