// The trigger and the heat. What the flame does to things is in Lanzallamas_burning.cpp.

#include "puzzles/christmas/Lanzallamas.h"

#include "enemies/bosses/JumpSanta.h"
#include "flow/sound/SoundManager.h"
#include "platform/input/devices.h"
#include "platform/renderer/material.h"
#include "platform/renderer/mesh_renderer.h"
#include "puzzles/shared/game_access.h"

namespace vant {
namespace {

constexpr char kFlameSound[] = "Lanzallamas";

}  // namespace

void Lanzallamas::onFirstFrame() {
    if (weaponRenderer) {
        weaponMaterial = weaponRenderer->ownMaterial();
        // Read before onLateFrame first writes the heat colour over it, so that onDestroy can put
        // it back.
        originalColor = weaponMaterial->getColor(kBaseColor);
    }
    if (!enemyReference) enemyReference = findComponent<JumpSanta>();
}

void Lanzallamas::onDestroy() {
    if (weaponMaterial) weaponMaterial->setColor(kBaseColor, originalColor);
}

void Lanzallamas::onLateFrame() {
    updateHeat();
    if (weaponMaterial) weaponMaterial->setColor(kBaseColor, heatColor());
    if (input::wasPressed(Key::H)) ToggleFlameThrower();
}

// Follows one of three courses each frame: cooling down after overheating, heating up in use, or
// losing heat while idle. Overheating is tested first, so no heat is added during a cooldown.
void Lanzallamas::updateHeat() {
    if (isOverheated) {
        currentCooldownTime += frameTime();
        if (currentCooldownTime < cooldownTime) return;
        logInfo("❄️ Lanzallamas listo para usar");
        CooldownComplete();
    } else if (isInUse) {
        currentUseTime += frameTime();
        castBurnRay();
        if (currentUseTime >= maxUseTime) overheat();
    } else {
        // The rate empties a full load in cooldownTime: with a maxUseTime of 10 and a cooldownTime
        // of 5, 2 is lost per second, down to 0.
        currentUseTime = std::max(0.0f, currentUseTime - frameTime() * maxUseTime / cooldownTime);
    }
}

void Lanzallamas::overheat() {
    logInfo("🔥 Lanzallamas sobrecalentado! Necesita enfriarse");
    playSound("overheat");
    StopFlameThrower();
    isOverheated = true;
    currentCooldownTime = 0;
}

void Lanzallamas::CooldownComplete() {
    isOverheated = false;
    // Still at its limit from the overheating; left there, the next use would overheat on its
    // first frame.
    currentUseTime = 0;
    currentCooldownTime = 0;
}

Color Lanzallamas::heatColor() const {
    // Halving the sine and adding 0.5 turns -1 to 1 into 0 to 1, a full swing between the colours.
    if (isOverheated) return lerp(normalColor, hotColor, std::sin(gameTime() * blinkSpeed) * 0.5f + 0.5f);
    // 5 of 10 seconds used gives the halfway colour. Idle heat does not show, even while it
    // drains.
    return isInUse ? lerp(normalColor, hotColor, currentUseTime / maxUseTime) : normalColor;
}

float Lanzallamas::GetRemainingUseTime() const { return std::max(0.0f, maxUseTime - currentUseTime); }

float Lanzallamas::GetRemainingCooldownTime() const { return std::max(0.0f, cooldownTime - currentCooldownTime); }

void Lanzallamas::GotWeapon() { btnLanzallamas->setActive(true); }

void Lanzallamas::ToggleFlameThrower() {
    if (isInUse) {
        StopFlameThrower();
    } else {
        UseFlameThrower();
    }
}

void Lanzallamas::UseFlameThrower() {
    if (isOverheated || isInUse) return;
    playSound(kFlameSound);
    // Set before keepBurning starts, since its loop ends once this is false.
    isInUse = true;
    llamas->setActive(true);
    if (!burnRoutine) burnRoutine = start(keepBurning());
}

Routine Lanzallamas::keepBurning() {
    while (isInUse) {
        castBurnRay();
        co_await seconds(raycastInterval);
    }
}

void Lanzallamas::StopFlameThrower() {
    if (!isInUse) return;
    isInUse = false;
    llamas->setActive(false);
    SoundManager::Instance->StopSound(kFlameSound);
    stopRoutine(burnRoutine);
    // Emptied so that the next UseFlameThrower starts a new routine.
    burnRoutine = {};
}

void Lanzallamas::ForceStop() {
    // Comes before the check, so the button goes even when no flame is burning.
    btnLanzallamas->setActive(false);
    if (!isInUse) return;
    logInfo("🔥 Lanzallamas forzado a parar - tirado al suelo");
    StopFlameThrower();
}

}  // namespace vant
