/*
 * Drives the axles from InputManager's move vector, tells GameGestor when a trigger tagged
 * Cafetera is entered, and can apply an explosion force to its own body.
 */
#include "puzzles/cars/SimpleCarController.h"

#include "common/tags.h"
#include "flow/game/GameGestor.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "player/input/InputManager.h"

namespace vant {

void SimpleCarController::onPhysicsStep() {
    const Vec2 move = InputManager::Instance->GetMoveVector();
    // A move.x of 0.5 steers by half of maxSteeringAngle.
    for (const AxleInfo& axle : axleInfos) axle.drive(maxMotorTorque * move.y, maxSteeringAngle * move.x);
}

void SimpleCarController::onTriggerEnter(Collider& other) {
    if (other.object().tag == tags::Cafetera) GameGestor::Instance->FinSalidaCoche();
}

void SimpleCarController::DestroyCar() {
    object().get<Body>()->addExplosionForce(float(Force), object().position(), float(Radius));
}

}  // namespace vant
