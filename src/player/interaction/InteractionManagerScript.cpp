/*
 * Runs the player's interaction state: free play, menu and suspension. Waking publishes the single
 * instance, the first frame collects the player, camera and HUD, and each later frame handles the
 * input that its state allows before refreshing the HUD data. State changes here go through
 * setInteractionState(), which also tells the HUD, and are paired with locking or freeing
 * movement. Mouse sensitivity is changed at once or eased during free frames.
 */
#include "player/interaction/InteractionManagerScript.h"

#include "common/preference_keys.h"
#include "common/singleton.h"
#include "common/tags.h"
#include "flow/game/GameGestor.h"
#include "platform/preferences.h"
#include "platform/renderer.h"
#include "player/camera/CamController.h"
#include "player/camera/Hypnosis.h"
#include "player/hud/TarnHud.h"
#include "player/input/InputManager.h"
#include "player/interaction/InteractableDockScript.h"
#include "player/interaction/TarnInteraccionActivar.h"
#include "player/inventory/InventoryManagerScript.h"
#include "player/menu/TarnMenu.h"

namespace vant {

void InteractionManagerScript::onWake() { claimInstance(Instance, *this); }

void InteractionManagerScript::onFirstFrame() {
    initialize();
    TarnInteraccionActivar::OnBarrelPlacementRequested().add(*this, &InteractionManagerScript::HandleBarrelPlacement);
}

// The event belongs to the class and not to one interactable, so it can outlast this manager and
// must not keep a listener that is gone.
void InteractionManagerScript::onDestroy() { TarnInteraccionActivar::OnBarrelPlacementRequested().remove(*this); }

void InteractionManagerScript::initialize() {
    // Sets the flag and tests its old value in one step, so a repeated call leaves the references
    // and the remembered sensitivity alone.
    if (std::exchange(initialized, true)) return;
    inventoryManager = object().get<InventoryManagerScript>();
    myHUD = TarnHud::Instance;
    if (!myHUD) logError("KELInteractionManagerScript:: Cannot find instance of HUD!");
    myHUDData = std::make_shared<TarnHUDData>();

    // A player assigned beforehand is kept; otherwise the name is tried first and the tag second.
    if (!thePlayer) thePlayer = findObject("ControlPlayer");
    if (!thePlayer) thePlayer = findWithTag(tags::Player);
    if (const Ref<Object> camera = findObject("MainCamera"); camera && !CamHypno) CamHypno = camera->get<Hypnosis>();

    if (!thePlayer || !CamHypno) logError("KELInteractionManagerScript:: Player could not be found!");
    if (!interactionObjectPickupLocation || !interactionObjectExamineLocation || !interactionObjectTossLocation ||
        !interactionInventoryLocation) {
        logError("KELInteractionManagerScript:: The player or its components are missing.");
    }
    if (!TarnMenu::Instance()) {
        logError(
            "KELInteractionManagerScript:: There is no Menu present in your scene. This will mean openMenu() and "
            "closeMenu() won't function as expected but the game will still run.");
    }

    // Later restores go back to this value, so it has to be read before any of them.
    rememberStartingMouseSensitivity();
    unZoomedFOV = mainCamera()->fieldOfView;
}

void InteractionManagerScript::onFrame() {
    // One branch runs per frame, so the press that opens the menu in playFreeFrame() cannot close
    // it again in the same frame. In any other state no input is read here and only the HUD data
    // is refreshed.
    if (currentInteractionState == eInteractionState::FREE) {
        playFreeFrame();
    } else if (currentInteractionState == eInteractionState::IN_MENU) {
        if (InputManager::Instance->GetButtonDown(eInput::Menu)) closeMenu();
    }
    refreshHUDData();
}

void InteractionManagerScript::playFreeFrame() {
    const InputManager& input = *InputManager::Instance;
    resolveViewRay();
    if (input.GetButtonDown(eInput::Interact) && !examiningObject && !dockingInProgress) DoInteractAction();
    // Tested after the interact action, so a change of the held object made there counts in this
    // same frame.
    if (currentHeldObject) {
        followHand();
        updateObjectHighlights();
    }
    if (input.GetButtonDown(eInput::PutInInventory) && !dockingInProgress) {
        handleStoreInput();
        updateObjectHighlights();
    }
    if (input.GetButtonDown(eInput::Close) && currentDock && !examiningObject) {
        UnDockPlayer(currentDock->get<InteractableDockScript>()->smoothDock);
    }
    if (input.GetButtonDown(eInput::Menu) && !dockingInProgress && !examiningObject) openMenu();
    // Comes after the inputs, so a docking or undocking that they begin is first checked in this
    // frame.
    if (dockingInProgress) {
        checkDockingCompletion();
        updateObjectHighlights();
    }
    if (smoothMouseChange) easeMouseSensitivity();
}

ControlPlayer& InteractionManagerScript::movement() const { return *thePlayer->get<ControlPlayer>(); }

void InteractionManagerScript::showNotification(const std::string& message) { myHUD->ShowNotification(message); }

void InteractionManagerScript::setInteractionState(eInteractionState state) {
    currentInteractionState = state;
    myHUD->InteractionStateChangeTo(state);
}

void InteractionManagerScript::openMenu() {
    // The menu opens only from free play, so a call during a cutscene or with the menu already
    // open does nothing.
    if (currentInteractionState != eInteractionState::FREE || !TarnMenu::Instance()) return;
    TarnMenu::Instance()->activateMenu();
    // Has to run while the state is still FREE, since it makes the same test again. Called alone,
    // it pauses the game without activating the menu.
    openMenuPanel();
}

void InteractionManagerScript::closeMenu() {
    if (currentInteractionState != eInteractionState::IN_MENU || !TarnMenu::Instance()) return;
    TarnMenu::Instance()->deactivateMenu();
    SalidaMenu();
}

void InteractionManagerScript::openMenuPanel() {
    if (currentInteractionState != eInteractionState::FREE || !TarnMenu::Instance()) return;
    setInteractionState(eInteractionState::IN_MENU);
    // Game time stands still until SalidaMenu() sets the scale back to 1.
    setTimeScale(0);
    disableMovement();
}

void InteractionManagerScript::closeMenuPanel() {
    // Leaves the menu state without deactivating the menu itself, the counterpart of
    // openMenuPanel().
    if (currentInteractionState == eInteractionState::IN_MENU && TarnMenu::Instance()) SalidaMenu();
}

void InteractionManagerScript::SalidaMenu() {
    // Undoes openMenuPanel() in reverse order: movement, time, state. The scale becomes 1 whatever
    // it was before the menu.
    enableMovement();
    setTimeScale(1);
    setInteractionState(eInteractionState::FREE);
}

void InteractionManagerScript::BeginCutscene() {
    GameGestor::Instance->LimpiaIconos();
    // The SUSPENDED state makes onFrame() skip the input and openMenu() refuse, so neither
    // interaction nor menu answers until control comes back.
    suspendPlayerAndInteraction();
    CamController::instance->canLook = false;
}

void InteractionManagerScript::EndCutscene() {
    // Everything that gives the player back his control comes through here, and a catch keeps it until its new day.
    if (GameGestor::Instance->deathHoldsControl()) return;
    resumePlayerAndInteraction(false);
    // Interact, Close and Menu are all ignored while this is set, so a cutscene that began during
    // an examination would otherwise leave them blocked.
    examiningObject = false;
    CamController::instance->canLook = true;
}

void InteractionManagerScript::suspendPlayerAndInteraction() {
    disableMovement();
    // Suspension freezes the player as well as disabling movement; opening the menu only disables
    // movement. Resuming has to undo both.
    movement().playerFrozen = true;
    setInteractionState(eInteractionState::SUSPENDED);
}

void InteractionManagerScript::resumePlayerAndInteraction(bool /*resetLook*/) {
    enableMovement();
    movement().playerFrozen = false;
    setInteractionState(eInteractionState::FREE);
}

void InteractionManagerScript::disableMovement() { movement().disableMovement(); }

void InteractionManagerScript::enableMovement() { movement().enableMovement(); }

void InteractionManagerScript::resetPlayerOnReturnToMainMenu() { movement().resetPlayerForMainMenu(); }

void InteractionManagerScript::rememberStartingMouseSensitivity() {
    startingMouseSensitivity = prefs::getFloat(prefKeys::looksensitivity);
}

void InteractionManagerScript::restorePreviousMouseSensitivity(bool smoothTransition) {
    smoothMouseChange = smoothTransition;
    if (smoothTransition) {
        // The eased way only sets the target. easeMouseSensitivity() then moves towards it in free
        // frames, so nothing changes while a menu or cutscene is on.
        targetMouseSensitivity = startingMouseSensitivity;
        return;
    }
    CamController::instance->mouseSensitivity = startingMouseSensitivity;
    CamController::instance->gamepadSensitivity = prefs::getFloat(prefKeys::gplooksensitivity);
}

void InteractionManagerScript::easeMouseSensitivity() {
    float& sensitivity = CamController::instance->mouseSensitivity;
    // The step grows with the frame's length, so the pace does not depend on the frame rate. At a
    // rate of 2, a frame of 0.1 s moves it by 0.2 at most.
    sensitivity = moveTowards(sensitivity, targetMouseSensitivity, smoothMouseChangeRate * frameTime());
}

void InteractionManagerScript::setMouseSensitivity(float sensitivity) {
    // An easing still under way would pull the new value back towards its old target in the next
    // free frame.
    smoothMouseChange = false;
    CamController::instance->mouseSensitivity = sensitivity;
    CamController::instance->gamepadSensitivity = highlightedGamePadSensitivity;
}

void InteractionManagerScript::changeMouseSensitivityFromMenu(float sensitivity) {
    prefs::setFloat(prefKeys::looksensitivity, sensitivity);
    prefs::save();
    // Reads the preference back, so the new value must be written before this. Later restores then
    // return to the player's new choice.
    rememberStartingMouseSensitivity();
    smoothMouseChange = false;
}

}  // namespace vant
