/*
 * Places the player when the level wakes and moves him later, either back to the start point or to
 * a fixed one. Each move takes control away first; Reload returns it by a delayed call to Reset,
 * while the teleports leave it off.
 */
#include "player/core/TarnCore.h"

#include "common/singleton.h"
#include "player/camera/CamController.h"
#include "player/core/PlayerStart.h"
#include "player/hud/TarnHud.h"
#include "player/interaction/InteractionManagerScript.h"
#include "player/movement/ControlPlayer.h"

namespace vant {
namespace {

constexpr float kResetDelay = 0.15f;
constexpr float kOutOfMapDelay = 0.25f;

}  // namespace

void TarnCore::onWake() {
    // A component that fails to claim the instance must not move the player or set up the HUD a
    // second time.
    if (!claimInstance(Instance, *this) || initialized) return;
    initialized = true;
    initialize();
}

void TarnCore::initialize() {
    if (puntoIni) {
        player->setPosition(puntoIni->position());
    } else {
        logWarning("No encuentro donde hace spawn el player");
        player->setPose({});
    }
    TarnHud::Instance->initialize();
    InteractionManagerScript::Instance->initialize();
}

void TarnCore::Reload() {
    // A dock would draw him back to itself, through the walls. Out of one, he keeps his layer: a sequence that has
    // hidden him from the enemies brings him back to the start point hidden.
    InteractionManagerScript& hands = *InteractionManagerScript::Instance;
    if (hands.currentDock) hands.SoloUnDock();
    CamController& camera = *CamController::instance;
    player->get<ControlPlayer>()->enabled = false;
    // Disabling the camera clears its rotation, so it has to come before the start point's
    // rotation is set. UpdateCameraToCurrentRotation then reads that rotation, or the old look
    // angles would return with control.
    camera.enabled = false;
    camera.object().setRotation(puntoIni->rotation());
    player->setPose(puntoIni->pose());
    camera.UpdateCameraToCurrentRotation();
    callLater("Reset", kResetDelay, &TarnCore::Reset);
}

void TarnCore::Reset() {
    CamController::instance->enabled = true;
    setControl(true);
}

void TarnCore::FueraDeMapa() {
    setControl(false);
    Reload();
    callLater("RecuperaLuego", kOutOfMapDelay, &TarnCore::RecuperaLuego);
}

void TarnCore::RecuperaLuego() { setControl(true); }

void TarnCore::CambiaInicio() {
    puntoIni->setPosition(puntOutPasillo->position());
    // PlayerStart moves itself to posInicial on its first frame, so moving only the object before
    // then would be undone.
    puntoIni->get<PlayerStart>()->CambiaposInicial(puntOutPasillo->position());
}

void TarnCore::PosPasillo() { teleportTo(*puntPasillo); }

void TarnCore::PosOutPasillo() { teleportTo(*puntOutPasillo); }

void TarnCore::posMeet() {
    logInfo("MEET aqui");
    teleportTo(*puntMeet);
}

void TarnCore::teleportTo(const Object& point) {
    setControl(false);
    // With canLook off the camera no longer follows the eyes, so it has to be moved along with
    // him.
    CamController::instance->object().setPosition(point.position());
    player->setPose(point.pose());
}

void TarnCore::setControl(bool on) {
    CamController::instance->canLook = on;
    player->get<ControlPlayer>()->enabled = on;
}

}  // namespace vant
