/*
 * Runs the cable puzzle and the password prompt that leads to the ending. A cable counts as on by
 * the flow speed in its own material; each switch rewrites those speeds, updates the panels and
 * calls CheckStados, which grants energy once all three flow. ActivaEnergy refuses the keyboard
 * until then, and the typed text comes back to OnEnterChannelName.
 */
#include "puzzles/hive/GestorCables.h"

#include "common/log_text.h"
#include "common/text_entry.h"
#include "enemies/director/GestorIA.h"
#include "flow/cutscenes/GesTimeLine.h"
#include "flow/game/GameGestor.h"
#include "platform/renderer/material.h"
#include "platform/renderer/mesh_renderer.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_3d.h"
#include "player/interaction/InteractionManagerScript.h"
#include "player/interaction/TarnEventTrigger.h"
#include "puzzles/codes/codes.h"
#include "puzzles/effects/RotateCamera.h"
#include "puzzles/hive/ControlPanel.h"
#include "puzzles/hive/TiraCajas.h"
#include "puzzles/shared/game_access.h"

namespace vant {
namespace {

constexpr std::string_view kFlowSpeed = "_FlowSpeed";
constexpr float kCamerasOffDelay = 4;
constexpr float kEnergyHintDelay = 3;
constexpr int kMaxTips = 4;
constexpr int kAllBoxesEnding = 7, kFewBoxesEnding = 8, kCamerasOffCutscene = 10;

void setFlowing(MeshRenderer& cable, bool flowing) {
    cable.ownMaterial()->setFloat(kFlowSpeed, flowing ? GestorCables::kFlowing : 0);
}
// The exact comparison works because setFlowing writes this same constant. A material with another
// speed counts as off.
bool isFlowing(MeshRenderer& cable) { return cable.ownMaterial()->getFloat(kFlowSpeed) == GestorCables::kFlowing; }

void announcePassCard() {
    playSound("pickPass");
    showHint("Kestrel/pase2Ok");
}

}  // namespace

void GestorCables::onFirstFrame() {
    // The drawn code is added to the text already there. The whole phrase is what the panel shows
    // and what the typed text must equal.
    fraseBuena += drawCode(glyphs);
    textPanel->text = fraseBuena;
    easterAbiero = false;
}

void GestorCables::ActivadoVerde() {
    playSound("electricOn");
    setFlowing(*rendGreen, true);
    // Green clears the other two and yellow clears orange, so all three flow only after green,
    // then yellow, then the alarm switched on.
    setFlowing(*rendOrange, false);
    setFlowing(*rendYellow, false);
    playSound("PuzzOk");
    showHint("Kestrel/matpuz1");
    panelOrange->ControlOrangeOff(false);
    panelOrange->SetMeGreen();
    panelGreen->ActivaVerde();
    panelYellow->SetOffYellowPanel();
    CheckStados();
}

void GestorCables::ActivadoAmarillo() {
    playSound("electricOn");
    panelYellow->YellowPanelOn();
    // Also unlocks the orange panel, so that it can take the alarm's animation next.
    panelOrange->SetOffOrangePanel();
    showHint("Kestrel/matpuz4");
    playSound("PuzzOk");
    setFlowing(*rendOrange, false);
    setFlowing(*rendYellow, true);
    CheckStados();
}

void GestorCables::ActivadoAlarma() {
    // The flag flips first, so the branch below acts on the new state. It is separate from the
    // orange cable, which green and yellow switch off without touching the flag.
    activadoCamaras = !activadoCamaras;
    if (activadoCamaras) {
        switchAlarmOn();
    } else {
        switchAlarmOff();
    }
    logInfo("alarmas {}", trueOrFalse(activadoCamaras));
    CheckStados();
}

void GestorCables::switchAlarmOn() {
    for (const Ref<TarnEventTrigger>& trigger : trigerCams) trigger->armTheTrigger();
    playSound("electricOn");
    showHint("Kestrel/matpuz2");
    playSound("PuzzOk");
    setFlowing(*rendOrange, true);
    // Set directly, because the yellow panel's own animation leaves its orange bar empty.
    panelYellow->orangeBar->setValue(1);
    panelOrange->ControlOrangeOff(true);
    powerCameras(true);
}

void GestorCables::switchAlarmOff() {
    for (const Ref<TarnEventTrigger>& trigger : trigerCams) trigger->disarmTheTrigger();
    playSound("electricOff");
    showHint("Kestrel/matpuz5Alarm");
    panelGreen->ApagaVerde();
    // Switching the alarm off clears every cable, so the order has to be started again from green.
    for (const Ref<MeshRenderer>& cable : {rendGreen, rendOrange, rendYellow}) setFlowing(*cable, false);
    panelYellow->greenBar->setValue(0);
    panelYellow->yellowBar->setValue(0);
    panelOrange->greenBar->setValue(0);
    panelOrange->ControlOrangeOff(false);
    callLater("CamarasOff", kCamerasOffDelay, &GestorCables::CamarasOff);
    powerCameras(false);
}

void GestorCables::powerCameras(bool on) {
    if (camEmis) camEmis->setKeyword(kEmissionKeyword, on);
    mRotCaM->enabled = on;
    mRotCaM2->enabled = on;
}

void GestorCables::CheckStados() {
    // Called after each switch, so it usually ends here with a cable still off.
    if (!isFlowing(*rendGreen) || !isFlowing(*rendYellow) || !isFlowing(*rendOrange)) return;
    logInfo("TERMINADO");
    // Stays set when the alarm is later switched off, so the machine keeps its energy.
    energy = true;
    energised();
    callLater("MachineDone", kEnergyHintDelay, &GestorCables::MachineDone);
}

void GestorCables::CamarasOff() {
    // Once the level is over nothing can make it due, and it would put itself off for good.
    if (gameManager().isPlayOver()) return;
    // It waits its turn: its end would free a player who is being killed, or cut another cutscene short.
    if (isPlayerCaught() || gameManager().enCinematica) {
        // Tries again after the same delay, as often as needed, until the player is free.
        callLater("CamarasOff", kCamerasOffDelay, &GestorCables::CamarasOff);
        return;
    }
    // The cutscene plays the first time only; later switch-offs show just the hint.
    if (!usadoCutAlarm) gesCam->PonCinematica(kCamerasOffCutscene);
    usadoCutAlarm = true;
    showHint("Kestrel/camOffOk");
}

void GestorCables::MachineDone() { showHint("Kestrel/machinEnergy"); }

void GestorCables::PaseLv1() {
    GestorIA::Instance->Lev1();
    announcePassCard();
    lv1 = true;
}

void GestorCables::PaseLv2() {
    GestorIA::Instance->Lev2();
    announcePassCard();
    lv2 = true;
}

void GestorCables::PanelFound() {
    // Finds 1 to 4 show the tips at indexes 0 to 3, so the list needs four entries. Further finds
    // are ignored.
    if (panelFound >= kMaxTips) return;
    logInfo("PAnel encontroad");
    btnPanelInfo->setActive(true);
    tipsPanel.at(panelFound)->setActive(true);
    ++panelFound;
}

void GestorCables::SwitchPanel() {
    panelOpen = !panelOpen;
    btnPanelMenu->setActive(panelOpen);
    if (panelOpen) {
        interactions().openMenuPanel();
    } else {
        interactions().closeMenuPanel();
    }
}

void GestorCables::ActivaEnergy() {
    if (!energy) {
        showHint("Kestrel/nomachinE");
        return;
    }
    showHint("Kestrel/reqSeq");
    SacaTeclado();
}

void GestorCables::SacaTeclado() {
    showHint("doorRobot6");
    start(UseKeyboard());
}

Routine GestorCables::UseKeyboard() {
    // Every answer that reaches OnEnterChannelName lets the player go again.
    holdPlayer();
    co_await askForText(this, &GestorCables::OnEnterChannelName, isPlayerCaught);
}

void GestorCables::OnEnterChannelName(std::string cual) {
    // The typed text is lower-cased but the phrase is not, so a phrase with capitals could not be
    // matched.
    cual = lowerCased(std::move(cual));
    releasePlayer();
    logInfo("test huevo: {},abierto{}", cual, trueOrFalse(easterAbiero));

    // This check does not replace the password check below. An easter egg word is still compared
    // with the phrase, and once an egg has been opened each later entry shows the used hint first.
    if (easterAbiero) {
        showHint("easterusado");
    } else if (cual == kDuckEasterEgg || cual == kHiveEasterEgg) {
        easterAbiero = true;
    } else {
        logInfo("Wrong Password");
    }
    if (cual == fraseBuena) {
        CompletadoPassword();
    } else {
        WrongPass();
    }
}

void GestorCables::CompletadoPassword() {
    releasePlayer();
    logInfo("Cinematica");
    LanzaCine();
}

void GestorCables::LanzaCine() {
    // Reaching exactly the wanted number of boxes is enough for the first ending.
    gesCam->PonCinematica(mCajas->destroyed >= TiraCajas::kBoxesWanted ? kAllBoxesEnding : kFewBoxesEnding);
    GameGestor::Instance->GameOverLeaderHive();
}

void GestorCables::WrongPass() { releasePlayer(); }

}  // namespace vant
