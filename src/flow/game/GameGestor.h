#pragma once

#include "platform/renderer/forward.h"
#include "platform/scene.h"

namespace vant {

class AddItemHud;
class AdsGestion;
class AmbientSound;
class AudioSource;
class Blink;
class BoxCollider;
class CamController;
class Canvas;
class ControlTelePort;
class Disparando;
class GestorCutScn;
class GestorLaberinto;
class GestorPistas;
class Label;
class LoadScenAdd;
class ManagerHud;
class Picture;
class QuitaLightBeam;
class TarnInteraccionActivar;
class UIEffects;

namespace tarnholt {
class GesTimeLine;
}  // namespace tarnholt
using tarnholt::GesTimeLine;

/// The manager of a level: it counts days and lives, owns the hint line, takes control from the player and gives it
/// back, and runs the deaths, endings and scripted moments.
class GameGestor : public Component {
public:
    static inline Ref<GameGestor> Instance;

    // The run.

    int jugadas = 0;        ///< Days used so far; 1 on day 1.
    float timeFade = 4.5f;  ///< Seconds from the day text to the return of control.
    int vidas = 3;          ///< Days allowed before the continue window.
    bool gameOver = false;
    std::string MainScene;  ///< What the back-to-menu buttons load.
    int noads = 0;
    int facil = 0;  ///< Difficulty, 0 (easiest) to 3.
    int nCapitulo = 2;
    int wantDark = 0;            ///< 1 keeps the fog on at every difficulty.
    int getHint = 0;             ///< 1 lets item icons show.
    bool suenaGamePlay = false;  ///< The gameplay cue plays, not the cyborg's chase.
    bool enemigoSucces = false;  ///< An enemy has caught the player.
    bool usadoContinue = false;
    bool enCinematica = false;
    bool conHunter = false;    ///< The hunter weapon is in hand.
    bool puzzParking = false;  ///< The car-park puzzle is open.
    bool detonado = false;     ///< The bomb's countdown has started.
    bool lvOffice = true;
    bool HaldxEnabled = false;
    int tiempoSalir = 0;  ///< Seconds left on the running countdown.
    float startTime = 0;
    bool isGameRunning = false;   ///< No ending has reported its time yet.
    bool endScreenShown = false;  ///< The back-to-menu button is out: this level's play has ended.

    // The player and the level's other managers.

    Ref<Object> elPlayer;
    Ref<CamController> miCamara;
    Ref<Camera> pickupCamera;  ///< Draws the held object.
    Ref<Disparando> ctrlDisparando;
    Ref<GesTimeLine> CameraMovie;
    Ref<GestorPistas> mGesPistas;  ///< Found on this object.
    Ref<AdsGestion> misAds;
    Ref<ManagerHud> mManagerHud;
    Ref<AddItemHud> mAddItemHud;
    Ref<GestorCutScn> mGCut;
    Ref<GestorLaberinto> geslab;
    Ref<ControlTelePort> miTeleport;
    Ref<QuitaLightBeam> mQuitaLight;
    Ref<LoadScenAdd> miLoader;

    // The screen.

    Ref<UIEffects> StartLive;  ///< The black overlay.
    Ref<Label> pistas;         ///< The hint line.
    Ref<Picture> pistasFondo;
    Ref<Label> diaEmpezado;  ///< The day text.
    Ref<Label> tempSecon;    ///< The timer.
    Ref<Label> msgEndVideos, endChristmas;
    Ref<Canvas> CVControles, CanvasMenu;
    Ref<Object> botonSkip, botonAMenu, botonRate, botonVideo;
    Ref<Object> btnSentar, btnCoger, btnMenu, btnTirar, btnSalirCar;
    Ref<Object> miJoysti;
    Ref<Object> ventanaOver;  ///< The continue window.

    // The monitor that the camera faces before a staged advert.

    Ref<Object> TxtLoading, posCamera;
    Ref<MeshRenderer> monitor;
    MaterialPtr normal, loading;

    // The Office.

    Ref<Object> spiral, hipnoDesp1, batery;  ///< Hidden when day 1 starts; the first two may be absent.
    Ref<Object> Teleport, Haldoracion;       ///< Where the teleport arrives: in the office, and in the base.
    Refs<Object> workers, Possalidas;        ///< Each worker runs to the exit point of the same index.
    Refs<Object> sillas, Spirales, luzMonitor, Hypnotic;
    Ref<Object> paseHald;   ///< The access pass that the meeting leaves.
    Ref<Object> destHaldX;  ///< Hidden when a countdown starts.
    Ref<Object> bomplaced;
    Ref<Object> puertaSegura, blockSalida;
    Ref<Object> camParking, posParki;  ///< The camera's pose while driving, and where the car is heard.
    Ref<Object> posElevador;
    Refs<AmbientSound> mesas;
    Ref<AudioSource> Alarma;
    Ref<Blink> miLuz;
    Refs<Object> deactChapter1;  ///< This and the next two give way when the cleaning robot falls.
    Refs<BoxCollider> deactBoxChapter1;
    Refs<TarnInteraccionActivar> doorsOpen;

