#pragma once

#include "platform/curve.h"
#include "platform/renderer/forward.h"
#include "platform/scene.h"

namespace vant {

class AudioSource;
class Button;
class CharacterController;
class Label;
class Picture;
class TarniPlayer;
class UIEffects;

/// The dip of the view on landing from a jump.
struct LerpControlledBob {
    float BobDuration = 0;
    float BobAmount = 0;
    float m_Offset = 0;

    float Offset() const { return m_Offset; }
};

/// The player's body: walking, running, crouching and docking, and the states that change them (invisibility,
/// hypnosis, the spray, a heavy barrel, being a robot vacuum).
class ControlPlayer : public Component {
public:
    enum class ePlayerDockingState { IDLE, DOCKING, UNDOCKING };

    // Speeds, in metres per second.
    float m_WalkSpeedCrouching = 2;
    float m_RunSpeedCrouching = 2;
    float m_WalkSpeedStanding = 4;
    float basicSpeedStaing = 4;  ///< What the walking speed returns to after being slowed.
    float m_WalkHypno = 2.1f;    ///< The slowed walking speed.
    float m_RunSpeedStanding = 10;
    bool runEnabled = true;
    bool isWalking = true;
    float currentSpeed = 0;
    Vec2 m_Input;
    bool movementEnabled = true;  ///< Without it he still falls.
    bool playerFrozen = false;    ///< He neither moves nor falls.
    bool crouchEnabled = true;
    Vec2 moveInput;
    bool jumpInput = false;

    // Gravity.
    float m_StickToGroundForce = 10;
    float m_GravityMultiplier = 2;
    Vec3 m_MoveDir;
    bool m_PreviouslyGrounded = false;
    bool m_Jumping = false;

    // Crouching.
    bool isCrouching = false;
    float standingHeight = 0;
    float crouchingHeight = 0;
    float characterCrouchDivisor = 2.2f;
    float previousCharacterHeight = 0;
    float StepCrouch = 0.75f;  ///< The height of step that he climbs.
    Ref<Object> misOjos;       ///< His eyes.
    Ref<Object> misPies;       ///< His feet.
    Vec3 eyePositionStanding{0, 0.65f, -0.15f};
    Vec3 eyePositionCrouching{0, 0.28f, -0.15f};
    Vec3 feetPositionStanding{0, -0.55f, 0};
    Vec3 feetPositionCrouching{0, 0.15f, 0};
    LayerMask layermask;   ///< What keeps him from standing up.
    Ref<Button> sentarse;  ///< The crouch button.
    Ref<Picture> imgBotonSentado;
    TexturePtr imgsentado;  ///< The button's picture while crouched.
    TexturePtr imgdepie;    ///< The button's picture while standing.

    // Footsteps and head bob.
    float walkStepLengthCrouching = 3.5f;
    float runStepLengthCrouching = 3;
    float walkStepLengthStanding = 1;
    float runStepLengthStanding = 0.7f;
    float stepInterval = 5;
    float cumulativeStepCycleCount = 0;
    float nextStepInCycle = 0;
    bool movementStarted = false;
    Vec2 previousMovementInput;
    bool enableMovementSounds = false;
    std::string walkSound;
    Curve CameraBobCurve{{0, 0}, {0.5f, 1}, {1, 0}, {1.5f, -1}, {2, 0}};
    float bobCurveTime = 0;
    float bobCycleX = 0;
    float bobCycleY = 0;
    Vec2 bobRangeStanding{0.05f, 0.1f};
    Vec3 cameraOffsetStanding;
    LerpControlledBob m_JumpBob;

    // Docking.
    bool playerDocked = false;
    ePlayerDockingState currentDockingState = ePlayerDockingState::IDLE;
    float dockSnapDistance = 0.1f;
    float dockingLerpFactor = 5;
    Vec3 targetDockPosition;
    Vec3 targetFocalPoint;
    Vec2 targetMaxAngles;
    Vec3 previousWorldPosition;
    Vec3 previousFocalPoint;

