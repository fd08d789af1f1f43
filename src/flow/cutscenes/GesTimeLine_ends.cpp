/*
 * Ends the coded cutscenes and hands play back. TerminaCinema accepts the first end signal and,
 * after a short delay, RealFinCinema resets the view, runs the action for tipoCine, turns the rig
 * off and has the background fade a second later. tipoCine must therefore keep its value through
 * that delay. The escape's action also starts a countdown, which either runs out into failEscape
 * and RollBacl or is ended by stopEscapeCountdown.
 */
#include "common/log_text.h"
#include "common/preference_keys.h"
#include "enemies/director/GestorIA.h"
#include "enemies/machine/StateController.h"
#include "flow/cutscenes/GesTimeLine.h"
#include "flow/game/GameGestor.h"
#include "flow/sound/SoundManager.h"
#include "platform/animation/animator.h"
#include "platform/audio.h"
#include "platform/cutscene.h"
#include "platform/localization.h"
#include "platform/navigation/nav_agent.h"
#include "platform/preferences.h"
#include "platform/renderer/camera.h"
#include "platform/renderer/lighting.h"
#include "platform/ui/fade_group.h"
#include "platform/ui/label.h"
#include "player/camera/CamController.h"
#include "player/core/TarnCore.h"
#include "player/interaction/InteractionManagerScript.h"
#include "player/movement/ControlPlayer.h"
#include "player/ui/UIEffects.h"
#include "puzzles/hive/PuzzSimon.h"

