/*
 * Ticks an enemy's state machine and holds the calls that start, pause, freeze, reset and redirect
 * it. FalsoUpdate runs the current state while aiActive holds; TransitionToState switches states,
 * zeroes the timer and does the new state's entry work on animation, sound and agent. CheckPoint1
 * returns the enemy to initialState and posInicial, which both forms of SetupAI overwrite with the
 * present state and place, so the order of those calls matters. PausaIA hands the former state and
 * activity to ResumeIA through stateBeforeCinema and itWasActivated.
 */
#include "enemies/machine/StateController.h"

#include "common/preference_keys.h"
#include "enemies/bosses/JumpBoss.h"
#include "enemies/director/GestorIA.h"
#include "enemies/machine/AnimController.h"
#include "enemies/machine/WayPoint.h"
#include "flow/sound/SoundManager.h"
#include "platform/navigation/nav_agent.h"
#include "platform/preferences.h"
#include "player/camera/CamController.h"
#include "player/core/TarniPlayer.h"

namespace vant {

namespace {

constexpr int kChapter = 2;
constexpr float kTickSeconds = 0.1f;
constexpr int kRunningDifficulty = 2;
constexpr float kHearingRange = 5;

}  // namespace

void StateController::onWake() {
    dificil = prefs::getInt(prefKeys::Dificil);
    mJumpscare = object().get<JumpscareController>();
    posInicial = object().position();
}

void StateController::onFirstFrame() {
    nCapitulo = kChapter;
    if (!wayPointList.empty()) thisWaypoint = wayPointList.front()->get<WayPoint>();
    gameCamera = CamController::instance->object();
    agent->autoRotation = false;
    // Read before SetupAI, which writes prevAgent back into the agent. As prevAgent starts out
    // false, SetupAI would otherwise switch the agent off.
    prevAgent = agent->enabled;
    callRepeating("FalsoUpdate", kTickSeconds, kTickSeconds, &StateController::FalsoUpdate);
    SetupAI(wayPointList);
    player = TarniPlayer::Instance->object();
    // Must follow SetupAI, which has just set aiActive. Everyone but the lord then waits until a
    // call such as ActivaIA wakes him.
    if (!imLord) aiActive = false;
    if (invalidStatesForRestore.empty()) invalidStatesForRestore = {StDefeated, StAttack, StEnSuspense};
}

void StateController::FalsoUpdate() {
    if (!aiActive) return;
    if (!currentState) {
        logError("currentState es null en {}! Restaurando estado inicial...", object().name);
        currentState = initialState ? initialState : StPatrol;
    }
    if (!currentState) {
        logError("No hay estados válidos asignados en {}!", object().name);
        return;
    }
    currentState->UpdateState(*this);
}

// Entering the present state again is not filtered out: it restarts the timer and repeats the
// entry work. Null and remainState change nothing.
void StateController::TransitionToState(Ref<State> next) {
    if (!next) {
        logError("Intentando cambiar a estado NULL en {}! Operación ignorada.", object().name);
        return;
    }
    if (next == remainState) return;
    currentState = next;
    stateTimeElapsed = 0;
    if (next == StChase) enterChase();
    if (next == StPatrol) enterPatrol();
    if (next == StPose) enterPose();
    if (next == StInvest) enterInvestigation();
    if (next == StCinema) enterCinema();
}

void StateController::enterChase() {
    detenido = false;
    putCupAway();
    releaseAgent();
    // Difficulty decides only the animation here: the speed set below is runSpeed in both cases.
    if (dificil >= kRunningDifficulty) {
        animCtrl->Run();
    } else {
        animCtrl->Andar();
    }
    agent->speed = enemyStats.runSpeed;
}

void StateController::enterPatrol() {
    detenido = false;
    SoundManager::Instance->CambioAudio(false);
    GestorIA::Instance->mePuedoEsconde = true;
    animCtrl->Andar();
    putCupAway();
    releaseAgent();
    agent->speed = enemyStats.walkSpeed;
}

void StateController::enterPose() {
    animCtrl->Parado();
    GestorIA::Instance->mePuedoEsconde = true;
    agent->enabled = true;
    SoundManager::Instance->CambioAudio(false);
}

// Sets no speed, so the enemy goes on at whatever speed the agent last had.
void StateController::enterInvestigation() {
    logInfo("investigando");
    putCupAway();
    animCtrl->Andar();
    releaseAgent();
}

void StateController::enterCinema() {
    if (!agent->isRunning() || !agent->isOnMesh()) return;
    agent->speed = 0;
    agent->stopped = true;
}

void StateController::putCupAway() {
    if (miJump) miJump->QuitaTaza();
}

void StateController::releaseAgent() {
    agent->enabled = true;
    agent->stopped = false;
}

bool StateController::isIn(std::initializer_list<Ref<State>> states) const {
    return std::ranges::find(states, currentState) != states.end();
}

// This form puts back the enabled flag that the agent had on the first frame and clears golpeando.
// The form without arguments keeps the round, releases the agent and leaves the attack flags
// alone.
void StateController::SetupAI(Refs<Object> PatrolPoints) {
    posInicial = object().position();
    initialState = currentState;
    wayPointList = std::move(PatrolPoints);
    aiActive = true;
    agent->enabled = prevAgent;
    detenido = golpeando = false;
}

void StateController::SetupAI() {
    initialState = currentState;
    posInicial = object().position();
    aiActive = true;
    releaseAgent();
    detenido = false;
}

void StateController::ActivaIA() {
    agent = object().get<NavAgent>();
    aiActive = true;
    agent->enabled = true;
}

// Writing itWasActivated too makes a later ResumeIA follow this choice.
void StateController::SetActivationStatus(bool active) { agent->enabled = itWasActivated = aiActive = active; }

// An empty or listed state becomes StPatrol: with the default list, an enemy paused in StAttack
// resumes on patrol.
Ref<State> StateController::restorable(Ref<State> state) const {
    return state && std::ranges::count(invalidStatesForRestore, state) == 0 ? state : StPatrol;
}

void StateController::PausaIA() {
    if (!object().isActive()) return;
    isInCinematic = true;
    stateBeforeCinema = restorable(currentState);
    // Saved before aiActive is cleared, because ResumeIA wakes only an enemy that was active.
    itWasActivated = aiActive;
    aiActive = false;
    agent->enabled = false;
    // onLateFrame pushes inactive enemies other than the lord into StCinema, but leaves
    // StEnSuspense alone.
    TransitionToState(StEnSuspense);
}

void StateController::ResumeIA() {
    if (!object().isActive()) return;
    isInCinematic = false;
    if (!itWasActivated) return;
    aiActive = true;
    agent->enabled = true;
    // Filtered a second time because DaleKill stores the current state there unfiltered.
    TransitionToState(restorable(stateBeforeCinema));
}

void StateController::SoloCinematico() {
    if (canDebug) logInfo("Solo cinematico");
    TransitionToState(StCinema);
    aiActive = false;
    detenido = true;
}

void StateController::CheckPoint1() {
    agent->enabled = false;
    TransitionToState(initialState);
    // The transition and the warp come before SetupAI, which records the present state and place
    // as the start. Called earlier, it would make the spot where the enemy stands now its new
    // start.
    agent->warp(posInicial);
    SetupAI();
    // A fresh start: what he saw before is forgotten, and his round begins again with its first leg, which the
    // level lays away from where the player starts.
    playerDetected = false;
    nextWayPoint = 0;
}

void StateController::FinPoseMuevete() {
    aiActive = true;
    agent->enabled = true;
    agent->speed = enemyStats.walkSpeed;
    agent->stopped = false;
    TransitionToState(StPatrol);
    animCtrl->Andar();
    detenido = false;
}

void StateController::UpdateList(Refs<Object> nuevos) { wayPointList = std::move(nuevos); }

void StateController::CheckSonido() {
    const Vec3 noise = GestorIA::Instance->posInvestiga;
    const float noiseDistance = distance(object().position(), noise);
    logInfo("Comprobar sonido{}", noiseDistance);
    // The limit is exclusive: a noise 4.9 away is investigated, one at exactly 5 is not.
    if (noiseDistance < kHearingRange) investigate(noise);
}

void StateController::investigate(Vec3 point) {
    // Comes first because entering StInvest enables and releases the agent that the path is then
    // set on.
    TransitionToState(StInvest);
    pointInvest = point;
    CalculatePath(point);
}

void StateController::CalculatePath(Vec3 target) { agent->setDestination(target); }

Ref<Object> StateController::targetWayPoint() const {
    // The cast turns a negative index into a huge one, so that gives the empty result as well.
    return size_t(nextWayPoint) < wayPointList.size() ? wayPointList[nextWayPoint] : nullptr;
}

void StateController::headForFallbackPoint() {
    if (!wayPointList.empty()) CalculatePath(wayPointList[wayPointList.size() > 1 ? 1 : 0]->position());
}

void StateController::chooseStats(const std::vector<EnemyStats>& byDifficulty) {
    // A difficulty without an entry keeps the present stats: with three entries, 0 to 2 pick one
    // and 3 changes nothing.
    if (size_t(dificil) < byDifficulty.size()) enemyStats = byDifficulty[dificil];
}

// Adds one frame's time per call, not the time since the last call. Asked once per tick at 60
// frames a second, a duration of 1 needs about 60 calls, or some six seconds. Asking twice in a
// tick would halve that.
bool StateController::CheckIfCountDownElapsed(float duration) {
    stateTimeElapsed += frameTime();
    return stateTimeElapsed >= duration;
}

void StateController::OnExitState() { stateTimeElapsed = 0; }

void StateController::AttackActivado(bool reset) { golpeando = atacando = investigando = reset; }

void StateController::SuenaSonido(const std::string& name) { SoundManager::Instance->SoundSonido(name); }

}  // namespace vant
