/*
 * Fires and reloads a gun that holds one shot, and keeps its buttons in step. Disparo, Reload and
 * Equipados each change their flag first and then call CheckButton, because showButtonsForState
 * works from those flags alone.
 */
#include "player/gun/Disparando.h"

#include "common/log_text.h"
#include "flow/game/GameGestor.h"
#include "platform/audio.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/renderer/camera.h"
#include "player/camera/CamController.h"
#include "player/gun/RecoilShake.h"

namespace vant {
namespace {

constexpr float kProjectileSpeed = 18;
constexpr float kFollowPauseSeconds = 0.2f;
constexpr int kChapterWithSceneButtons = 2;

}  // namespace

void Disparando::Disparo() {
    miAudio->play();
    tengoBalas = false;
    const Ray aim = mainCamera()->rayThroughViewport({0.5f, 0.5f});
    Object& projectile = instantiate(eVFXs, firePoint->position(), firePoint->rotation(), firePoint);
    // The projectile starts at the muzzle but flies parallel to the ray through the middle of the
    // view, whichever way firePoint is turned.
    projectile.get<Body>()->setVelocity(aim.direction * kProjectileSpeed);

    camControl->siguePlayer = false;
    Shake->shake();
    // Runs alongside the rest of the shot, which does not wait for the camera to follow again.
    start(SigueYa());

    dispPartis->stop();
    dispPartis->clear();
    CheckButton();
}

Routine Disparando::SigueYa() {
    co_await seconds(kFollowPauseSeconds);
    camControl->siguePlayer = true;
}

void Disparando::Reload() {
    tengoBalas = true;
    CheckButton();
}

void Disparando::Equipados(bool armaTengo) {
    equipada = armaTengo;
    CheckButton();
}

void Disparando::CheckButton() {
    if (GameGestor::Instance->nCapitulo == kChapterWithSceneButtons) return;
    showButtonsForState();
}

void Disparando::showButtonsForState() {
    // At most one of the three buttons shows: a held, empty gun in a mission gives btnReloadM1
    // alone, and a gun that is not held gives none.
    const bool needsReload = equipada && !tengoBalas;
    btnDisparo->setActive(equipada && tengoBalas);
    btnReload->setActive(needsReload && !inMision);
    btnReloadM1->setActive(needsReload && inMision);
}

void Disparando::OcultaBtn() {
    // The flags stay as they are, so the next showButtonsForState can bring a button back.
    for (const Ref<Object>& button : {btnReload, btnDisparo, btnReloadM1}) button->setActive(false);
}

void Disparando::QuitaBtn() {
    btnDisparo->setActive(false);
    logInfo("equipada4 {}", trueOrFalse(equipada));
}

}  // namespace vant
