#include "scenes/kit/player/ControlsPresenter.h"

#include "platform/device.h"
#include "platform/particles.h"
#include "platform/ui/button.h"
#include "platform/ui/picture.h"
#include "player/camera/CamController.h"
#include "player/gun/Disparando.h"
#include "player/hud/UIHint.h"
#include "player/input/TouchActions.h"
#include "player/interaction/InteractableInventoryItemScript.h"
#include "player/interaction/InteractionManagerScript.h"
#include "player/movement/ControlPlayer.h"

namespace vant {
namespace {

constexpr float kLegendScale = 0.8f;

}  // namespace

bool isPlayedByTouch() {
    return input::lastDevice() == InputDevice::Touch || (device::isMobile() && !device::isPcStore());
}

void ControlsPresenter::onLateFrame() {
    const bool isPlaying = kit.interaction->currentInteractionState == eInteractionState::FREE;
    for (const HintButton& button : hintButtons) button.face->setActive(button.hint->myIcons->enabled);
    // A robot vacuum cannot stand up, and its button would be an empty ring.
    kit.movement->sentarse->object().setActive(!kit.movement->soyRoomba);
    storeButton->setActive(isPlaying && hasSomethingToStore());
    showGun(isPlaying);
    // It reads the drop input, which would otherwise throw things in menus and cutscenes too.
    kit.touchActions->enabled = isPlaying;
}

void ControlsPresenter::followDevice() {
    const InputDevice device = input::lastDevice();
    const bool isTouching = isPlayedByTouch();
    for (const Ref<Object>& control : touchOnly) control->setActive(isTouching);
    buttonCorner->setLocalScale(Vec3(isTouching ? 1 : kLegendScale));
    // Touch and the other devices each keep their own angles, and the view must not jump from one to the other.
    if (std::exchange(device_, device) != device && kit.camera->enabled && kit.camera->canLook) {
        kit.camera->UpdateCameraToCurrentRotation();
    }
}

// Cutscenes, catches and refused throws all hide the gun's buttons, and nothing else would bring them back.
void ControlsPresenter::showGun(bool isPlaying) {
    Disparando& gun = *kit.gun;
    const bool isReady =
        isPlaying && gun.equipada && kit.interaction->HasObjectInHand() && !kit.interaction->currentDock;
    isReady ? gun.showButtonsForState() : gun.OcultaBtn();
    isReady&& gun.tengoBalas ? gun.dispPartis->play() : gun.dispPartis->stop();
}

bool ControlsPresenter::hasSomethingToStore() const {
    for (const Ref<Object>& candidate :
         {kit.interaction->currentInteractableObject, kit.interaction->currentHeldObject}) {
        const auto item = candidate ? candidate->get<InteractableInventoryItemScript>() : nullptr;
        if (!item) continue;
        // The use button stores such an item by itself, but only with an empty hand.
        const bool isStoredByUse = item->directoInventario && !kit.interaction->HasObjectInHand();
        return InteractionManagerScript::canBeStored(*item) && !isStoredByUse;
    }
    return false;
}

}  // namespace vant
