/*
 * Plays the lord's catch in two parts: an immediate one that triggers the animation and freezes
 * the player, and a timed coroutine that hands the camera to its anchor, fades and gives it back.
 * onFirstFrame must have run first, since it stores the controller and the anchor's resting
 * position. The coroutine doesn't restart the player; that is left to FinKill.
 */
#include "enemies/bosses/JumpLord.h"

#include "enemies/machine/StateController.h"
#include "flow/game/GameGestor.h"
#include "flow/sound/SoundManager.h"
#include "platform/animation/animator.h"
#include "platform/audio.h"
#include "player/camera/CamController.h"
#include "player/core/Salud.h"
#include "player/ui/UIEffects.h"

namespace vant {

void JumpLord::onFirstFrame() {
    oldCameraEnfoca = camaraEnfoca->localPosition();
    player = GameGestor::Instance->elPlayer;
    gameCamera = CamController::instance->object();
    mCtroler = object().get<StateController>();
    mCtroler->chooseStats({stats1, stats2, stats3, stats4});
}

void JumpLord::Jumpscare1() {
    cam1->object().setActive(true);
    cam1->setTrigger("zdfds");
    mCtroler->RestarCtrl();
    seizePlayer();
    start(SecuenciaAtaque());
}

Routine JumpLord::SecuenciaAtaque() {
    co_await seconds(0.1f);
    CamController::instance->LookHunter(true, mirame, camaraEnfoca);
    co_await seconds(2.1f);
    GameGestor::Instance->StartLive->DoFadeIn();
    co_await seconds(0.34f);
    // The camera leaves its anchor first: that may hang below what is switched off here.
    CamController::instance->FinSeqhunter();
    cam1->object().setActive(false);
    co_await seconds(0.4f);
    // Puts the anchor back where onFirstFrame found it, so that a later catch starts from the same
    // spot.
    camaraEnfoca->setLocalPosition(oldCameraEnfoca);
}

void JumpLord::PlayZumbido() { SoundManager::Instance->SoundSonido("Atrapar"); }

void JumpLord::Golpe() { audio::play("GolpeLord"); }

void JumpLord::FinKill() {
    playerDeathHandler().MueroRestart();
    allowCrouching();
}

}  // namespace vant
