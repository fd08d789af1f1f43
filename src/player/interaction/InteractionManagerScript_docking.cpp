/*
 * Seats the player in a dock and gets him out again. DockPlayer and UnDockPlayer only start a
 * move: they pass it to the movement component, note its direction in currentDockActionType and
 * raise dockingInProgress. checkDockingCompletion closes the move once the movement reports its
 * end. currentDock stays set from the start of docking to the end of undocking, while SoloUnDock
 * clears it at once without waiting.
 */
#include "player/interaction/InteractionManagerScript.h"

#include "common/layers.h"
#include "enemies/director/GestorIA.h"
#include "flow/game/GameGestor.h"
#include "platform/renderer.h"
#include "player/camera/CamController.h"
#include "player/hud/TarnHud.h"
#include "player/interaction/InteractableDockScript.h"

namespace vant {

using DockAction = ControlPlayer::ePlayerDockingState;

// Both refusals come before SoloUnDock, so a player whose request is turned down stays in the dock
// he already occupies.
void InteractionManagerScript::DockPlayer(InteractableDockScript& dock) {
    if (!GestorIA::Instance->mePuedoEsconde) return GameGestor::Instance->SacaTexto("noVisible");
    // A dock without its two points has reported that already.
    if (!dock.myDockTransform || !dock.myFocusTransform) return;
    // Going straight from one dock to the next would leave the first one occupied for good.
    if (currentDock) SoloUnDock();

    const Vec3 focus = dock.myFocusTransform->position();
    currentDock = dock.object();
    dock.dock();
    movement().dockThePlayer(*dock.myDockTransform, dock.dockedViewLimits, focus, dock.smoothDock);
    currentDockActionType = DockAction::DOCKING;
    dockingInProgress = true;
    logInfo("Esconder Player");

    CamController& camera = *CamController::instance;
    thePlayer->setLayer(layers::Default);
    camera.docked = true;
    GameGestor::Instance->pickupCamera->enabled = false;
    // Looking stays off until checkDockingCompletion or SoloUnDock turns it on again, so the turn
    // towards the focus point is made here by code.
    camera.canLook = false;
    camera.LookAtPosition(focus);
    camera.UpdateCameraToCurrentRotation();
    myHUD->hideIcon->setActive(true);
}

// currentDock must outlive this call, because checkDockingCompletion still needs it for
// finishUnDocking. Without a dock nothing happens.
void InteractionManagerScript::UnDockPlayer(bool smoothDock) {
    if (!currentDock) return;
    movement().unDockThePlayer(smoothDock);
    currentDock->get<InteractableDockScript>()->unDock();
    currentDockActionType = DockAction::UNDOCKING;
    dockingInProgress = true;
    CamController::instance->docked = false;
    showPlayerOutsideDock();
    myHUD->hideIcon->setActive(false);
}

bool InteractionManagerScript::dockingCompleted() const { return !movement().dockInProgress(); }

// Call only while dockingInProgress is set: currentDock is dereferenced unchecked, and the two are
// set and cleared so that a running move has a dock.
void InteractionManagerScript::checkDockingCompletion() {
    if (!dockingCompleted()) return;
    dockingInProgress = false;
    InteractableDockScript& dock = *currentDock->get<InteractableDockScript>();
    if (currentDockActionType == DockAction::UNDOCKING) {
        dock.finishUnDocking();
        currentDock = {};
    } else {
        dock.finishDocking();
    }
    CamController::instance->canLook = true;
    unhideAllUI();
}

void InteractionManagerScript::SoloUnDock() {
    if (currentDock) {
        currentDock->get<InteractableDockScript>()->unDock();
        movement().unDockThePlayer(false);
        dockingInProgress = false;
        currentDock = {};
        CamController::instance->canLook = true;
        myHUD->hideIcon->setActive(false);
        CamController::instance->docked = false;
    }
    // Runs even without a dock, so the player's layer and the pickup camera are restored in either
    // case.
    showPlayerOutsideDock();
}

void InteractionManagerScript::showPlayerOutsideDock() {
    GameGestor::Instance->pickupCamera->enabled = true;
    thePlayer->setLayer(layers::Player);
}

}  // namespace vant
