/*
 * Drives a spider robot along a looped route and handles what it touches. StartPatrol supplies the
 * agent; from then on NoUpdate, called ten times a second, notices the end of each leg and starts
 * the wait before the next. The same poll turns the head when the player comes near or leaves.
 * Contact either shocks the player for a few seconds or breaks both robots for good.
 */
#include "enemies/spiders/RandomNavMeshMovement.h"

#include "common/layers.h"
#include "common/switching.h"
#include "flow/game/GameGestor.h"
#include "flow/sound/SoundManager.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/queries.h"
#include "player/camera/CamController.h"
#include "player/core/TarniPlayer.h"
#include "player/interaction/InteractionManagerScript.h"
#include "player/interaction/TarnInteraccionActivar.h"

namespace vant {

namespace {

constexpr char kWayPointStop[] = "WaitBeforeNewDestination";
constexpr float kHeadTurnRate = 3;
constexpr float kHeadReturnRate = 2;
constexpr float kShockSeconds = 3;

}  // namespace

void RandomNavMeshMovement::onFirstFrame() { callRepeating("NoUpdate", 0.1f, 0.1f, &RandomNavMeshMovement::NoUpdate); }

void RandomNavMeshMovement::onDisable() { cancelAllCalls(); }

void RandomNavMeshMovement::StartPatrol() {
    agent = object().get<NavAgent>();
    currentWaypointIndex = 0;
    if (!waypoints.empty()) agent->warp(waypoints.front()->position());
    SetNewDestination();
}

void RandomNavMeshMovement::SetNewDestination() {
    if (waypoints.empty()) return;
    agent->setDestination(waypoints.at(currentWaypointIndex)->position());
    // The index already names the following point while the robot walks to this one. With 3 points
    // it runs 0, 1, 2, 0.
    currentWaypointIndex = (currentWaypointIndex + 1) % int(waypoints.size());
}

void RandomNavMeshMovement::NoUpdate() {
    // The agent is empty until StartPatrol has run. The waiting flag keeps later polls from
    // starting a second wait while the first still runs.
    if (agent && !agent->hasPath() && !waiting) start(kWayPointStop, WaitBeforeNewDestination());
    watchPlayer();
}

Routine RandomNavMeshMovement::WaitBeforeNewDestination() {
    audio::stopAt(object());
    waiting = true;
    co_await seconds(waitTime);
    SetNewDestination();
    // Cleared only after the new destination is set, so that no poll takes the pause for another
    // finished leg.
    waiting = false;
    SoundManager::Instance->SoundSonido3D("aracnido", object());
}

void RandomNavMeshMovement::watchPlayer() {
    const bool isNear = !overlapSphere(object().position(), detectionRadius, enemyLayers).empty();
    // Only a change goes further, so the head routines start once per arrival or departure and not
    // on every poll.
    if (isNear == playerDetected) return;
    playerDetected = isNear;
    if (isNear) {
        start(SmoothLookAt());
        // A return still waiting or turning would pull the weight down against SmoothLookAt.
        // Emptying the handle lets the next departure start a new one.
        stopRoutine(headReturn);
        headReturn = {};
    } else if (!headReturn) {
        headReturn = start(PlayerExitDelay());
    }
}

Routine RandomNavMeshMovement::SmoothLookAt() {
    for (float weight = 0; weight < 1;) {
        // At a rate of 3 a second the full turn takes about a third of a second; the way back, at
        // 2, takes half.
        weight = moveTowards(weight, 1, kHeadTurnRate * frameTime());
        lookAtConstraint->weight = weight;
        co_await nextFrame();
    }
}

Routine RandomNavMeshMovement::PlayerExitDelay() {
    co_await seconds(exitDelay);
    for (float weight = 1; weight > 0;) {
        weight = moveTowards(weight, 0, kHeadReturnRate * frameTime());
        lookAtConstraint->weight = weight;
        co_await nextFrame();
    }
}

void RandomNavMeshMovement::onTriggerEnter(Collider& other) {
    const Object& touched = other.object();
    logInfo("Colider: {}", touched.name);
    // The robot's own colliders are ruled out by isWithin. The flag decides which of the pair
    // acts, and that one breaks both.
    if (touched.layer() == layers::Spider && canDamageSpider && !touched.isWithin(object())) {
        shortCircuit(*touched.getInParents<RandomNavMeshMovement>());
    }
    if (touched.layer() == layers::Player && !petados) {
        GameGestor::Instance->SacaTexto("Kestrel/shocknoti");
        LikeLaser();
    }
}

void RandomNavMeshMovement::shortCircuit(RandomNavMeshMovement& twin) {
    SoundManager::Instance->SoundSonido("shock");
    GameGestor::Instance->SacaTexto("Kestrel/pase2success");
    breakDown();
    twin.breakDown();
    PANEL->get<BoxCollider>()->enabled = false;
    PANEL->get<TarnInteraccionActivar>()->enabled = false;
    setAllActive({partisDmg, pase1, pase2, Partis}, true);
    setAllActive({esfera1, esfera2}, false);
}

void RandomNavMeshMovement::breakDown() {
    agent->stopped = true;
    // Ends a pause in progress, which would otherwise send the robot to its next point. Setting
    // waiting afterwards keeps NoUpdate from starting another.
    stopRoutines(kWayPointStop);
    waiting = true;
    audio::stopAt(object());
    petados = true;
    enabled = false;
}

void RandomNavMeshMovement::LikeLaser() {
    InteractionManagerScript::Instance->DropHeldObject();
    SoundManager::Instance->SoundSonido("shock");
    GameGestor::Instance->NoMiraNoMueve();
    // Off the Player layer, the player no longer passes the test in onTriggerEnter, so a second
    // touch cannot shock him until ResetPlayer restores the layer 3 seconds later.
    TarniPlayer::Instance->object().setLayer(layers::Default);
    logInfo("invisible");
    start("ResetPlayer", ResetPlayer());
}

Routine RandomNavMeshMovement::ResetPlayer() {
    CamController::instance->TiemBla();
    co_await seconds(kShockSeconds);
    GameGestor::Instance->FinCutScene();
    TarniPlayer::Instance->object().setLayer(layers::Player);
    InteractionManagerScript::Instance->EndCutscene();
    GameGestor::Instance->miJoysti->setActive(true);
}

}  // namespace vant