namespace vant::tarnholt {

namespace {

constexpr float kEndDelay = 1.41f;

GameGestor& game() { return *GameGestor::Instance; }

void stopAndHide(CutscenePlayer& cutscene) {
    cutscene.stop();
    cutscene.object().setActive(false);
}

}  // namespace

void GesTimeLine::TerminaCinema() {
    logInfo("cerrandoCine {}", trueOrFalse(cerrandoCine));
    // A second signal during the delay would queue the end action again and, after an intro, start
    // the first day twice.
    if (cerrandoCine) return;
    cerrandoCine = true;
    game().botonSkip->setActive(false);
    callLater("RealFinCinema", kEndDelay, &GesTimeLine::RealFinCinema);
}

void GesTimeLine::RealFinCinema() {
    // Copied first, so that codeEnded reports the cutscene that has ended even if something in
    // between changes tipoCine.
    const int code = tipoCine;
    logInfo("Revisa TerminaCinema{}", code);
    InitFinTermina();
    runEndAction();
    BrainCam(false);
    callLater("After1Fade", 1, &GesTimeLine::After1Fade);
    codeEnded(code);
}

void GesTimeLine::InitFinTermina() {
    // With facil at 3 there is fog regardless of wantDark; at 2 or below only when wantDark is 1.
    fog().enabled = game().facil > 2 || wantDark == 1;
    game().botonSkip->setActive(false);
    // Full alpha puts the background up before the end action runs. After1Fade takes it away one
    // second after the rig is off.
    game().cinemaBackground().canvasGroup->alpha = 1;
    object().get<Camera>()->fieldOfView = CamController::kNormalFieldOfView;
    logInfo("FINAL CINE:  {}", tipoCine);
}

void GesTimeLine::runEndAction() {
    using namespace cutsceneCodes;
    // A code without a case gets no action of its own, but RealFinCinema still does its common
    // steps.
    switch (tipoCine) {
        case SkippedIntro:
        case Intro: finishIntro(); break;
        case SecretaryMissionIntro: FinIntroSecre(); break;
        case LordMissionIntro: FinIntroM2(); break;
        case Parents: finishParents(); break;
        case Escape: finishEscape(); break;
        case Teleport:
            cinePorting->stop();
            game().SecuenVivo();
            // Starts the fade at once, ahead of the one that After1Fade brings a second later.
            game().cinemaBackground().DoFadeOut();
            break;
        case Meeting:
            cineReunio->stop();
            music::triggerClip("Playing");
            game().FinReeunion();
            break;
        case FirstHiveEnding:
            showHiveEndScreen("Kestrel/tip2Maq");
            colmena1->stop();
            break;
        case SecondHiveEnding:
            showHiveEndScreen("Kestrel/alterEnd");
            colmena2->stop();
            break;
        case Instanced:
        case CamerasOff:
            // Both codes use the one cutscene on this object, so stopping it serves either.
            cutSceneInstanced->get<CutscenePlayer>()->stop();
            game().ComunFin("");
            break;
        case Warehouse:
            stopAndHide(*Bodega);
            game().ComunFin("");
            break;
        case SecondDeath:
            game().ActivaTodoEnd();
            cineDead2->stop();
            break;
        case Death:
            game().ActivaTodoEnd();
            cineDeadDir->stop();
            break;
        case Win:
            game().ActivaTodoEnd();
            cineWin->stop();
            break;
    }
}

void GesTimeLine::After1Fade() { game().cinemaBackground().DoFadeOut(); }

void GesTimeLine::FinComun() { BrainCam(false); }

void GesTimeLine::startFirstDay() { start(game().InicioSecuenciaGame()); }

void GesTimeLine::finishIntro() {
    TarnCore::Instance->Reload();
    stopAndHide(*director);
    // The hint comes 5 seconds later on its own timer, while the first day's sequence is already
    // under way.
    callLater("DelaedHint", 5, &GesTimeLine::DelaedHint);
    startFirstDay();
}

void GesTimeLine::DelaedHint() { game().SacaTexto("Santa/sientate"); }

void GesTimeLine::FinIntroSecre() {
    logInfo("Fin de Intro");
    nMision1->stop();
    startFirstDay();
    BrainCam(false);
    game().SacaTexto("mMision2");
    SoundManager::Instance->AudioCinema("Playing");
}

void GesTimeLine::FinIntroM2() {
    game().paseHald->setActive(true);
    nMision2->stop();
    startFirstDay();
    BrainCam(false);
    game().SacaTexto("mis2unlock");
    SoundManager::Instance->AudioCinema("Playing");
    GestorIA::Instance->ActivaLord();
    // Queued in reverse: SayInfo2 speaks at 20 seconds and SayPhoto at 30.
    callLater("SayPhoto", 30, &GesTimeLine::SayPhoto);
    callLater("SayInfo2", 20, &GesTimeLine::SayInfo2);
}

void GesTimeLine::SayPhoto() { game().SacaTexto("mis2msgLater"); }

void GesTimeLine::SayInfo2() { game().SacaTexto("mis2introLater"); }

void GesTimeLine::FinMision() {
    FinM1->stop();
    logInfo("Fin de mision?");
    // Writes 1 only over 0, so finishing this mission again does not lower the 2 that FinMision2
    // stores.
    if (prefs::getInt(prefKeys::MisionDone) == 0) prefs::setInt(prefKeys::MisionDone, 1);
    showMissionEndScreen();
}

void GesTimeLine::FinMision2() {
    FinM2->stop();
    logInfo("Fin de mision 2");
    prefs::setInt(prefKeys::MisionDone, 2);
    showMissionEndScreen();
}

void GesTimeLine::showMissionEndScreen() {
    game().ActivaTodoEnd();
    // Assigns from right to left, so the label in this scene and the one held by the game show the
    // same text.
    game().msgEndVideos->text = msgEndVideos->get<Label>()->text = translate("endOk");
    msgEndVideos->setActive(true);
}

void GesTimeLine::showHiveEndScreen(std::string_view key) {
    game().cinemaBackground().DoFadeIn();
    game().ActivaTodoEnd();
    game().msgEndVideos->text = translate(key);
    msgEndVideos->setActive(true);
}

void GesTimeLine::triggerParents(std::string_view trigger) {
    padre->setTrigger(trigger);
    madre->setTrigger(trigger);
}

void GesTimeLine::finishParents() {
    videoPadres->stop();
    triggerParents("WakeUp");
    game().ComunFin();
    music::triggerClip("Playing");
}

void GesTimeLine::finishEscape() {
    // stopEscapeCountdown finds the routine by this name, so the two strings must stay the same.
    start("Contadoer", Contadoer());
    game().SacaTexto("unlockSimon");
    TarnCore::Instance->PosPasillo();
    videoHuida->stop();
    triggerParents("DePie");
    game().elPlayer->get<ControlPlayer>()->enabled = true;
    game().ComunFin();
    music::triggerClip("Playing");
}

Routine GesTimeLine::Contadoer() {
    contImg->setActive(true);
    while (timeCont > 0) {
        // Lowers the count before showing it: from 70 the first number is 69, 0 appears after 69
        // seconds, and the escape fails one second after that.
        contTxt->text = fmt::format("{}", --timeCont);
        co_await seconds(1);
    }
    // Started apart, so that stopping the countdown cannot leave the player in cutscene mode.
    start(failEscape());
}

Routine GesTimeLine::failEscape() {
    // Cutscene mode comes first and lasts until everything is back in place: a second passes
    // before the corridor is reset and the player moved out, and another before control returns.
    game().ComunCine();
    co_await seconds(1);
    RollBacl();
    const Ref<StateController> boss = GestorIA::Instance->Boss;
    // Comes after RollBacl, which activates the boss. The boss needs at least one waypoint here.
    boss->agent->warp(boss->wayPointList.at(0)->position());
    TarnCore::Instance->PosOutPasillo();
    co_await seconds(1);
    game().ComunFin();
    game().elPlayer->get<ControlPlayer>()->enabled = true;
}

void GesTimeLine::stopEscapeCountdown() {
    // The routine has to stop before the reset, or it would go on counting down from the fresh 70
    // seconds. Once the count has run out this no longer helps, as failEscape runs as a routine of
    // its own.
    stopRoutines("Contadoer");
    resetEscapeCountdown();
}

void GesTimeLine::resetEscapeCountdown() {
    contImg->setActive(false);
    // Contadoer counts on from whatever is left here. Without the refill a second escape would be
    // shorter, or fail at once from 0.
    timeCont = kEscapeSeconds;
}

void GesTimeLine::RollBacl() {
    resetEscapeCountdown();
    for (const Ref<PuzzSimon>& box : {anim1, anim2, anim3}) box->ResetDoors();
    // The old poses of both parents must have been stored before the escape moved them, since they
    // are used here as they stand.
    padre->object().setPose({posOldPadre, posRotPadre});
    madre->object().setPose({posOldMadre, posRotMadre});
    InteractionManagerScript::Instance->EndCutscene();
    GestorIA::Instance->ActivaBoss();
    triggerParents("WakeUp");
    music::triggerClip("GameOver");
}

}  // namespace vant::tarnholt
