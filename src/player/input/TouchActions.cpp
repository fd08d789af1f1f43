/*
 * Passes the calls of the on-screen buttons on to the interaction manager and the menu. The drop
 * input is polled each frame and ends in the same DejarObjeto() that a button can call, so both
 * ways of letting go also hide the gun's buttons.
 */
#include "player/input/TouchActions.h"

#include "player/input/InputManager.h"
#include "player/interaction/InteractionManagerScript.h"
#include "player/menu/TarnMenu.h"

namespace vant {

void TouchActions::onFrame() {
    if (InputManager::Instance->GetDropButtonDown()) DejarObjeto();
}

void TouchActions::DoOpenMenu() { InteractionManagerScript::Instance->openMenu(); }

void TouchActions::DoOpenNotas() {
    DoOpenMenu();
    TarnMenu::Instance()->SacaNotasAntes();
}

void TouchActions::DoGetAction() { InteractionManagerScript::Instance->GetHeldObject(); }

void TouchActions::DejarObjeto() {
    InteractionManagerScript::Instance->Depositar();
    QuitoBotonShoot();
}

void TouchActions::Levantate() { InteractionManagerScript::Instance->Levantate(); }

void TouchActions::QuitoBotonShoot() {
    // Either reference may be unset, so each is tested by itself.
    if (btnDisparo) btnDisparo->setActive(false);
    if (btnReload) btnReload->setActive(false);
}

}  // namespace vant
