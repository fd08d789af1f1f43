#pragma once

#include "platform/scene.h"
#include "puzzles/vacuum/GameSetup.h"

namespace vant {

class BasicRutas;
class Canvas;
class Label;
class Picture;
class PuzzRoomBa;
class TweenPath;

/// The catch mini-game, and the ride as a robot vacuum that winning it earns.
class GestorMiniGame : public Component {
public:
    static constexpr int kLives = 3;

    Ref<Canvas> cvJuego, cvControl, cvMiniGame;  ///< The HUD, the on-screen controls, the mini-game.
    Ref<Object> blockGame;
    Refs<TweenPath> rutas;
    Ref<BasicRutas> mBasic;
    std::string paquetillo;  ///< The falling item's tag in the pool.
    Ref<Label> txtDone;
    GameSetup mGameSet, mGameSet0, mGameSet1, mGameSet2;
    float porcentaje = 0;
    bool puedoSacar = false;  ///< Items are being dropped.
    Ref<PuzzRoomBa> mPuzzRom;
    int vidas = kLives;
    Ref<Object> cnImgRobot;
    Vec3 posPlayer;  ///< Where he stood before the ride.
    Vec3 posRoomba;  ///< Where the vacuum starts.
    Ref<Picture> vida1, vida2, vida3;
    Ref<Object> panelFinal;
    Ref<Object> coliderAlfombra;
    Event<> vacuumPlaced;  ///< At its start, for each try.
    Event<> rideEnded;

    /// Starts the catching.
    void Activando();
    /// Drops one item.
    void SacandoItems();
    /// An item was caught.
    void Capturado();
    /// An item was missed.
    void Escapado();
    /// Leaves the catching without a ride.
    void FinMiniGame();
    /// Pauses the tweens.
    void enPausa();
    /// Resumes them.
    void onSigue();

    void ResetIconLife();
    /// Starts the ride.
    void ControlRobot();
    /// Puts the vacuum at its start and hands the player its controls.
    void SigueControl();
    /// The vacuum has crashed.
    void ColocaPlayer();
    /// Ends the ride and puts the player back on his feet.
    void FinControlRomba();

private:
    void onFirstFrame() override;
    Routine SigueContrl();
    Routine VuevleCtrl();
    void showOverlay(bool shown);
    void showPercentage();
    void showLives(int count);
};

}  // namespace vant
