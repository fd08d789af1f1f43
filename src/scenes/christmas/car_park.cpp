// The first step: the sliding cars give the key of Shed 12.

#include "flow/game/GameGestor.h"
#include "flow/hints/GestorPuzzle.h"
#include "scenes/christmas/depot.h"
#include "scenes/kit/doors/doors.h"
#include "scenes/kit/items/items.h"
#include "scenes/kit/puzzles/sliding_cars.h"
#include "scenes/kit/stage/hints.h"

namespace vant {

// Runs before addCentre, since both append to depot.barriers, which is kept in the order of the
// story: the shed door has to come ahead of the ice wall and the centre's doors.
void addCarPark(Depot& depot) {
    const SlidingCars cars = addSlidingCars(depot.stage.player, depot.at("car-puzzle"), "Depot/shedKey");
    cars.key.obtained.add(depot.stage.game, &GameGestor::SacaTexto, "Depot/shedKeyFound");
    cars.manager.pistasusadas.emplace_back(
        addPuzzleHintPanel(depot.stage, "Depot/carsAdvice", depot.at("cars-panel")).object());
    depot.cars = cars.manager;
    depot.carConsole = cars.console;
    depot.shedKey = cars.key.object();

    // The door also becomes a barrier, shut for as long as its handle asks for an inventory item.
    depot.shedDoor =
        addBarrierDoor(depot, "door.shed", kBack,
                       {.key = eInventoryItems::KEY1, .refusal = "Depot/shedLocked", .look = DoorLook::Wood});
}

}  // namespace vant
