#pragma once

#include "platform/scene.h"

namespace vant {

class Camera;
class CameraShake;
class ControlPlayer;
struct PointerEvent;

/// The first-person view: follows the player's eyes, turns with the look input, and is taken over for kills.
class CamController : public Component {
public:
    static inline Ref<CamController> instance;
    static constexpr float kNormalFieldOfView = 60;

    Ref<Object> player;
    Ref<Object> eyesPosition;
    Ref<Object> camTransform;
    Ref<ControlPlayer> CtrlPlayer;
    Ref<Object> Boss;
    Ref<Object> Robot;
    Ref<CameraShake> Shake;   ///< For kills.
    Ref<CameraShake> mShake;  ///< For burns.
    Ref<Camera> miCam;
    bool siguePlayer = false;  ///< It follows his eyes.
    bool inhypno = false;      ///< He has been sent to the maze today.
    int mision = 0;
    float mouseSensitivity = 5;  ///< Degrees per second for each unit of input; for touch too.
    float gamepadSensitivity = 2;
    bool invertYAxisMouse = false;
    bool invertYAxisGamepad = false;
    float minVerticalAngle = -60;
    float maxVerticalAngle = 60;
    bool canLook = true;  ///< Without it the camera neither turns nor follows.
    Vec2 currentLookInput;
    float rotationX = 0;  ///< Yaw, by mouse or gamepad.
    float rotationY = 0;  ///< Pitch, by mouse or gamepad.
    bool isGamepadActive = false;
    bool draging = false;
    float desiredX = 0;  ///< Yaw, by touch.
    float desiredY = 0;  ///< Pitch, by touch.
    bool docked = false;
    bool soloFollow = false;

    /// Looking goes on from the way that the camera faces now.
    void UpdateCameraToCurrentRotation();
    void LookAtPosition(Vec3 focalPoint);
    /// Turns to the boss, or else to the robot; `tiembla` adds a shake.
    void LookBoss(bool tiembla, bool miBoss);
    /// Rides on `posCam` until FinSeqhunter.
    void LookHunter(bool tiembla, Ref<Object> boss, Ref<Object> posCam);
    void FinSeqhunter();
    /// A long shake, after which the camera is free again.
    void TiemBla();
    /// That shake, for others to run.
    Routine DemoraDos();
    /// A short shake, for a burn.
    void ShakeME();

    void DoOrbit(Vec2 delta);
    void UpdateLookInput(Vec2 lookInput);
    void OnStartOrbit(const PointerEvent& /*data*/) { draging = true; }
    void OnFinishOrbit(Vec2 /*delta*/) { draging = false; }
    /// From 0..360 to -180..180.
    static float CheckAngle(float value);

private:
    void onWake() override;
    void onEnable() override;
    void onDisable() override;
    void onLateFrame() override;

    void lookByEvents();
    void lookByTouch();
    void easeTowardDesired();
    void watchForHypnosis();
    void startKillShake();
    Routine DemoraDos(Vec3 target);
};

}  // namespace vant
