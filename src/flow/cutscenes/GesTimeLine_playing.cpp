/*
 * Starts the level's cutscenes, each through a method that prepares what the sequence needs and
 * then calls play. PonCinematica picks a sequence by code, enters cutscene mode through GameGestor
 * and announces the code through codeStarted; apart from PlayIntro, which may go through it, the
 * other starters bypass that signal. tipoCine holds the last code passed to setCode, which also
 * clears cerrandoCine. Sequences shown through miBrain switch it on themselves, mostly by way of
 * playOnRig, or leave that to DelayFadeOut.
 */
#include "common/log_text.h"
#include "common/preference_keys.h"
#include "enemies/cyborg/CtrlRobot.h"
#include "flow/cutscenes/GesTimeLine.h"
#include "flow/game/GameGestor.h"
#include "flow/level/GestorHaldoracion.h"
#include "flow/sound/SoundManager.h"
#include "platform/animation/animator.h"
#include "platform/audio.h"
#include "platform/cutscene.h"
#include "platform/preferences.h"
#include "platform/renderer/lighting.h"
#include "player/camera/CamController.h"
#include "player/core/TarnCore.h"
#include "player/movement/ControlPlayer.h"
#include "player/ui/UIEffects.h"

namespace vant::tarnholt {

namespace {

// Activates the object before playing, for sequences whose object may still be inactive.
void showAndPlay(CutscenePlayer& cutscene) {
    cutscene.object().setActive(true);
    cutscene.play();
}

}  // namespace

void GesTimeLine::setCode(int code) {
    tipoCine = code;
    cerrandoCine = false;
}

void GesTimeLine::BrainCam(bool on) { miBrain->enabled = on; }

void GesTimeLine::playOnRig(Ref<CutscenePlayer> cutscene) {
    BrainCam(true);
    cutscene->play();
}

void GesTimeLine::PlayIntro() {
    wantDark = prefs::getInt(prefKeys::DarkMode);
    // Set before the test so that a skipped intro leaves SkippedIntro in tipoCine; otherwise
    // PonCinematica replaces it with Intro.
    setCode(cutsceneCodes::SkippedIntro);
    if (saltaCine) {
        startFirstDay();
        BrainCam(false);
        return;
    }
    PonCinematica(cutsceneCodes::Intro);
    logInfo("sucede en intPonCinematicaro");
}

void GesTimeLine::PonCinematica(int cine) {
    GameGestor& game = *GameGestor::Instance;
    // Off for every code by default; the Intro and Win cases below switch it back on.
    fog().enabled = false;
    setCode(cine);
    game.ComunCine();
    // ComunCine has just set the background fading in, so enabling miBrain and fading that
    // background out are put off. The sequence itself does not wait: the switch below starts it at
    // once.
    callLater("DelayFadeOut", 1, &GesTimeLine::DelayFadeOut);
    switch (cine) {
        case cutsceneCodes::FirstHiveEnding:
            showAndPlay(*colmena1);
            game.botonSkip->setActive(true);
            break;
        case cutsceneCodes::SecondHiveEnding:
            colmena2->rebuild();
            colmena2->speed = veloPlay;
            showAndPlay(*colmena2);
            break;
        // Plays nothing, yet the code is still stored and still reaches the listeners of
        // codeStarted.
        case cutsceneCodes::CamerasOff: logInfo("Pon cine: {}", cine); break;
        case cutsceneCodes::Warehouse: showAndPlay(*Bodega); break;
        case cutsceneCodes::Intro:
            fog().enabled = true;
            game.StartLive->DoFadeOut();
            director->play();
            game.botonSkip->setActive(true);
            break;
        case cutsceneCodes::Win:
            fog().enabled = true;
            game.StartLive->DoFadeOut();
            cineWin->play();
            break;
    }
    // Sent after the switch, when the sequence has already been started. ChristmasGestor listens
    // to this and takes Win as the end of its level.
    codeStarted(cine);
}

void GesTimeLine::DelayFadeOut() {
    BrainCam(true);
    GameGestor::Instance->cinemaBackground().DoFadeOut();
}

void GesTimeLine::PlayPadres() {
    music::triggerClip("MiniGame");
    GameGestor::Instance->ComunCine();
    playOnRig(videoPadres);
    setCode(cutsceneCodes::Parents);
    // Both poses go into members, so another call overwrites the ones kept here.
    posOldPadre = padre->object().position();
    posRotPadre = padre->object().rotation();
    posOldMadre = madre->object().position();
    posRotMadre = madre->object().rotation();
    logInfo("posold{}", describe(posOldMadre));
}

void GesTimeLine::PlayHuida() {
    GameGestor& game = *GameGestor::Instance;
    game.elPlayer->get<ControlPlayer>()->enabled = false;
    game.miCamara->canLook = false;
    game.ComunCine();
    logInfo("cine huida");
    playOnRig(videoHuida);
    setCode(cutsceneCodes::Escape);
    TarnCore::Instance->PosPasillo();
}

void GesTimeLine::PlaynMision1() {
    playMissionIntro(cutsceneCodes::SecretaryMissionIntro, nMision1, &GesTimeLine::FinIntroSecre);
}

void GesTimeLine::PlaynMision2() {
    playMissionIntro(cutsceneCodes::LordMissionIntro, nMision2, &GesTimeLine::FinIntroM2);
}

// Shared by both mission intros. With saltaCine set nothing plays: miBrain goes off and finish
// runs within this call, with the mission's code already in tipoCine. Otherwise the sequence is
// started and finish is not called from here.
void GesTimeLine::playMissionIntro(int code, Ref<CutscenePlayer> cutscene, void (GesTimeLine::*finish)()) {
    setCode(code);
    if (saltaCine) {
        BrainCam(false);
        (this->*finish)();
        return;
    }
    SoundManager::Instance->AudioCinema("CineIntro");
    playOnRig(cutscene);
}

void GesTimeLine::PlayDead() { playDeath(cutsceneCodes::Death, cineDeadDir); }

void GesTimeLine::PlayDead2() { playDeath(cutsceneCodes::SecondDeath, cineDead2); }

void GesTimeLine::playDeath(int code, Ref<CutscenePlayer> cutscene) {
    fog().enabled = false;
    BrainCam(true);
    setCode(code);
    showAndPlay(*cutscene);
}

void GesTimeLine::PlayPortMe() {
    setCode(cutsceneCodes::Teleport);
    cinePorting->play();
}

void GesTimeLine::PlayReunio() {
    setCode(cutsceneCodes::Meeting);
    cineReunio->play();
}

// Passes no code, so tipoCine keeps its earlier value and only cerrandoCine is reset. PlayDorn
// does the same, but also leaves miBrain as it was.
void GesTimeLine::PlayLord() {
    cerrandoCine = false;
    playOnRig(videoLord);
}

void GesTimeLine::PlayDorn() {
    cerrandoCine = false;
    videoDorn->play();
}

void GesTimeLine::Cybogdead() {
    CyborgDead->play();
    CtrlRobot& cyborg = *GestorHaldoracion::Instance->Zyborg;
    cyborg.SePiraBoss(poslejana->position());
    cyborg.DetenteAgent();
}

void GesTimeLine::NewPlayVarno() {
    GameGestor& game = *GameGestor::Instance;
    game.ActivaHUD();
    game.botonVideo->setActive(false);
    // Empties the hint line and the day text so that neither stays on screen over the ending.
    game.LimpiaPistas();
    fog().enabled = false;
    playOnRig(finNewExtreme);
}

void GesTimeLine::PlayVarno() {
    fog().enabled = false;
    finVarnoten->play();
}

void GesTimeLine::PlayCarExit() { playOnRig(finVideoCar); }

void GesTimeLine::CineAlarma() { playOnRig(videoAlarm); }

void GesTimeLine::PlayFinM1() { playOnRig(FinM1); }

void GesTimeLine::PlayFinM2() { playOnRig(FinM2); }

// This starter and those below leave fog, miBrain and tipoCine untouched, so the caller must
// already have them as the sequence needs. PlayWin therefore sends no codeStarted, unlike
// PonCinematica with Win.
void GesTimeLine::PlayVant() { finVantog->play(); }

void GesTimeLine::PlayWin() { cineWin->play(); }

void GesTimeLine::PlayHaldBck() { cineHaldBack->play(); }

void GesTimeLine::BombaDone() { cineBombaDone->play(); }

void GesTimeLine::PlayVarnotencia() { cineVarnotencia->play(); }

void GesTimeLine::PlayVarnoChunga() { finVarnoEarli->play(); }

}  // namespace vant::tarnholt
