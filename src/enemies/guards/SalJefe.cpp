/*
 * Runs a seated guard through an errand: CompruebaPC sends him to the computer, the zone there
 * starts the repair, TerminaPec sends him back and the zone at the chair seats him again.
 * EmpiezaMoverte starts the tick FalsoUpdate, which looks for the player while he investigates and
 * hypnotises on a sighting. Flags gate the steps: resbalando while he is parked at the chair,
 * isAttacking and hasFiredOne after a hypnosis until Tecleando clears them, muertoVirus once he is
 * disabled.
 */
#include "enemies/guards/SalJefe.h"

#include <array>

#include "common/layers.h"
#include "common/preference_keys.h"
#include "common/tags.h"
#include "enemies/director/GestorIA.h"
#include "enemies/shared/patrol.h"
#include "enemies/shared/sight.h"
#include "enemies/shared/triggers.h"
#include "flow/game/GameGestor.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/preferences.h"
#include "player/movement/ControlPlayer.h"

namespace vant {

namespace {

constexpr float kWalkSpeed = 2.6f;
constexpr std::array kRunSpeedByDifficulty{3.0f, 3.0f, 3.2f, 3.5f, 3.8f};
constexpr float kOtherRunSpeed = 3.4f;
constexpr float kEasiestSightDistance = 10;
constexpr float kSightDistance = 16;
constexpr float kOrderedRunSpeed = 4;
constexpr float kRepairSeconds = 5;
// Indexed by the value of State, so the names must keep the order of the enum.
constexpr std::array kStateNames{"enPose",       "enPatrol",    "enAtacar", "enReset",
                                 "enInvestigar", "enTecleando", "enVigilar"};

}  // namespace

void SalJefe::onWake() {
    mSource = object().getOrAdd<AudioSource>();
    agent = object().getOrAdd<NavAgent>();
    animator = object().get<Animator>();
    layer_mask = LayerMask::of({layers::Player, layers::Puertas, layers::Guarida, layers::Default});
    dificultad = prefs::getInt(prefKeys::Dificil);
    walkSpeed = currentSpeed = kWalkSpeed;
    // The cast turns a negative difficulty into a huge number, so one test covers both ends: 3
    // gives 3.5, while 5 and -1 both give 3.4.
    runSpeed = size_t(dificultad) < kRunSpeedByDifficulty.size() ? kRunSpeedByDifficulty[dificultad] : kOtherRunSpeed;
    sightDistance = dificultad == 0 ? kEasiestSightDistance : kSightDistance;
}

void SalJefe::onFirstFrame() {
    player = GameGestor::Instance->elPlayer;
    Tecleando();
    estado = State::enTecleando;
    // He starts in his chair, so its zone must not seat him a second time; leaving the zone clears
    // this.
    estoySentado = true;
    hasPlayedDetectSound = false;
    parkAgent(*agent, walkSpeed);
}

void SalJefe::EmpiezaMoverte() {
    agent->stopped = false;
    puedoReparar = false;
    callRepeating("FalsoUpdate", 0.5f, 0.1f, &SalJefe::FalsoUpdate);
    agent->stoppingDistance = kPatrolStoppingDistance;
}

void SalJefe::CompruebaPC() {
    // Cleared before PuntoInvestigo, which refuses to move him while it is set.
    resbalando = false;
    stopWalking();
    puedoReparar = true;
    PuntoInvestigo(posPcRepara);
}

void SalJefe::PuntoInvestigo(Ref<Object> lugar) {
    // An attack, a reset, the virus or the parking at his chair outranks an errand; the call is
    // then dropped, not queued.
    if (estado == State::enAtacar || estado == State::enReset || isAttacking || muertoVirus || resbalando) return;
    logInfo("investigando en {} hacia {}", kStateNames[size_t(estado)], lugar->name);
    headFor(*lugar);
    agent->stopped = false;
    PlayWalkAnim();
    estado = State::enInvestigar;
    isSeeking = true;
}

void SalJefe::headFor(const Object& place) {
    targetPosition = place.position();
    agent->setDestination(targetPosition);
}

void SalJefe::stopWalking() {
    agent->stopped = true;
    agent->resetPath();
}

void SalJefe::FalsoUpdate() {
    if (resbalando || hasFiredOne || muertoVirus || estado == State::enReset || estado == State::enAtacar) return;
    // He looks only while investigating, and at difficulty 0 not even then, so playerDetected
    // keeps its last value otherwise.
    if (dificultad != 0 && estado == State::enInvestigar) NuevaVista();
    if (playerDetected && !isAttacking) {
        hypnotise();
    } else if (estado == State::enInvestigar) {
        keepWalking();
    } else if (estado == State::enPose) {
        agent->speed = 0;
        isSeeking = false;
    }
}

void SalJefe::NuevaVista() {
    playerDetected = isInView(*misOjos, player->position(), kHalfSpaceView) &&
                     isPlayerInSight(*misOjos, player->position(), sightDistance, layer_mask);
}

// Happens once per outing: hasFiredOne silences FalsoUpdate until Tecleando clears it. The agent
// is stopped last, so the run speed from PlayShootAnim does not carry him forward.
void SalJefe::hypnotise() {
    logInfo("Player Detectado");
    start(GritamosAlverte());
    player->get<ControlPlayer>()->hipnotizado = true;
    PlayShootAnim();
    GestorIA::Instance->Investiga(player->position());
    isSeeking = false;
    isAttacking = hasFiredOne = true;
    agent->stopped = true;
}

Routine SalJefe::GritamosAlverte() {
    // The flag stays up through the wait, so a sighting in that time brings no second cry.
    if (hasPlayedDetectSound) co_return;
    mSource->playOnce(teVepoPlayer);
    hasPlayedDetectSound = true;
    co_await waitBetweenAlerts(tiempoEntreGritos);
    hasPlayedDetectSound = false;
}

void SalJefe::keepWalking() {
    agent->stopped = false;
    agent->speed = walkSpeed;
    if (!isSeeking || agent->pathStatus() != PathStatus::Partial) return;
    agent->setDestination(targetPosition);
    // Takes effect on the next tick that still finds the path partial: the first such tick asks
    // for the old target again, the second for the computer or the chair, as puedoReparar says.
    targetPosition = (puedoReparar ? posPcRepara : posVigila)->position();
}

void SalJefe::onTriggerEnter(Collider& other) {
    const Object& zone = other.object();
    if (zone.tag == tags::SitioPc) repairAt(zone);
    if (zone.tag == tags::SillaGuardia && !estoySentado && !muertoVirus) sitDown();
}

void SalJefe::onTriggerExit(Collider& other) {
    if (other.object().tag == tags::SillaGuardia) estoySentado = false;
}

void SalJefe::repairAt(const Object& spot) {
    puedoReparar = false;
    object().setRotation(spot.rotation());
    estado = State::enPose;
    stopWalking();
    PlayImpresora();
    start(TerminaPec());
}

// The way back is set at once, but the agent is still stopped from repairAt; he leaves only when
// PuntoInvestigo releases him after 5 s.
Routine SalJefe::TerminaPec() {
    logInfo("Reparando PC");
    estado = State::enPose;
    puedoReparar = true;
    headFor(*posVigila);
    co_await seconds(kRepairSeconds);
    // He was seated during the wait, so there is nowhere left to send him.
    if (resbalando) co_return;
    // From here a partial path falls back to the chair, and its zone may seat him again.
    puedoReparar = estoySentado = false;
    PuntoInvestigo(posVigila);
}

void SalJefe::sitDown() {
    activaTorre->enabled = true;
    // Makes FalsoUpdate and PuntoInvestigo ignore him until CompruebaPC clears it.
    resbalando = true;
    agent->warp(posVigila->position());
    object().setRotation(posVigila->rotation());
    puedoReparar = true;
    estado = State::enTecleando;
    Tecleando();
}

// stopWalking leaves the agent stopped, and in enAtacar the tick returns before it could release
// him, so he runs in place. The raised runSpeed stays for later attacks.
void SalJefe::DetectadoCheck() {
    if (estado == State::enTecleando) return;
    stopWalking();
    agent->speed = runSpeed = kOrderedRunSpeed;
    PlayRunAnim();
    headFor(*posVigila);
    estado = State::enAtacar;
}

void SalJefe::AnulaSecure() {
    // Nothing here clears this again. It ends the tick's work, further errands, the sitting down
    // and the printing animation, so a TerminaPec still waiting cannot move him.
    muertoVirus = true;
    RayoTrigger();
    object().setLayer(layers::VisionBlocker);
}

void SalJefe::RayoTrigger() {
    BlockPaso->setActive(false);
    fire(deadTrigger, 1);
}

void SalJefe::CorrerVisible() { walkSpeed = currentSpeed; }

void SalJefe::fire(std::string_view trigger, float animatorSpeed) {
    animator->speed = animatorSpeed;
    fireOnly(
        *animator,
        {andarTrigger, correTrigger, atacaTrigger, poseTrigger, abreTrigger, sientaTrigger, impTrigger, deadTrigger},
        trigger);
}

void SalJefe::PlayIdleAnim() { fire(poseTrigger, 1); }

void SalJefe::Tecleando() {
    isAttacking = hasFiredOne = false;
    fire(sientaTrigger, 1);
}

void SalJefe::PlayWalkAnim() {
    fire(andarTrigger, 1.6f);
    agent->speed = walkSpeed;
}

void SalJefe::PlayRunAnim() { fire(correTrigger, 1.6f); }

void SalJefe::PlayShootAnim() {
    agent->speed = runSpeed;
    fire(atacaTrigger, 2.4f);
}

void SalJefe::PlayImpresora() {
    if (!muertoVirus) fire(impTrigger, 1.1f);
}

}  // namespace vant
