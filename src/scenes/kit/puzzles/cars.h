#pragma once

#include "platform/scene.h"
#include "platform/shapes.h"
#include "puzzles/cars/SimpleCarController.h"

namespace vant {

class CarGestion;

/// A car on the floor about `at`, 1.8 by 4.1 m, which joins the manager's list. Its doors are "Car1", "Car2" and so on,
/// in the order the cars were added. While it is driven the view follows it.
SimpleCarController& addCar(CarGestion& manager, const Placement& at, uint32_t color);

/// A box, centred on `at`, that ends the game when the car drives in.
Object& addCarExit(const Placement& at, Vec3 size);

}  // namespace vant
