/*
 * Stages the dark boss's catch by swapping his usual body for a leaping one and gliding the camera
 * into it, then fades, gives the view back and swaps the bodies again. Both swaps go through
 * VisibleMesh, which also starts the blinking of the skin. His own knock-out uses StCinema as its
 * mark and borrows the fall and the recovery from the base class.
 */
#include "enemies/bosses/Jumpscare.h"

#include "enemies/bosses/ChangeSkin.h"
#include "enemies/machine/AnimController.h"
#include "enemies/machine/StateController.h"
#include "flow/game/GameGestor.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/renderer.h"
#include "player/camera/CamController.h"
#include "player/ui/UIEffects.h"

namespace vant {

void Jumpscare::onFirstFrame() { connect(); }

void Jumpscare::Jumpscare1() {
    JumpBody->setActive(true);
    VisibleMesh(false);
    seizePlayer();
    start(TeleportAnim());
}

Routine Jumpscare::TeleportAnim() {
    gameCamera->setParent(CameraJump->object());
    co_await seconds(0.016f);
    while (elapsedTime < waitTime) {
        const float share = elapsedTime / waitTime;
        // Each step starts from where the camera is now, not from where the glide began, so the
        // pull grows: at a share of 0.5 half of the remaining distance goes in one frame. The
        // setPose after the loop settles what is left.
        gameCamera->setLocalPosition(lerp(gameCamera->localPosition(), Vec3(0), share));
        gameCamera->setLocalRotation(slerp(gameCamera->localRotation(), Quat(), share));
        elapsedTime += frameTime();
        co_await nextFrame();
    }
    gameCamera->setPose(CameraJump->object().pose());

    // Reset for the next catch, whose glide would otherwise be skipped.
    elapsedTime = 0;
    CameraJump->enabled = true;
    if (imDark) CamJump->setTrigger("Jumpscare");
    co_await seconds(3.84f);
    GameGestor::Instance->StartLive->DoFadeIn();
    co_await seconds(2.34f);
    mCtroler->RestarCtrl();
    CamController::instance->FinSeqhunter();
    co_await seconds(0.4f);
    camaraEnfoca->setLocalPosition(oldCameraEnfoca);
    co_await seconds(0.2f);
    EndDeadBoss();
    Activador();
}

void Jumpscare::EndDeadBoss() {
    restorePlayerView();
    gameCamera->setParent({});
    CameraJump->enabled = false;
}

void Jumpscare::Activador() {
    JumpBody->setActive(false);
    VisibleMesh(true);
}

void Jumpscare::VisibleMesh(bool visible) {
    Mask->enabled = visible;
    Cuerpo->setActive(visible);
    start(BlinkEmission());
}

Routine Jumpscare::BlinkEmission() {
    // A round lasts two intervals, so 3 seconds at 0.1 give about 15 flashes. blinkInterval must
    // be above 0, or the counter would never reach the end. Afterwards the skin stays lit in red
    // until ResetSkin.
    for (float counter = 0; counter < blinkDuration; counter += 2 * blinkInterval) {
        setGlow(emissionColor, true);
        co_await seconds(blinkInterval);
        setGlow(colors::black, false);
        co_await seconds(blinkInterval);
    }
    setGlow(colors::red, true);
}

void Jumpscare::setGlow(Color color, bool on) {
    targetMaterial->setColor(kEmissionColor, color);
    targetMaterial->setKeyword(kEmissionKeyword, on);
}

void Jumpscare::ResetSkin() { targetMaterial->setKeyword(kEmissionKeyword, false); }

void Jumpscare::MeHanDado() {
    // The knock-out itself enters StCinema, so a second hit while he lies there is ignored and
    // starts no second count.
    if (mCtroler->currentState == mCtroler->StCinema) return;
    mySkin->Tocado();
    mCtroler->animCtrl->Aturdido();
    mCtroler->TransitionToState(mCtroler->StCinema);
    mCtroler->agent->resetPath();
    start(lieDown());
}

Routine Jumpscare::lieDown() {
    logInfo("Inicio contador");
    co_await seconds(0.1f);
    dropAgent(*mCtroler);
    co_await seconds(mCtroler->enemyStats.timepoKo);
    logInfo("Fin contador");
    getUp(*mCtroler, ragdollJoints);
}

void Jumpscare::RagdollSI() {
    logInfo("funcioan");
    JumpBoss::RagdollSI();
}

}  // namespace vant
