/*
 * Moves the robot between waiting, patrolling, investigating and chasing. It starts parked in
 * enReset, and EmpiezaMoverte sets it going by starting two repeating ticks. SegunEstado acts on
 * the current state, while onLateFrame looks for arrivals and cut-off paths in between. Esperando
 * is the hinge of the patrol: it waits at a point and then sends the robot to the next one, with
 * esperando allowing one wait at a time. Chases and attacks share the same flags and make a wait
 * give up.
 */
#include "enemies/cyborg/CtrlRobot.h"

#include "common/layers.h"
#include "enemies/director/GestorIA.h"
#include "enemies/shared/patrol.h"
#include "enemies/shared/sight.h"
#include "enemies/shared/triggers.h"
#include "flow/game/GameGestor.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "player/core/Salud.h"
#include "player/movement/ControlPlayer.h"

namespace vant {

namespace {

constexpr float kWalkSpeed = 0.8f;
constexpr float kSightDistance = 12;
constexpr float kLongestPatrolWait = 3;
constexpr int kKnockOutSeconds = 23;
constexpr float kLateStartSeconds = 15;
constexpr float kHurryDistance = 6;
constexpr float kWalkAnimationSpeed = 1.6f;

}  // namespace

void CtrlRobot::onWake() {
    // The sound source and the agent are added if the object lacks them. The animator is only
    // looked up, so the object has to bring one.
    mSource = object().getOrAdd<AudioSource>();
    agent = object().getOrAdd<NavAgent>();
    animator = object().get<Animator>();
    layer_mask = LayerMask::of({layers::Player, layers::Default});
    maxPatrolWaitTime = kLongestPatrolWait;
    sightDistance = switchOffRadarDistance = kSightDistance;
    walkSpeed = currentSpeed = kWalkSpeed;
    tiempoKO = kKnockOutSeconds;
}

void CtrlRobot::onFirstFrame() {
    piesPlayer = player = GameGestor::Instance->elPlayer;
    misalud = player->get<Salud>();
    controlador = player->get<ControlPlayer>();
    SetKinematic(ragdollJoints, true);
    misalud->muriendo = false;
    hasPlayedDetectSound = false;
    parkAgent(*agent, walkSpeed);
    esperando = false;
    estado = State::enReset;
}

void CtrlRobot::EmpiezaMoverte() {
    if (estoyMuerto) return;
    agent->speed = walkSpeed;
    // Must be cleared before GotoNextPoint, because Esperando gives up while resbalando is set.
    resbalando = false;
    agent->enabled = true;
    estado = State::enPose;
    agent->stopped = false;
    GotoNextPoint();
    startStateTick();
    callRepeating("FalsoUpdate", 1, 0.1f, &CtrlRobot::FalsoUpdate);
}

void CtrlRobot::startStateTick() { callRepeating("SegunEstado", 1, 0.15f, &CtrlRobot::SegunEstado); }

void CtrlRobot::MueveLuego() { start(StatLuego()); }

Routine CtrlRobot::StatLuego() {
    co_await seconds(kLateStartSeconds);
    // He may have died during the 15 seconds; EmpiezaMoverte makes the same test, so a dead robot
    // stays still.
    if (!estoyMuerto) fire(poseTrigger);
    EmpiezaMoverte();
}

void CtrlRobot::MeVoyPosicion(Ref<Object> posicion) { agent->warp(posicion->position()); }

void CtrlRobot::PausaIA() {
    if (agent->enabled) agent->stopped = true;
}

void CtrlRobot::ResumeIA() {
    if (agent->enabled) agent->stopped = false;
}

void CtrlRobot::DetenteAgent() {
    // Also cancels a wait in progress: Esperando looks at this flag when its time is up and
    // doesn't go on to patrol.
    resbalando = true;
    estado = State::enReset;
    if (agent && agent->isRunning()) haltAgent(*agent);
}

void CtrlRobot::SePiraBoss(Vec3 posLejana) {
    agent->setDestination(posLejana);
    agent->warp(posLejana);
}

// currentSpeed keeps the pace set in onWake, which lets this undo the hurry of CorrerNoVisible.
// The change reaches the agent when a patrol or investigation tick copies walkSpeed.
void CtrlRobot::CorrerVisible() { walkSpeed = currentSpeed; }

void CtrlRobot::CorrerNoVisible() {
    // Hurries only while the player is undetected and more than 6 units away, so he slows down
    // again only through CorrerVisible.
    if (player && !playerDetected && distanceTo(piesPlayer->position()) > kHurryDistance) walkSpeed = superSpeed;
}

float CtrlRobot::GetDistancePlayer(Vec3 a, Vec3 b) const { return player ? horizontalDistance(a, b) : 0; }

float CtrlRobot::distanceTo(Vec3 point) const { return GetDistancePlayer(object().position(), point); }

bool CtrlRobot::isHalted() const { return resbalando || estado == State::enReset || estado == State::enAtacar; }

bool CtrlRobot::hasArrived() const {
    // Either measure is enough: the distance to the stored target or what is left of the agent's
    // path.
    return distanceTo(targetPosition) <= agent->stoppingDistance ||
           agent->remainingDistance() < agent->stoppingDistance;
}

void CtrlRobot::SegunEstado() {
    switch (estado) {
        case State::enPose:
            agent->speed = 0;
            isAttacking = isSeeking = false;
            // Called on each tick of the pose, but esperando keeps it from starting a second wait
            // while one is running.
            GotoNextPoint();
            break;
        case State::enPersecucion: tickChase(); break;
        case State::enPatrol:
            GestorIA::Instance->mePuedoEsconde = true;
            agent->speed = walkSpeed;
            if (hasArrived()) {
                // esperando and isAttacking must be cleared first, since either would make
                // Esperando return at once.
                isSeeking = esperando = isAttacking = false;
                start(Esperando());
            }
            break;
        case State::enReset:
            agent->speed = 0;
            agent->stopped = true;
            break;
        case State::enInvestigar: tickInvestigation(); break;
        case State::enAtacar:
        case State::enKO: break;
    }
}

void CtrlRobot::tickInvestigation() {
    agent->speed = walkSpeed;
    if (hasArrived()) {
        isSeeking = esperando = false;
        // The state has to leave enInvestigar before the wait starts, because Esperando treats an
        // investigation as busy.
        estado = State::enPatrol;
        start(Esperando());
    }
    reportIfCutOff(*agent, targetPosition);
}

void CtrlRobot::onLateFrame() {
    if (isHalted()) return;
    const bool arrived = distanceTo(targetPosition) <= agent->stoppingDistance;
    // Catches an arrival between two ticks. On patrol this starts the wait; during an
    // investigation Esperando returns at once, and tickInvestigation ends the trip on its next
    // tick.
    if (arrived && !playerDetected && (estado == State::enPatrol || estado == State::enInvestigar)) {
        isSeeking = esperando = false;
        start(Esperando());
    }
    if (!isSeeking) return;

    // A partial path stops short of its target, so the search is dropped and the patrol taken up
    // again.
    if (agent->pathStatus() == PathStatus::Partial) {
        ResetPatrol();
        GotoNextPoint();
    }
    if (!arrived) return;
    agent->speed = 0;
    agent->stopped = true;
    if (estado == State::enInvestigar) {
        isSeeking = esperando = false;
        GotoNextPoint();
    }
}

void CtrlRobot::GotoNextPoint() {
    if (!sitioPatrol.empty() && !esperando) start(Esperando());
}

Routine CtrlRobot::Esperando() {
    const auto isBusy = [this] { return estado == State::enInvestigar || isAttacking || resbalando; };
    if (esperando || isBusy()) co_return;
    estado = lasEstado = State::enPose;
    esperando = true;
    PlayIdleAnim();
    co_await seconds(drawPatrolWait(maxPatrolWaitTime));

    // Checked again because the state may have changed during the wait. Giving up here leaves
    // esperando set; ResetPatrol and PuntoInvestigo clear it themselves.
    if (isBusy() || isSeeking) co_return;
    esperando = false;
    Patrulla();
}

void CtrlRobot::Patrulla() {
    headForNextPoint(*agent, sitioPatrol, destPoint);
    PlayWalkAnim();
    agent->stoppingDistance = kPatrolStoppingDistance;
    // Read back from the agent, so that the arrival checks measure against the point it is really
    // heading for.
    targetPosition = agent->destination();
    estado = State::enPatrol;
    agent->stopped = false;
}

void CtrlRobot::ResetPatrol() {
    GameGestor::Instance->CambioAudio(false);
    resbalando = isAttacking = playerDetected = isSeeking = esperando = false;
    Patrulla();
}

void CtrlRobot::PuntoInvestigo(Ref<Object> lugar) {
    // A chase, an attack or a halt outranks a place to investigate.
    if (estado == State::enPersecucion || estado == State::enAtacar || estado == State::enReset) return;
    PlayInvestigar();
    agent->stoppingDistance = kPatrolStoppingDistance;
    targetPosition = lugar->position();
    agent->setDestination(targetPosition);
    esperando = false;
    isSeeking = true;
}

void CtrlRobot::PlayInvestigar() {
    // If he is investigating already, only the target changes and the walk isn't triggered anew.
    // Esperando puts lasEstado back to enPose, which lets the next investigation start it again.
    if (lasEstado == State::enInvestigar) return;
    animator->speed = 1;
    estado = lasEstado = State::enInvestigar;
    fire(andarTrigger);
}

void CtrlRobot::PlayIdleAnim() {
    animator->speed = 1;
    fire(poseTrigger);
}

void CtrlRobot::PlayAturdido() {
    animator->speed = 1;
    fire(soyKOTrigger);
}

void CtrlRobot::PlayWalkAnim() {
    fire(andarTrigger);
    // Set for the patrol walk only; the idle, investigating and stunned animations put the speed
    // back to 1.
    animator->speed = kWalkAnimationSpeed;
    agent->speed = walkSpeed;
}

void CtrlRobot::fire(std::string_view trigger) {
    animator->setTrigger(trigger);
    // Clears the other triggers, so that one still pending can't fire later and override this
    // animation.
    ResetAllTriggersExcept(trigger);
}

void CtrlRobot::ResetAllTriggersExcept(std::string_view name) {
    resetTriggersExcept(*animator, {andarTrigger, atacaTrigger, soyKOTrigger, poseTrigger}, name);
}

void CtrlRobot::sonidoPaso() { mSource->playOnce(audioCamina); }

}  // namespace vant