    // The eye, which makes him invisible.
    Ref<Object> BtnHide;
    Ref<Picture> ojoVisto;  ///< Its icon, which fills up while he is invisible.
    Ref<Label> tempOjo;     ///< Its countdown.
    bool eyeUsed = false;
    bool eyeInRecovery = false;  ///< He is invisible.
    bool eyeInRecharge = false;
    float eyeRecoveryTimer = -1;
    float eyeRechargeTimer = -1;
    bool eyeRevealDue = false;  ///< The eye has run out, and he is to be seen again once nothing else holds him.

    // Hypnosis and spray.
    bool hipnotizado = false;
    bool suenaHipno = false;  ///< The heartbeat is playing.
    bool conSpray = false;    ///< He is dazed by the spray.
    std::string latidos;      ///< The heartbeat's sound group.

    // Robot-vacuum mode.
    bool soyRoomba = false;
    float oldWalkCrouh = 0;

    Ref<CharacterController> m_CharacterController;
    Ref<Camera> m_Camera;
    Ref<AudioSource> m_AudioSource;  ///< Its clip is the tick of the eye's countdown.
    Ref<UIEffects> StartLive;        ///< The black overlay.
    Ref<TarniPlayer> mIndPlay;

    void enableMovement() { movementEnabled = true; }
    void disableMovement() { movementEnabled = false; }
    void enableRun() { runEnabled = true; }
    void disableRun() { runEnabled = false; }
    void enableCrouch() { crouchEnabled = true; }
    void disableCrouch() { crouchEnabled = false; }
    /// His current speed.
    float DimeSpeed() const { return currentSpeed; }
    /// Whether he is crouching.
    bool sentado() const { return isCrouching; }

    void ToggleCrouch() { ToggleCrouch(!isCrouching); }
    /// Standing up needs head room.
    void ToggleCrouch(bool crouch);
    /// Stands up without looking for head room.
    void ChangeToStandUp();
    /// Snaps to the standing pose, leaving isCrouching as it is.
    void EnPieRapid();
    void resetPlayerForMainMenu();

    void dockThePlayer(const Object& dockTransform, Vec2 maxAngleFromFocalPoint, Vec3 focalPoint, bool smoothDock);
    void unDockThePlayer(bool smoothUndock);
    bool dockInProgress() const { return currentDockingState != ePlayerDockingState::IDLE; }
    Vec3 GetCurrentPlayerFocalPoint() const;

    /// Uses the eye: he is invisible for 30 s, and then it recharges.
    void UsaOjo();
    /// Starts or ends a hypnosis.
    void SacaEspiral(bool mhipnotizado);
    /// Ends a hypnosis.
    void DetenSpiral() { SacaEspiral(false); }
    /// Cuts a hypnosis or a spray short, because he has been caught.
    void MuertoNoSpirales();
    /// The secretary's spray dazes him for a few seconds.
    void Paralizando();
    /// He has picked up a barrel, which slows him.
    void CargandoBarril();
    /// He is rid of the barrel.
    void TiradoBarril();
    /// Turns him into a robot vacuum, or back.
    void SoyRoomba(bool estado);

private:
    static constexpr float kStandingStepOffset = 0.25f;
    static constexpr float kCrouchingStepOffset = 0.15f;

    void onWake() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;
    Routine findButtonAndMarker();

    void readInput();
    void move();
    void noteLandingAndFalling();
    void easePosture();
    void raiseEyes();
    void easeHeightToward(float height);
    void setStepOffset(float offset);
    void easeIntoCrouchPose();
    void setCrouching(bool crouching);
    bool haveHeadRoomToStand() const;
    void showCrouchPicture(bool crouched);
    void Sentarse();
    void glideToDockTarget();

    void playStartAndStopSteps();
    void advanceStepCycle(float speed);
    void playFootstep();
    void bobHead(float speed);

    void updateEye();
    void countDownInvisibility();
    void countDownRecharge();
    void revealAfterEye();
    void showEyeCountdown(float timer);
    void ActivaOjo();
    void StartEyeRecovery();
    void StartEyeRecharge();

    Routine Atrapando();
    Routine Saliendo();
    Routine DetenSpray();
    void BajoSprayAtaque();
    void fadeOverlayTo(float alpha, float duration);
};

}  // namespace vant
