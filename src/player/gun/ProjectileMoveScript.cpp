/*
 * Carries a shot from its muzzle effect to its end. A normal shot reacts to its first valid
 * collision: strike picks the victim's reaction by tag, then playHitEffects frees the trails,
 * shows the impact and has the object destroyed. A shot with bounce set skips all that and goes to
 * rebound. One that meets nothing is removed after 10 s.
 */
#include "player/gun/ProjectileMoveScript.h"

#include "common/tags.h"
#include "enemies/bosses/JumpSecre.h"
#include "enemies/cyborg/CtrlRobot.h"
#include "enemies/director/GestorIA.h"
#include "enemies/guards/NavMeshAgentController.h"
#include "enemies/guards/SalJefe.h"
#include "flow/game/GameGestor.h"
#include "platform/animation.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "puzzles/missions/ControlMaquina.h"

namespace vant {
namespace {

constexpr float kLongestFlight = 10;
constexpr float kReboundDamping = 0.5f;

/// Shows a particle effect until it has run its course.
void playEffect(const Template& effect, Vec3 position, Quat rotation) {
    if (!effect) return;
    Object& spawned = instantiate(effect, position, rotation);
    // The effect needs an emitter somewhere in its tree, as that emitter's duration decides when
    // the copy is removed.
    destroy(spawned, spawned.getInChildren<ParticleEmitter>()->duration());
}

template <class Target>
void hitIfEnabled(const Object& victim, void (Target::*reaction)()) {
    // A victim that lacks the component, or has it switched off, does not react, although strike
    // has already shown the text.
    if (const Ref<Target> target = victim.get<Target>(); target && target->enabled) ((*target).*reaction)();
}

// One tag selects one branch. A victim with none of these tags gets no text or reaction, but the
// shot still ends there with its hit effects.
void strike(Object& victim) {
    GameGestor& game = *GameGestor::Instance;
    if (victim.tag == tags::Boss) {
        game.SacaTexto("shoot");
        GestorIA::Instance->HitBoss();
    } else if (victim.tag == tags::Robot) {
        game.SacaTexto("misinComple");
        hitIfEnabled(victim, &CtrlRobot::MeHanDado);
    } else if (victim.tag == tags::Machine) {
        if (const auto machine = victim.get<ControlMaquina>()) machine->ReventarMaquina();
        game.SacaTexto("misinComple");
    } else if (victim.tag == "Secretaria") {
        game.SacaTexto("shoot");
        if (const auto secretary = victim.get<JumpSecre>()) secretary->MeHanDado();
    } else if (victim.tag == tags::Guardia) {
        game.SacaTexto("shoot");
        hitIfEnabled(victim, &SalJefe::AnulaSecure);
    } else if (victim.tag == tags::GuaridaF) {
        game.SacaTexto("shoot");
        hitIfEnabled(victim, &NavMeshAgentController::SetDead);
        logInfo("Gaurida spotted");
    } else if (victim.tag == "Worker") {
        game.SacaTexto("secre1");
        if (const auto animator = victim.get<Animator>()) animator->setTrigger("aturdido");
        logInfo("Enemy spotted");
    }
}

}  // namespace

void ProjectileMoveScript::onFirstFrame() {
    // Kept for rebound, which works out the direction of arrival from it.
    startPos = object().position();
    rb = object().get<Body>();
    playEffect(muzzleTemplate, startPos, lookRotation(object().forward()));
    playOnce(shotSFX);
    callLater("expire", kLongestFlight, [this] { destroy(object()); });
}

void ProjectileMoveScript::onTriggerEnter(Collider& other) {
    if (!bounce && other.object().tag == tags::Ascensor) GameGestor::Instance->SacaTexto("shoot");
}

void ProjectileMoveScript::onCollisionEnter(const Collision& collision) {
    Object& victim = collision.otherObject();
    if (victim.tag == tags::Player) return;
    // Tested before the tags and collided, so a bouncing shot never reaches strike.
    if (bounce) return rebound(collision.point, collision.normal);
    if (collided || victim.tag == "Bullet") return;
    // The object is destroyed later, by a routine, and more contacts may come before that; the
    // flag keeps the shot from striking twice.
    collided = true;
    strike(victim);
    playHitEffects(collision.point, collision.normal);
}

void ProjectileMoveScript::rebound(Vec3 point, Vec3 normal) {
    rb->useGravity = true;
    rb->linearDamping = kReboundDamping;
    // The line from the start to the contact stands for the direction of flight. Straight down,
    // (0, -1, 0), onto a floor whose normal is (0, 1, 0) gives (0, 1, 0), times 10 by default.
    rb->addImpulse(glm::reflect(normalized(point - startPos), normal) * bounceForce);
    // Only the component goes, so the object flies on under gravity, and its later contacts no
    // longer come here.
    destroyComponent(this);
}

void ProjectileMoveScript::playHitEffects(Vec3 point, Vec3 normal) {
    playOnce(hitSFX);
    for (const Ref<Object>& trail : trails) {
        // Detached first, or the trail would vanish together with the projectile.
        trail->setParent({});
        const Ref<ParticleEmitter> particles = trail->get<ParticleEmitter>();
        if (particles) particles->stop();
        // Leaves time for the particles already in the air: a duration of 1 s and a lifetime of
        // 0.5 s keep the trail for 1.5 s. A trail without an emitter goes at once.
        destroy(trail, particles ? particles->duration() + particles->maxLifetime() : 0);
    }
    rb->setKinematic(true);
    playEffect(hitTemplate, point, rotationBetween(kUp, normal));
    start(DestroyParticle(0));
}

void ProjectileMoveScript::playOnce(const AudioClip& clip) {
    if (const Ref<AudioSource> source = object().get<AudioSource>(); source && clip) source->playOnce(clip);
}

Routine ProjectileMoveScript::DestroyParticle(float waitTime) {
    co_await seconds(waitTime);
    destroy(object());
}

}  // namespace vant