    Event<> playerFreed;        ///< When SiMiraSiMueve or an end of cutscene mode gives the joystick back.
    Event<> controlReturned;    ///< At the end of SecuenVivo.
    Event<> cutsceneModeLeft;   ///< At the end of either ComunFin.
    Event<> christmasFinished;  ///< At the end of FinChristmas.
    Event<> endButtonsShown;

    // Start-up and days.

    /// Restarts the run's clock.
    void StartGame();
    /// Holds the screen black, then hands over to the intro cutscene.
    virtual Routine SecuenciaVideo();
    /// Counts day 1 and starts it.
    Routine InicioSecuenciaGame();
    /// Shows the day text, then gives control back.
    Routine StartParty();
    /// Gives control back at the start of a day and sets the boss going.
    void SecuenVivo();
    /// Switches between the cyborg's chase music and the gameplay cue.
    void CambioAudio(bool persiguiendo);

    // The hint line.

    /// Shows the text of that key for 9 s.
    void SacaTexto(const std::string& cual);
    /// The same for a text that is composed already.
    void SacaTextoLimpo(const std::string& cual);
    void SacaTextoConDelay(const std::string& key, float delay);
    /// Writes on the line without starting its 9 s.
    void writeHint(const std::string& text);
    /// Empties the hint line and the day text.
    void LimpiaPistas();
    /// Empties the day text.
    void SaltaPista(int QueMsg);
    /// Lifts the black overlay and empties the day text.
    void SaltaCinemaIntro(int QueMsg);

    // Taking control and giving it back. Nothing counts nesting: one "on" undoes any number of "off".

    /// The on-screen controls and the hint button.
    void MenuBotonesAct(bool activado);
    /// The HUD's action buttons.
    void MostrarBotonesInterfaz(bool estado);
    /// Hides the item icons.
    void LimpiaIconos();
    /// Freezes look and movement.
    void NoMiraNoMueve();
    /// Frees look and movement.
    void SiMiraSiMueve();
    void LookAndMove(bool value);
    /// Freezes the player for a cutscene that needs no cinema background.
    void IniciCutScn();
    /// Enters cutscene mode: no control, no HUD, the boss paused, the player unseen, the background fading in.
    void ComunCine();
    /// Leaves cutscene mode with a hint, and lets enemies see the player again.
    void ComunFin(const std::string& msg);
    /// Leaves cutscene mode with the gameplay music.
    void ComunFin();
    /// Leaves cutscene mode after the robot-vacuum game, leaving enemies and background alone.
    void ComunFinRobot(const std::string& msh);
    void ComunFinMesg(const std::string& msh) { ComunFin(msh); }
    void ComunFinMesg() { ComunFin(); }
    void PauseGame();
    void ResumeGame();
    /// Switches the in-game menu's canvas on.
    void ActivaHUD();
    UIEffects& cinemaBackground() const;
    bool ShouldHaveFog() const;
    void UpdateFogSettings();

    // Death, continue and game over.

    /// Freezes the player at the moment of a catch.
    void SecuenDead();
    /// The same for the cyborg, turning the view to the killer.
    void SecuenDeadRobot(bool tiembra, bool esBoss);
    /// After a death: the next day, the continue window or game over.
    void VistoEmpezamos();
    /// The end of a death: the music returns, and perhaps an advert shows.
    void Muerto();
    /// Opens the continue window.
    void GetOneMore();
    /// The player asks for the video that buys a continue.
    void SiQuiereVideo();
    /// The player declines to continue.
    void NoQuiereVideo();
    /// Grants the run's one continue.
    void ContinuaVida();
    void GameOver();
    /// Fades to black and shows the end buttons.
    void ActivaTodoEnd();
    void aMenu();
    void AMenuDead();
    Routine LoadNewScene(std::string sceneName);
    /// Asks for a rating.
    void Rateanos();
    /// Darkens the screen for the rating prompt.
    void SacaRate();
    /// Returns to play after the rating prompt.
    void QuitaRate();
    void OpenMyUrl(const std::string& myURL);
    /// Turns the camera to a monitor that shows "loading", then asks for the forced advert.
    Routine PreparoAds();
    /// Restores play around a forced advert.
    void Step2Ads();
    /// Sends the player back to the start point without costing a day.
    void FinCutScene();
    /// Whether a catch is under way.
    bool EstadoAtaque() const { return enemigoSucces; }
    /// Whether a catch has taken the player's control. Only the day that follows it (after the continue window too)
    /// gives it back, and whatever else ends meanwhile (a ride, a panel, a cutscene, an advert) must leave it to that.
    bool deathHoldsControl() const { return heldByCatch; }
    /// Whether the run is over.
    bool Devuelfin() const { return gameOver; }
    /// Whether nothing in this level can be played any more: the run is lost, or an ending has shown its end screen.
    bool isPlayOver() const { return gameOver || endScreenShown; }

