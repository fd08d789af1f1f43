/*
 * Handles the player's catch, his death and the tagged zones that he touches. TakeDamage only
 * prepares him, by standing him up and emptying his hands; MuestraSangre starts the timed death in
 * Die, with muriendo as the guard against a second one. The trigger methods choose by the tag of
 * the other object, and what some zones switch on when he enters, they switch off when he leaves.
 */
#include "player/core/Salud.h"

#include "common/tags.h"
#include "enemies/director/GestorIA.h"
#include "enemies/machine/MiniStateController.h"
#include "flow/game/GameGestor.h"
#include "platform/physics.h"
#include "platform/renderer/camera.h"
#include "platform/ui/canvas.h"
#include "player/core/TarnCore.h"
#include "player/input/TouchActions.h"
#include "player/interaction/InteractionManagerScript.h"
#include "player/movement/ControlPlayer.h"
#include "puzzles/christmas/BreakForce.h"
#include "puzzles/vacuum/GestorMiniGame.h"

namespace vant {
namespace {

constexpr int kChapterWithHammer = 2;
constexpr float kBumpRecoil = 0.5f;
constexpr int kTravelPanelOrder = 200;

constexpr char kCameraZone[] = "Camara";
constexpr char kCutsceneArmingZone[] = "Activador";
constexpr char kMeetingZone[] = "Cinematica";
constexpr char kTravelZone[] = "PortHald";
constexpr char kBombZone[] = "Zonabomba";
constexpr char kDynamiteZone[] = "Dinamita";
constexpr char kNoBatteryZone[] = "NoBateri";

}  // namespace

void Salud::onWake() {
    activadoSpeed = false;
    controlador = object().get<ControlPlayer>();
}

void Salud::onFirstFrame() {
    gameManager = GameGestor::Instance;
    soyRomba = chocado = false;
}

void Salud::TakeDamage(bool /*esboss*/) {
    controlador->MuertoNoSpirales();
    controlador->disableCrouch();
    controlador->EnPieRapid();
    controlador->ChangeToStandUp();
    InteractionManagerScript::Instance->DropDeadObject();
    // Only chapter 2 needs this call after the drop.
    if (gameManager->nCapitulo == kChapterWithHammer) BreakForce::RestoreCurrentHiddenObject();
    start(AfterDead());
}

Routine Salud::AfterDead() {
    co_await seconds(0.2f);
    misBotones->QuitoBotonShoot();
}

void Salud::MueroRestart() { MuestraSangre(); }

void Salud::MuestraSangre() {
    // The flag is set before the routine starts, so several calls in the same frame still give one
    // death.
    if (!std::exchange(muriendo, true)) start(Die());
}

Routine Salud::Die() {
    // He is back at the start point first, and the rest follows around him: VistoEmpezamos at 1 s,
    // Muerto at 5 s, and a new death possible from 7 s.
    TarnCore::Instance->Reload();
    co_await seconds(1);
    gameManager->VistoEmpezamos();
    co_await seconds(4);
    gameManager->Muerto();
    controlador->TiradoBarril();
    GestorIA::Instance->mePuedoEsconde = true;
    co_await seconds(2);
    muriendo = false;
}

void Salud::onTriggerEnter(Collider& other) {
    Object& zone = other.object();
    if (zone.tag == tags::Robot) {
        // Only a player who is driving a vacuum can bump, and chocado limits it to one bump until
        // the flag is cleared.
        if (soyRomba && !chocado) bumpInto(zone);
    } else if (zone.tag == kCameraZone) {
        seguridad->enabled = true;
    } else if (zone.tag == tags::Ascensor) {
        // Once the boost is granted, the button is not offered again.
        if (!activadoSpeed) btnAcelerame->setActive(true);
    } else if (zone.tag == kCutsceneArmingZone) {
        actCinematica->enabled = true;
        // The zone switches itself off, so walking through it again does nothing.
        zone.setActive(false);
    } else if (zone.tag == kMeetingZone) {
        gameManager->CienReunio();
        zone.setActive(false);
    } else if (zone.tag == kTravelZone) {
        panelViaje->setActive(true);
        // The canvas is raised together with the panel, and onTriggerExit puts the order back to
        // 0.
        cvJuego->sortingOrder = kTravelPanelOrder;
    } else if (zone.tag == kBombZone) {
        gameManager->SacaTexto("bombaHere");
    }
}

void Salud::onTriggerStay(Collider& other) {
    const std::string& zone = other.object().tag;
    // Stay events repeat for as long as he is inside, and TakeDamage has no guard of its own.
    // Without the check on muriendo he would be made to drop things and stand up again throughout
    // the death.
    if (zone == kDynamiteZone && !muriendo) {
        TakeDamage(true);
        MuestraSangre();
    } else if (zone == kNoBatteryZone) {
        gameManager->SacaTexto("needPlutonio");
    } else if (zone == kBombZone) {
        gameManager->SacaTexto("bombaHere");
    }
}

void Salud::onTriggerExit(Collider& other) {
    const std::string& zone = other.object().tag;
    if (zone == tags::Ascensor) {
        btnAcelerame->setActive(false);
    } else if (zone == kCameraZone) {
        seguridad->enabled = false;
    } else if (zone == kTravelZone) {
        cvJuego->sortingOrder = 0;
        panelViaje->setActive(false);
        logInfo("saliendo de base");
    } else if (zone == kNoBatteryZone) {
        gameManager->SacaTexto("needPlutonio");
    }
}

void Salud::bumpInto(Object& vacuum) {
    vacuum.get<MiniStateController>()->Choque();
    miniGame->ColocaPlayer();
    InteractionManagerScript::Instance->DropHeldObject();
    // He is pushed half a unit against the way he faces. The move goes through the character
    // controller, so walls can stop it.
    object().get<CharacterController>()->move(-object().forward() * kBumpRecoil);
    instantiate(partis, vacuum.position());
    // Set last, this makes onTriggerEnter ignore further contacts with vacuums.
    chocado = true;
}

}  // namespace vant
