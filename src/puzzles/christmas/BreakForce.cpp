/*
 * Breaks a node with repeated hammer blows. ActivaSecuenciaRotura starts the swingHammer routine,
 * which hides the held object, shows the swing, puts things back and only then counts the hit in
 * takeBlow; the last hit leads to shatter. The static currentAnimatingInstance names the node
 * being struck, so that the static restore methods can reach a running blow without being given
 * the node.
 */
#include "puzzles/christmas/BreakForce.h"

#include "flow/game/GameGestor.h"
#include "platform/animation/animator.h"
#include "platform/localization.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/random.h"
#include "platform/renderer/mesh_renderer.h"
#include "player/interaction/InteractionManagerScript.h"
#include "puzzles/christmas/PuzzExplode.h"
#include "puzzles/shared/game_access.h"

namespace vant {
namespace {

constexpr float kBlowSeconds = 3;
constexpr float kFeedbackDelay = 1;
constexpr char kProgressText[] = "Santa/itemnod1";

}  // namespace

// Keeps the fragments kinematic so that physics leaves them in place until shatter releases them.
void BreakForce::onFirstFrame() {
    for (const Ref<Body>& fragment : childRigidbodies) {
        if (fragment->isKinematic()) continue;
        logWarning("The fragment {} is not kinematic", fragment->object().name);
        fragment->setKinematic(true);
    }
}

void BreakForce::ActivaSecuenciaRotura() {
    if (isBroken) return;
    if (!InteractionManagerScript::Instance->IsHoldingHammer()) {
        logInfo("⚠️ No tienes martillo para romper este PC");
        return;
    }
    activeHammerRoutine = start(swingHammer());
    logInfo("🔨 BreakForce {}: Iniciando secuencia de rotura", object().name);
}

Routine BreakForce::swingHammer() {
    isHammerAnimationInProgress = true;
    currentAnimatingInstance = this;
    // Held twice: this routine shows the object again through the first member,
    // RestoreCurrentHiddenObject through the second.
    currentHeldObject = hiddenObjectDuringAnimation = interactions().GetCurrentHeldObject();
    currentHeldObject->setActive(false);
    martilloAnimado->enabled = true;
    gameManager().NoMiraNoMueve();
    animator->setTrigger("golpea");
    // RestoreHiddenObjectBeforeDrop can stop the routine during this wait, and a blow broken off
    // here counts no hit.
    co_await seconds(kBlowSeconds);

    putHammerAway();
    if (currentHeldObject) currentHeldObject->setActive(true);
    cleanUp();
    GameGestor::Instance->SiMiraSiMueve();
    takeBlow();
}

void BreakForce::putHammerAway() {
    animator->setTrigger("interrumpir");
    martilloAnimado->enabled = false;
}

void BreakForce::cleanUp() {
    isHammerAnimationInProgress = false;
    activeHammerRoutine = {};
    // Clears the static only if it still names this node, so that another node's claim stands.
    if (currentAnimatingInstance.get() == this) currentAnimatingInstance = nullptr;
    logInfo("🔨 {}: Animación limpiada", object().name);
}

void BreakForce::takeBlow() {
    if (isBroken) return;
    ++currentHits;
    logInfo("BreakForce {0}: Hit {1}/{2}", object().name, currentHits, hitsRequired);
    if (hasTranslation(kProgressText)) {
        // The translation is itself the format string; after the first of four blows it receives 1
        // and 4.
        gameManager().SacaTextoLimpo(fmt::format(fmt::runtime(translate(kProgressText)), currentHits, hitsRequired));
    }
    // With hitsRequired at 4, hits 1 to 3 return here and the fourth shatters the node.
    if (currentHits < hitsRequired) return;
    shatter();
    explosion->setActive(true);
    playSound("breaknode");
}

void BreakForce::shatter() {
    isBroken = true;
    logInfo("BreakForce {}: PC DESTROYED!", object().name);
    nodoEntero->enabled = false;
    nodoEntero->object().get<BoxCollider>()->enabled = false;
    contenedor->setActive(true);
    for (const Ref<Body>& fragment : childRigidbodies) {
        // Released before the pushes, because a kinematic body does not respond to impulses.
        fragment->setKinematic(false);
        // Points outward from the node; normalizing gives each fragment the same impulse, however
        // far out it lies.
        fragment->addImpulse(normalized(fragment->object().position() - object().position()) * force);
        fragment->addSpinImpulse(chance().insideUnitSphere() * torque);
    }
    if (puzzleManager) {
        puzzleManager->NodeDestroyed();
    } else {
        logError("BreakForce {}: PuzzleManager no encontrado para notificar destrucción", object().name);
    }
}

void BreakForce::RestoreHiddenObjectBeforeDrop() {
    const Ref<BreakForce> node = currentAnimatingInstance;
    if (!node) return;
    node->stopRoutine(node->activeHammerRoutine);
    node->putHammerAway();
    node->cleanUp();
}

void BreakForce::RestoreCurrentHiddenObject() {
    const Ref<BreakForce> node = currentAnimatingInstance;
    // Needs the static to be set, so call this before RestoreHiddenObjectBeforeDrop, whose cleanUp
    // clears it.
    if (node && node->hiddenObjectDuringAnimation) node->hiddenObjectDuringAnimation->setActive(true);
}

void BreakForce::PlaySound() { playSound("dropMetal1"); }

void BreakForce::ShowHitFeedback() { gameManager().SacaTextoConDelay("Santa/hammerprogress", kFeedbackDelay); }

}  // namespace vant
