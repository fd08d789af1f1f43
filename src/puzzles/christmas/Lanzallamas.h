#pragma once

#include <deque>
#include <map>

#include "platform/color.h"
#include "platform/renderer/forward.h"
#include "platform/scene.h"

namespace vant {

class JumpSanta;
class Label;
struct RayHit;

/// The flamethrower, which burns, scorches and melts what it is pointed at, and overheats.
class Lanzallamas : public Component {
public:
    Ref<Object> llamas;       ///< The flame.
    Ref<Object> puntoLlamas;  ///< The nozzle.
    float maxUseTime = 5;
    float cooldownTime = 15;
    bool isOverheated = false;
    Ref<MeshRenderer> weaponRenderer;
    Color normalColor = colors::white;
    Color hotColor = colors::red;
    float blinkSpeed = 5;
    float currentUseTime = 0;  ///< The heat, in seconds of firing.
    float currentCooldownTime = 0;
    bool isInUse = false;
    MaterialPtr weaponMaterial;
    Color originalColor = colors::white;
    Template burnDecalTemplate;
    int maxBurnDecals = 12;
    float decalLifetime = 45;
    float minDistanceBetweenDecals = 1.5f;
    float burnCooldown = 2;
    std::deque<Ref<Object>> decalPool;  ///< Live scorch marks, oldest first.
    std::vector<Vec3> activeDecalPositions;
    std::map<std::string, float> surfaceCooldowns;  ///< Until when each surface takes no new mark.
    Ref<Object> btnLanzallamas;
    float raycastInterval = 0.15f;  ///< Seconds between extra rays, and also the burn of one hit.
    LayerMask burnableLayer, enemyLayer;
    LayerMask raycastLayerMask = LayerMask::all();
    Ref<JumpSanta> enemyReference;
    RoutineHandle burnRoutine;
    bool isGameOver = false;
    Ref<Label> textoGameOver;

    Event<Ref<Object>> iceBeganToMelt;
    Event<Ref<Object>> victimCaughtFire;  ///< The worker or snowman whose burning ends the game.

    void GotWeapon();
    void ToggleFlameThrower();
    void UseFlameThrower();
    void StopFlameThrower();
    /// Stops it and takes its button away.
    void ForceStop();

    bool CanUse() const { return !isOverheated; }
    bool IsOverheated() const { return isOverheated; }
    float GetRemainingUseTime() const;
    float GetRemainingCooldownTime() const;
    void CooldownComplete();
    /// One frame of the heat timer: heating while it fires, the overheat's wait, or cooling. It runs in every late
    /// frame of the weapon, and whoever switches the weapon off has to run it in its stead.
    void updateHeat();

private:
    void onFirstFrame() override;
    void onLateFrame() override;
    void onDestroy() override;
    void overheat();
    Color heatColor() const;

    Routine keepBurning();
    void castBurnRay();
    void markSurface(const RayHit& hit);
    void scorch(const RayHit& hit);
    Routine fadeScorchMark(Ref<Object> mark);
    void removeScorchMark(Ref<Object> mark);
    Routine melt(Ref<Object> ice);

    bool beginBadEnding(Object& victim);
    void endForBurntWorker();
    void endForBurntSnowman();
    void showBadEnding(const char* title, const char* hint);
};

/// Marks ice that has begun to melt.
class MeltingIce : public Component {};

}  // namespace vant
