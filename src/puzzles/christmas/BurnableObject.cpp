/*
 * Adds up burn damage and tints a renderer from white towards burntColor. ApplyBurn drives it:
 * once the amount reaches 1, the object produces its smoke, sets off its car if it is one, hides
 * if allowed, shakes the camera if allowed and raises burntUp. ResetBurn clears the amount and the
 * flag.
 */
#include "puzzles/christmas/BurnableObject.h"

#include "platform/physics/collider.h"
#include "platform/renderer/material.h"
#include "platform/renderer/mesh_renderer.h"
#include "player/camera/CamController.h"
#include "puzzles/christmas/CarExploder.h"

namespace vant {
namespace {

constexpr float kSmokeSeconds = 10;

}  // namespace

void BurnableObject::onWake() {
    _colorPropertyID = kBaseColor;
    const MaterialPtr material = _renderer ? _renderer->sharedMaterial() : nullptr;
    if (!material || material->has(kBaseColor)) return;
    if (material->has(kPlainColor)) {
        _colorPropertyID = kPlainColor;
    } else {
        logWarning("⚠️ Material de {} no tiene propiedad de color estándar. Usando _BaseColor por defecto.",
                   object().name);
    }
}

void BurnableObject::ApplyBurn(float damageAmount) {
    if (_isFullyBurnt || !_renderer) return;
    // With burnSpeed at 0.5, a damage of 0.5 adds 0.25, so four such calls burn it up; the clamp
    // drops any excess.
    _currentBurnAmount = clamp01(_currentBurnAmount + burnSpeed * damageAmount);
    tint(lerp(colors::white, burntColor, _currentBurnAmount));
    if (_currentBurnAmount < 1) return;

    // Set before the effects, so that further damage returns early and cannot repeat them until
    // ResetBurn.
    _isFullyBurnt = true;
    showFullBurn();
    DelayedDestroy();
    if (canShake) CamController::instance->ShakeME();
    burntUp();
}

void BurnableObject::tint(Color color) { _renderer->properties.setColor(_colorPropertyID, color); }

void BurnableObject::showFullBurn() {
    logInfo("🔥 {} está completamente quemado!", object().name);
    if (smokeParticlesTemplate) {
        // Without a spawn point the smoke appears at the object's position and gets no parent.
        const Pose at = smokeSpawnPoint ? smokeSpawnPoint->pose() : Pose{object().position()};
        destroy(instantiate(smokeParticlesTemplate, at.position, at.rotation, smokeSpawnPoint), kSmokeSeconds);
    }
    if (const Ref<CarExploder> car = object().get<CarExploder>(); itsCar && car) car->TriggerExplosion();
}

void BurnableObject::ResetBurn() {
    _currentBurnAmount = 0;
    _isFullyBurnt = false;
    // onWake chooses _colorPropertyID, so there is no tinting before it.
    if (_renderer && isAwake()) tint(colors::white);
}

void BurnableObject::DelayedDestroy() {
    if (!canDestroy) return;
    if (const Ref<BoxCollider> box = object().get<BoxCollider>()) box->enabled = false;
    if (_renderer) _renderer->enabled = false;
}

}  // namespace vant
