#pragma once

#include "platform/scene.h"

namespace vant {

class Animator;
class CameraRig;
class CutscenePlayer;
class Label;
class PuzzSimon;

/// The codes of the cutscenes that have an end action.
namespace cutsceneCodes {
constexpr int SkippedIntro = 0;
constexpr int SecretaryMissionIntro = 1;
constexpr int Parents = 2;
constexpr int Escape = 3;
constexpr int Teleport = 4;
constexpr int LordMissionIntro = 5;
constexpr int Meeting = 6;
constexpr int FirstHiveEnding = 7;
constexpr int SecondHiveEnding = 8;
constexpr int Instanced = 9;
constexpr int CamerasOff = 10;
constexpr int Warehouse = 11;
constexpr int SecondDeath = 12;
constexpr int Death = 13;
constexpr int Intro = 14;
constexpr int Win = 15;
}  // namespace cutsceneCodes

namespace tarnholt {

/// Plays the level's cutscenes and does what follows each. It sits on the player's camera.
class GesTimeLine : public Component {
public:
    static constexpr float kEscapeSeconds = 70;

    Ref<CameraRig> miBrain;     ///< On while a cutscene drives the camera.
    int tipoCine = 0;           ///< The code of the current cutscene.
    bool cerrandoCine = false;  ///< Its end is pending or done.
    bool saltaCine = false;     ///< Skips the level's and the missions' intros.
    float veloPlay = 1;         ///< The speed of the second Hive ending.
    int wantDark = 0;

    Ref<CutscenePlayer> director;  ///< The level's intro.
    Ref<CutscenePlayer> cineDeadDir, cineDead2, cineWin;
    Ref<CutscenePlayer> cinePorting, cineHaldBack;  ///< The teleport to the base, and back.
    Ref<CutscenePlayer> cineReunio, cineVarnotencia, cineBombaDone, CyborgDead, videoDorn, videoAlarm;
    Ref<CutscenePlayer> finVantog;                   ///< The bomb's countdown has run out.
    Ref<CutscenePlayer> finVarnoten, finNewExtreme;  ///< The good ending, below difficulty 2 and from it up.
    Ref<CutscenePlayer> finVarnoEarli, finVideoCar, videoLord;
    Ref<CutscenePlayer> nMision1, nMision2, FinM1, FinM2;
    Ref<CutscenePlayer> videoPadres, videoHuida, colmena1, colmena2, Bodega;
    Ref<Object> cutSceneInstanced;  ///< Carries the cutscene of codes 9 and 10, which the scene starts.

    Ref<Object> poslejana;     ///< Where the cyborg is sent during its cutscene.
    Ref<Object> msgEndVideos;  ///< The end message.

    // The Hive's corridor.

    Ref<Animator> padre, madre;
    Vec3 posOldPadre, posOldMadre;
    Quat posRotPadre, posRotMadre;
    Ref<PuzzSimon> anim1, anim2, anim3;
    float timeCont = kEscapeSeconds;
    Ref<Object> contImg;
    Ref<Label> contTxt;

    Event<int> codeStarted;  ///< At the end of PonCinematica.
    Event<int> codeEnded;    ///< After that code's end action.

    void PlayIntro();
    /// Enters cutscene mode and plays the cutscene of that code.
    void PonCinematica(int cine);
    /// The end signal of a cutscene that has a code. Only the first one counts.
    void TerminaCinema();
    /// Runs the current code's end action.
    void RealFinCinema();
    /// What every end begins with.
    void InitFinTermina();
    void DelayFadeOut();
    void After1Fade();
    void DelaedHint();
    void SayPhoto();
    void SayInfo2();
    void BrainCam(bool on);
    /// Switches the camera rig off.
    void FinComun();

    void PlayPadres();
    /// The escape into the corridor.
    void PlayHuida();
    void PlaynMision1();
    void PlaynMision2();
    void PlayDead();
    void PlayDead2();
    void PlayPortMe();
    void PlayReunio();

    // These keep the previous code, so their sequences must not end in TerminaCinema.

    void PlayLord();
    void PlayDorn();
    /// The cyborg's cutscene.
    void Cybogdead();
    void NewPlayVarno();
    void PlayVarno();
    void PlayCarExit();
    void CineAlarma();
    void PlayFinM1();
    void PlayFinM2();
    void PlayVant();
    void PlayWin();
    void PlayHaldBck();
    void BombaDone();
    void PlayVarnotencia();
    /// The early flight with the faction.
    void PlayVarnoChunga();

    /// Starts the secretary mission's first day.
    void FinIntroSecre();
    /// Starts the lord mission's first day.
    void FinIntroM2();
    /// Records the secretary mission as done and shows the end screen.
    void FinMision();
    /// The same for the lord mission.
    void FinMision2();
    /// Puts the corridor back as it was, after a failed escape.
    void RollBacl();
    /// The escape has succeeded.
    void stopEscapeCountdown();
    /// Cutscenes go with their scene, so there is nothing to release.
    void ReleaseAssets() {}

private:
    void setCode(int code);
    void playOnRig(Ref<CutscenePlayer> cutscene);
    void playDeath(int code, Ref<CutscenePlayer> cutscene);
    void playMissionIntro(int code, Ref<CutscenePlayer> cutscene, void (GesTimeLine::*finish)());
    void startFirstDay();
    void runEndAction();
    void finishParents();
    void finishEscape();
    void finishIntro();
    void showHiveEndScreen(std::string_view key);
    void showMissionEndScreen();
    void resetEscapeCountdown();
    void triggerParents(std::string_view trigger);
    Routine Contadoer();
    Routine failEscape();
};

}  // namespace tarnholt

using tarnholt::GesTimeLine;

}  // namespace vant
