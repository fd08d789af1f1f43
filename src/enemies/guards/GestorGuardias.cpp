/*
 * Starts the two spiders on their routes and turns a cube's collisions into reactions of the
 * guards. A nonzero stored reward hides both spiders; otherwise each begins on route 0. A cube
 * that strikes targetTag sends guardia1 to the cube itself, and one that strikes a guard fells or
 * alarms him according to its speed.
 */
#include "enemies/guards/GestorGuardias.h"

#include <array>

#include "common/preference_keys.h"
#include "enemies/guards/NavMeshAgentController.h"
#include "enemies/spiders/RandomNavMeshMovement.h"
#include "flow/sound/SoundManager.h"
#include "platform/physics/collision.h"
#include "platform/preferences.h"

namespace vant {

namespace {

void startOnRoute(RandomNavMeshMovement& spider, const std::array<const Refs<Object>*, 3>& routes, int route) {
    // The cast makes a negative number huge, so this one test refuses both -1 and 3, and the
    // spider keeps its current route.
    if (size_t(route) >= routes.size()) return;
    spider.waypoints = *routes[route];
    spider.StartPatrol();
}

}  // namespace

void GestorGuardias::onEnable() {
    spider = prefs::getInt(prefKeys::dailyReward(kSpiderRemovalReward));
    if (spider != 0) {
        arac1->object().setActive(false);
        arac2->object().setActive(false);
    } else {
        Spider1(0);
        Spider2(0);
    }
}

void GestorGuardias::Spider1(int ruta) { startOnRoute(*arac1, {&ruta1, &ruta2, &ruta3}, ruta); }

void GestorGuardias::Spider2(int ruta) { startOnRoute(*arac2, {&ruta1B, &ruta2B, &ruta3B}, ruta); }

void GestorGuardias::InvestigaPunto(Ref<Object> posicion) {
    // Set before the patrol starts, so that it begins with the new point.
    guardia1->destinoInvestigo = posicion;
    guardia1->StartPatrolling();
}

void CubeCollisionDetector::onCollisionEnter(const Collision& collision) {
    const Object& struck = collision.otherObject();
    if (struck.tag == targetTag) mGestor->InvestigaPunto(object());
    if (struck.tag != guardia) return;

    const Ref<NavMeshAgentController> guard = struck.get<NavMeshAgentController>();
    // An impact exactly at the threshold still counts as soft.
    if (length(collision.relativeVelocity) > highImpactThreshold) {
        logInfo("El cubo ha colisionado con la superficie específica con un impacto fuerte.");
        guard->SetDead();
        SoundManager::Instance->SoundSonido("Ouch 4");
    } else {
        logInfo("El cubo ha colisionado con la superficie específica con un impacto suave.");
        guard->TriggerAlarm();
    }
}

}  // namespace vant
