#pragma once

#include "platform/scene.h"

namespace vant {

class BoxCollider;
class Camera;
class MovingCube;

/// The car-park puzzle: cars are tapped to slide until the winning one gets through.
class CubeManager : public Component {
public:
    Refs<MovingCube> puzzleCubes;
    Ref<Camera> gameCamera;  ///< Taps are cast from it.
    LayerMask cubeLayerMask = LayerMask::all();
    Ref<MovingCube> winningCube;
    std::string winSoundName = "cristales";
    Ref<Camera> puzzleCamera;
    Ref<Object> goEffectCam;
    Ref<Object> goExitBtn;
    Ref<Object> ventanasActivas;  ///< The whole windows.
    Ref<Object> restoCristales;   ///< The broken glass.
    bool moviendoCubos = false;   ///< The player is in the puzzle.
    bool isAnyCubeMoving = false;
    bool puzzleWon = false;
    Ref<BoxCollider> cajaLlaves;
    Refs<Object> pistasusadas;  ///< Hints that the win makes needless.
    Ref<Object> llaveDesp12;    ///< The key that is won.
    Event<> entered;
    Event<> exited;

    void StartCameraParking();
    void ExitCameraParking();
    void DelayHint();
    void HandleInput();
    /// A tap at that point of the screen.
    void DetectCubeTouch(float x, float y);
    void CheckWinCondition();
    void OnPuzzleWon();
    void DelayWon();
    void OnCubeFinishedMoving();

private:
    void onFirstFrame() override;
    void onFrame() override;
    void showPuzzleView(bool shown);
};

/// The main camera or, when there is none, the first one in the scene.
Ref<Camera> mainOrFirstCamera();

}  // namespace vant
