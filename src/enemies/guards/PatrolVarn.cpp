/*
 * Walks a patroller between points with two repeating calls. SegunEstado notices an arrival and
 * starts the wait Esperando, which ends in Patrulla and the next point; FalsoUpdate pauses him
 * during cutscenes and picks another point when the path is only partial. The state enReset takes
 * him out of that cycle, and isCinematica keeps a wait that runs out from sending him on.
 */
#include "enemies/guards/PatrolVarn.h"

#include "common/tags.h"
#include "enemies/shared/patrol.h"
#include "enemies/shared/triggers.h"
#include "flow/game/GameGestor.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"

namespace vant {

namespace {

constexpr float kWalkSpeed = 0.4f;
constexpr float kKnockOutSeconds = 35;
constexpr float kLaughingYaw = 90;

}  // namespace

void PatrolVarn::onWake() {
    mSource = object().getOrAdd<AudioSource>();
    agent = object().getOrAdd<NavAgent>();
    animator = object().get<Animator>();
    EmpiezaMoverte();
}

void PatrolVarn::onFirstFrame() {
    parkAgent(*agent, walkSpeed);
    esperando = false;
    PlayIdleAnim();
}

// Registers the repeating calls, so the old ones must be cancelled before it runs again; MeHanDado
// does that before DeNuevoSigo comes back here.
void PatrolVarn::EmpiezaMoverte() {
    PlayIdleAnim();
    agent->stopped = false;
    GotoNextPoint();
    callRepeating("SegunEstado", 1, 0.15f, &PatrolVarn::SegunEstado);
    callRepeating("FalsoUpdate", 1, 0.1f, &PatrolVarn::FalsoUpdate);
    walkSpeed = kWalkSpeed;
}

void PatrolVarn::FalsoUpdate() {
    // Overwrites the agent's stopped flag on each tick, so a halt set elsewhere lasts only once
    // this call is cancelled.
    if (object().isActive()) agent->stopped = GameGestor::Instance->enCinematica;
    if (isCinematica || estado == State::enReset || agent->pathStatus() != PathStatus::Partial) return;
    logInfo("aqui no pueod ir me voty");
    ResetPatrol();
}

void PatrolVarn::SegunEstado() {
    switch (estado) {
        case State::enPose:
            agent->speed = 0;
            // Has no effect while esperando is set, so repeated ticks in enPose do not start a
            // second wait.
            GotoNextPoint();
            break;
        case State::enReset:
            agent->speed = 0;
            agent->stopped = true;
            break;
        case State::enPatrol:
            agent->speed = walkSpeed;
            if (agent->remainingDistance() < agent->stoppingDistance) {
                // Cleared first, or GotoNextPoint would refuse to start the wait.
                esperando = false;
                GotoNextPoint();
            }
            reportIfCutOff(*agent, targetPosition);
            break;
    }
}

void PatrolVarn::GotoNextPoint() {
    if (object().isActive() && !sitioPatrol.empty() && !esperando) start("Esperando", Esperando());
}

Routine PatrolVarn::Esperando() {
    estado = State::enPose;
    esperando = true;
    PlayIdleAnim();
    co_await seconds(drawPatrolWait(maxPatrolWaitTime));
    // Asked after the wait, because DetenteAgent may have halted him meanwhile.
    if (!isCinematica) Patrulla();
}

// PlayWalkAnim also restores the agent's speed, which enPose had set to 0. The target is read back
// from the agent, so it has to come after headForNextPoint.
void PatrolVarn::Patrulla() {
    headForNextPoint(*agent, sitioPatrol, destPoint);
    esperando = false;
    PlayWalkAnim();
    agent->stoppingDistance = kPatrolStoppingDistance;
    targetPosition = agent->destination();
    estado = State::enPatrol;
    agent->stopped = false;
}

void PatrolVarn::ResetPatrol() {
    isCinematica = false;
    Patrulla();
}

void PatrolVarn::MeVoyPosicion(Ref<Object> posicion) { agent->warp(posicion->position()); }

void PatrolVarn::DetenteAgent() {
    isCinematica = true;
    if (agent) haltAgent(*agent);
}

void PatrolVarn::Empiezacine() { DetenteAgent(); }

void PatrolVarn::NuevoGameOver() {
    // Without this FalsoUpdate could release the agent again, and he would slide about while
    // laughing.
    cancelAllCalls();
    DetenteAgent();
    estado = State::enReset;
    object().setAngles({0, kLaughingYaw, 0});
    mSource->loop = true;
    mSource->play();
    PlayRisas();
}

void PatrolVarn::AnulaRuta() {
    logInfo("anulando");
    // Keeps FalsoUpdate from choosing a new point and SegunEstado from starting a wait.
    estado = State::enReset;
    for (const char* routine : {"RevivePersonaje", "SonidoRandom"}) stopRoutines(routine);
    // A wait that is under way would send him on.
    stopRoutines("Esperando");
    cancelRoute(*agent);
    animator->enabled = false;
}

void PatrolVarn::MeHanDado() {
    estado = State::enReset;
    miCapsula->enabled = false;
    DetenteAgent();
    cancelAllCalls();
    mSource->playOnce(meGolpean);
    start(DeNuevoSigo());
}

// Undoes the knock-out once the time is up: RagdollSI may have switched the animator off, and
// MeHanDado the capsule. The state leaves enReset before the ticks are registered, and listeners
// to gotUp hear last.
Routine PatrolVarn::DeNuevoSigo() {
    co_await seconds(kKnockOutSeconds);
    logInfo("a continuar");
    animator->enabled = true;
    miCapsula->enabled = true;
    estado = State::enPose;
    EmpiezaMoverte();
    gotUp();
}

void PatrolVarn::onTriggerEnter(Collider& other) {
    if (other.object().tag == tags::CubeFinal) leaveLevel(*agent);
}

void PatrolVarn::RagdollSI() { animator->enabled = false; }

// Reaches the agent at the next enPatrol tick and lasts until EmpiezaMoverte sets the usual speed
// again.
void PatrolVarn::CorrerVisible() { walkSpeed = currentSpeed; }

void PatrolVarn::fire(std::string_view trigger, float animatorSpeed) {
    // Set with each trigger, so the 1.6 of the walk does not carry over into the pose or the
    // laugh.
    animator->speed = animatorSpeed;
    fireOnly(*animator, {andarTrigger, poseTrigger, risasTrigger}, trigger);
}

void PatrolVarn::PlayIdleAnim() { fire(poseTrigger, 1); }

void PatrolVarn::PlayRisas() { fire(risasTrigger, 1); }

void PatrolVarn::PlayWalkAnim() {
    fire(andarTrigger, 1.6f);
    agent->speed = walkSpeed;
}

}  // namespace vant
