/*
 * Drives a machine that turns three delivered parts into a weapon and later reloads it. The parts
 * counter unlocks btnMake and a battery unlocks btnReload; UnirArma and Recargar then start the
 * same CogerNueva routine and ask for a new battery. Steps are gated by the buttons' colliders, so
 * a step opens when an earlier one switches its collider on.
 */
#include "puzzles/machines/GestorArma.h"

#include "common/preference_keys.h"
#include "common/switching.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/particles.h"
#include "platform/physics/collider.h"
#include "platform/preferences.h"
#include "platform/renderer/mesh_renderer.h"
#include "player/core/Salud.h"
#include "player/core/TarniPlayer.h"
#include "player/gun/Disparando.h"
#include "player/input/TouchActions.h"
#include "puzzles/machines/TiltMaterial.h"
#include "puzzles/shared/game_access.h"

namespace vant {
namespace {

constexpr int kPartCount = 3;
constexpr float kMakingSeconds = 5;
constexpr char kPartsMissingHint[] = "msgArmaLess";

}  // namespace

void GestorArma::onWake() {
    faltanPiezas = true;
    miAudio = object().get<AudioSource>();
    // btnMake waits for the third part, btnReload for a battery, and btnBateria for askForBattery
    // or the end of CogerNueva.
    for (const Ref<BoxCollider>& button : {btnBateria, btnMake, btnReload}) button->enabled = false;
    SuperWea = prefs::getInt(prefKeys::weaponOk);
    if (SuperWea == 1) armaCompleta->setActive(true);
}

void GestorArma::CogerTrozo(Ref<Object> trozo) {
    trozo->get<BoxCollider>()->enabled = false;
    if (const Ref<Animator> slide = trozo->get<Animator>()) slide->enabled = true;
    showHint("msgArmaIn");
    // The equality holds only on the third part, so a further delivery can't switch btnMake back
    // on after UnirArma has turned it off.
    if (++partesArma == kPartCount) btnMake->enabled = true;
}

void GestorArma::CogeBateria() {
    showHint("msgMaquina");
    noBatery->StopBatera();
    hasEnergy = true;
    btnBateria->enabled = false;
    btnBateriaMesh->setMaterial(btnBateriaMat);
    btnReload->enabled = true;
}

void GestorArma::AbrirPuerta() {
    if (!hasEnergy) {
        miAudio->playOnce(noBattery);
        showHint("btnDanger");
    }
    // Once abierta is set, the hatch clip isn't played again and the call ends in the refusal
    // sound and hint.
    if (abierta) {
        miAudio->playOnce(noBattery);
        showHint(kPartsMissingHint);
        return;
    }
    showHint(kPartsMissingHint);
    compuerta->play();
    miAudio->playOnce(openDoor);
    abierta = true;
}

void GestorArma::UnirArma() {
    if (partesArma < kPartCount) {
        miAudio->playOnce(noBattery);
        showHint(kPartsMissingHint);
        logInfo("llegamos aqui");
    } else if (partesArma == kPartCount) {
        // partesArma stays at three after the making, so switching this button off is what keeps a
        // second press from starting CogerNueva again.
        btnMake->enabled = false;
        start(CogerNueva());
        faltanPiezas = false;
        askForBattery();
    }
}

// Runs for both making and reloading. weaponReady is raised last, after the wait, when the weapon
// is showing and the battery is spent.
Routine GestorArma::CogerNueva() {
    efectosMade->play();
    efectosMade2->play();
    miAudio->playOnce(fabricala);
    co_await seconds(kMakingSeconds);
    setAllActive(trozos, false);
    armaCompleta->setActive(true);
    hasEnergy = false;
    btnBateria->enabled = true;
    weaponReady();
}

void GestorArma::Recargar() {
    // Both checks come before the return, so a player who lacks battery and weapon triggers both
    // hints, the weapon one last.
    if (!hasEnergy) showHint("msgIntroba");
    if (!armaEnMaquina) showHint("msgIntroduce");
    if (!hasEnergy || !armaEnMaquina) return;
    showHint("msgReload");
    misBalas->tengoBalas = true;
    start(CogerNueva());
    askForBattery();
}

void GestorArma::askForBattery() {
    noBatery->NoBateria();
    btnBateria->enabled = true;
    btnReload->enabled = false;
}

void GestorArma::ArmaIntroducida(bool ArmaDentro) {
    armaEnMaquina = ArmaDentro;
    // Taking the weapon out only clears the flag; the shoot button is touched on insertion alone.
    if (!ArmaDentro) return;
    TouchActions& buttons = *TarniPlayer::Instance->object().get<Salud>()->misBotones;
    buttons.QuitoBotonShoot();
}

void GestorArma::DetenerMotor() {
    showHint(operando ? "esperaArma" : kPartsMissingHint);
    if (operando) miAudio->playOnce(working);
}

}  // namespace vant
