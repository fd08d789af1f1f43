/*
 * Works out what one burn ray from the nozzle does: the target's layer and tag decide whether it
 * takes burn, gets a scorch mark, melts, brings up a hint or starts one of two bad endings. Marks
 * go from markSurface to scorch, which enters them in decalPool and activeDecalPositions at the
 * same index, and they leave both through removeScorchMark when they have faded or the pool is
 * full. The endings share isGameOver, so only the first victim starts one, and the rest of it runs
 * in delayed calls.
 */
#include "puzzles/christmas/Lanzallamas.h"

#include <fmt/format.h>

#include "common/tags.h"
#include "enemies/bosses/JumpSanta.h"
#include "enemies/director/GestorIA.h"
#include "flow/game/GameGestor.h"
#include "flow/sound/SoundManager.h"
#include "platform/localization.h"
#include "platform/physics/queries.h"
#include "platform/renderer/material.h"
#include "platform/renderer/mesh_renderer.h"
#include "platform/ui/label.h"
#include "player/doors/Puerta.h"
#include "player/ui/UIEffects.h"
#include "puzzles/christmas/BurnableObject.h"
#include "puzzles/shared/game_access.h"
#include "puzzles/shared/over_seconds.h"

namespace vant {
namespace {

constexpr float kReach = 7.5f;
constexpr std::string_view kIceTag = "Ice";
// Ice is listed although it takes no decal, because markSurface checks this list before it
// branches to melting.
constexpr std::array<std::string_view, 6> kScorchableTags{"Wood", "Organic", "Stone", kIceTag, "Fabric", "Paper"};
/// The part of a scorch mark's life in which it fades.
constexpr float kFadingShare = 0.2f;
constexpr float kMeltSeconds = 3;
constexpr Vec3 kMeltedScale{0.1f, 0.8f, 0.1f};
constexpr float kWorkerEndingDelay = 2.1f, kWorkerTitleDelay = 1.6f, kSnowmanEndingDelay = 3.1f;

}  // namespace

void Lanzallamas::castBurnRay() {
    if (!puntoLlamas) return;
    const std::optional<RayHit> hit = castRay({puntoLlamas->position(), puntoLlamas->forward()}, kReach,
                                              burnableLayer | enemyLayer | raycastLayerMask);
    if (!hit) return;
    Object& target = hit->object();
    const Ref<BurnableObject> burnable = target.get<BurnableObject>();

    // The layer effects come before the tag chain and do not end it, so one ray can both burn an
    // object and mark its surface.
    if (enemyLayer.has(target.layer()) && enemyReference) enemyReference->RagdollSI();
    if (burnableLayer.has(target.layer()) && burnable) burnable->ApplyBurn(raycastInterval);

    if (target.tag == "Worker") {
        // Later rays may hit the worker again, but only the first gets true here, so the ending is
        // scheduled once.
        if (beginBadEnding(target)) callLater("burntWorker", kWorkerEndingDelay, &Lanzallamas::endForBurntWorker);
    } else if (target.tag == tags::Puerta) {
        showHint("Santa/doornoBun");
    } else if (target.tag == "Volador") {
        if (burnable) burnable->ApplyBurn(raycastInterval);
    } else if (target.tag == "snowman") {
        if (!beginBadEnding(target)) return;
        gameManager().NoMiraNoMueve();
        callLater("burntSnowman", kSnowmanEndingDelay, &Lanzallamas::endForBurntSnowman);
    } else {
        markSurface(*hit);
    }
}

void Lanzallamas::markSurface(const RayHit& hit) {
    Object& surface = hit.object();
    if (std::ranges::find(kScorchableTags, surface.tag) == kScorchableTags.end()) return;

    // The address tells apart surfaces that share a name. A surface met for the first time gets 0
    // from the map, so no wait holds it back.
    float& markableAt = surfaceCooldowns[fmt::format("{}{}", surface.name, fmt::ptr(&surface))];
    if (gameTime() < markableAt) return;
    const auto isTooNear = [&](Vec3 mark) { return distance(mark, hit.point) < minDistanceBetweenDecals; };
    if (std::ranges::any_of(activeDecalPositions, isTooNear)) return;
    // Room is made only after the refusals above, so a refused hit does not cost the oldest mark.
    if (!decalPool.empty() && int(decalPool.size()) >= maxBurnDecals) removeScorchMark(decalPool.front());

    if (surface.tag == kIceTag) {
        playSound("PuzzOk");
        start(melt(surface));
    } else {
        scorch(hit);
    }
    // Hits refused above do not start the wait. With a burnCooldown of 2, a surface marked at 10 s
    // takes nothing new until 12 s.
    markableAt = gameTime() + burnCooldown;
}

void Lanzallamas::scorch(const RayHit& hit) {
    Object& mark = instantiate(burnDecalTemplate, hit.point, lookRotation(-hit.normal));
    decalPool.push_back(mark);
    activeDecalPositions.push_back(hit.point);
    start(fadeScorchMark(mark));
    logInfo("🔥 Efecto de quemado creado en {}", hit.object().name);
}

Routine Lanzallamas::fadeScorchMark(Ref<Object> mark) {
    // With a decalLifetime of 45 the mark stays whole for 36 s and fades over the last 9. It may
    // have been pushed out of the pool meanwhile, hence the checks on it.
    co_await seconds(decalLifetime * (1 - kFadingShare));
    if (!mark) co_return;
    if (const Ref<MeshRenderer> renderer = mark->get<MeshRenderer>()) {
        const MaterialPtr material = renderer->ownMaterial();
        const Color fresh = material->color();
        co_await overSeconds(decalLifetime * kFadingShare,
                             [&](float share) { material->setColor(fresh.withAlpha(lerp(fresh.a, 0, share))); });
    }
    if (mark) removeScorchMark(mark);
}

void Lanzallamas::removeScorchMark(Ref<Object> mark) {
    const auto entry = std::ranges::find(decalPool, mark);
    if (entry == decalPool.end()) return;
    // The iterator gives the index that both lists share, so the position goes first: erasing from
    // decalPool invalidates the iterator.
    activeDecalPositions.erase(activeDecalPositions.begin() + (entry - decalPool.begin()));
    decalPool.erase(entry);
    destroy(mark);
}

Routine Lanzallamas::melt(Ref<Object> ice) {
    // The component keeps a later hit from starting a second melt, which would take a half-melted
    // scale for the frozen one.
    if (ice->get<MeltingIce>()) co_return;
    ice->add<MeltingIce>();
    iceBeganToMelt(ice);
    const Vec3 frozenScale = ice->localScale();
    co_await overSeconds(kMeltSeconds, [&](float share) {
        // At a share of 0.5, ice of scale 1 stands at 0.55, 0.9, 0.55: it thins much more than it
        // sinks.
        if (ice) ice->setLocalScale(lerp(frozenScale, kMeltedScale, share));
    });
    destroy(ice);
}

bool Lanzallamas::beginBadEnding(Object& victim) {
    if (isGameOver) return false;
    isGameOver = true;
    SoundManager::Instance->StopSound("Ouch 1");
    GestorIA::Instance->Paralos();
    victimCaughtFire(victim);
    return true;
}

void Lanzallamas::endForBurntWorker() {
    logInfo("💀 GAME OVER ESPECIAL: Has quemado a un trabajador inocente!");
    ForceStop();
    gameManager().StartLive->DoFadeIn();
    gameManager().NoMiraNoMueve();
    // The title appears about 3.7 s after the hit: 2.1 before this method runs and 1.6 from here.
    callLater("showBadEnding", kWorkerTitleDelay, [this] { showBadEnding("Bad ending #1", "Santa/goBad"); });
}

void Lanzallamas::endForBurntSnowman() {
    ForceStop();
    showBadEnding("Bad ending #2", "Santa/goBad2");
}

void Lanzallamas::showBadEnding(const char* title, const char* hint) {
    textoGameOver->object().setActive(true);
    textoGameOver->enabled = true;
    textoGameOver->text = translate(title);
    playSound("burned");
    GameGestor::Instance->ActivaTodoEnd();
    showHint(hint);
}

}  // namespace vant