    // Endings and countdowns.

    /// The good ending: the player has teleported away from the bomb.
    void GameOverBueno();
    /// The car ending.
    void FinSalidaCoche();
    /// Reports the time of a Hive ending.
    void GameOverLeaderHive();
    /// The ending in which the bomb goes off too soon.
    void GameOverVantro();
    /// The lord's ending, if the hunter weapon is in hand.
    void FinConLord();
    /// The fourth present has been found.
    void FinChristmas();
    void DisableBoss();
    /// The victory.
    virtual void Ganamos();
    /// Starts the maze's 45 s.
    void ContaLabe();
    /// Starts an escape's 59 s.
    void Contador();
    /// Starts the bomb's 59 s.
    void Contador2();
    /// The player is out of the maze: stops its countdown and gives the day back.
    void QuitaJugada();
    /// The maze's way back found a death sequence already under way, which has counted its day: the escape leaves
    /// nothing for the next one to spare.
    void forgetMazeEscape();

    // Staged cutscenes: cutscene mode at once, the sequence 1.5 s later.

    /// The teleport to the base.
    void CinePort();
    /// The teleport back.
    void CineHald();
    /// The bomb is made.
    void BombaMake();
    /// The faction makes its offer.
    void CineVarno();
    /// The cyborg has caught the player.
    void FinCybor();
    /// The end of the secretary mission.
    void FinCineM1();
    /// The end of the lord mission.
    void FinCineM2();
    /// The meeting.
    void CienReunio();
    /// Silences the alarm and plays its cutscene.
    void QuitaAlarma();

    // What those sequences' signals call.

    void FinVarnoten();
    void FinbombaOk();
    void FinTeleport();
    void FinAlarma();
    void FinTeleport2();
    void FinReeunion();
    /// Opens the way out and starts the alarm.
    void FinLiberar();
    /// Ends the running cutscene.
    void TerminaCines();
    /// Closes the elevator's cabin.
    void CierraAscensor();
    /// Opens the elevator's lower door.
    void AbreAscensor();

    /// Moves the player behind a black flash and leaves him frozen.
    void TeleporMe(Ref<Object> destino);
    /// 0 leads to `Teleport`, anything else to `Haldoracion`.
    void TeleportMe(int destino);

    // The Office's scripted moments.

    /// Puts the player at the wheel.
    void UsaCoche();
    /// Takes him out of the car.
    void QuitaCoche();
    /// Sends the hypnotised player to a maze.
    void TeleHypno();
    /// The spirals go out and the workers stand up.
    void QuitoSpiral();
    /// The workers run out.
    void Correr();
    /// The cleaning robot has been toppled, which opens the level.
    void TiradoCleaner();
    /// Sounds the alarm once.
    void TocaAlarma();

protected:
    static constexpr float kIntroDelay = 1.45f;
    /// Seconds that the cinema background gets to cover the screen.
    static constexpr float kStagingSeconds = 1.5f;

    void onFirstFrame() override;
    /// Makes the black overlay opaque at once.
    void blackOut();

private:
    void onWake() override;

    Routine startMusic();
    void showDayText();
    Routine QuitaDia();

    void showHint(const std::string& text);
    Routine quitaTexto();
    Routine showHintAfter(std::string key, float delay);

    void applyFogRule();
    void allowItemIcons();
    /// What every end of cutscene mode begins with, up to interaction; a null hint leaves the hint line alone.
    void restoreHudAndControl(const std::string* hint);
    void closeCinema();
    void freeJoystickAndCamera();

    void beginNextDay();
    void showEndButtons();
    Routine CineDie();
    Routine SeqRestart();

    bool reportTime(const std::string& board);
    Routine countDown(std::string hint, std::function<void()> atZero);
    void startMazeCountdown();

    void stage(void (GesTimeLine::*play)());
    Routine playWhenCovered(void (GesTimeLine::*play)());
    Routine teleportToBase();
    Routine teleportBack();
    Routine moveTo(Ref<Object> destino);

    Routine standWorkersUp();
    Routine runWorkersOut();
    void AfterFundido();
    void FinMoverme();

    /// The coming death sequence only brings the player back from the maze.
    bool escapedMaze = false;
    bool heldByCatch = false;
};

}  // namespace vant
