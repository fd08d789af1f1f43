/*
 * Chooses one car of the level as the escape car and controls it from there on. The index drawn on
 * the first frame is used for both the door list and the car list, so the two must keep the same
 * order. In the office level, that car's door is unlocked a second later.
 */
#include "flow/level/CarGestion.h"

#include "common/tags.h"
#include "flow/game/GameGestor.h"
#include "platform/localization.h"
#include "platform/physics/body.h"
#include "platform/random.h"
#include "player/interaction/TarnInteraccionActivar.h"
#include "puzzles/cars/SimpleCarController.h"

namespace vant {

void CarGestion::onFirstFrame() {
    actCar = chance().integer(0, int(TarnActCoches.size()));
    if (GameGestor::Instance->lvOffice) callLater("unlockEscapeCar", 1, &CarGestion::unlockEscapeCar);
}

void CarGestion::unlockEscapeCar() {
    TarnInteraccionActivar& door = *TarnActCoches.at(actCar);
    door.CambiaRequiredNoUsable();
    door.interactionString = translate("carEscape");
    door.changeFailedString();
}

SimpleCarController& CarGestion::escapeCar() const { return *CtrlCoches.at(actCar); }

void CarGestion::ActivaCar() {
    escapeCar().enabled = true;
    escapeCar().object().tag = tags::Coche;
    GameGestor::Instance->UsaCoche();
}

void CarGestion::BajaCar() {
    escapeCar().enabled = false;
    escapeCar().object().tag = tags::Untagged;
}

void CarGestion::ExplotaME() {
    escapeCar().DestroyCar();
    logInfo("esto no va");
    // Every car's body is handed over to physics, not just that of the escape car.
    for (const Ref<SimpleCarController>& car : CtrlCoches) {
        const Ref<Body> body = car->object().get<Body>();
        body->useGravity = true;
        body->setKinematic(false);
    }
    escapeCar().enabled = true;
}

void CarGestion::CineCarEnd() {
    Object& car = escapeCar().object();
    // The speed is cleared and the parent removed first, so that neither carries the car away from
    // its cutscene place.
    car.get<Body>()->setVelocity({});
    car.setParent({});
    car.setPosition(FalsoCar->position());
}

}  // namespace vant
