#pragma once

// The machines that make the weapon and the bomb. Each stands on the floor about `at` and faces along its forward axis.

#include "platform/shapes.h"
#include "puzzles/machines/ActivBomba.h"
#include "puzzles/machines/GestorArma.h"
#include "puzzles/machines/GestorBomba.h"
#include "puzzles/props/GestorTimming.h"

namespace vant {

class Disparando;
class GestorHaldoracion;

/// 2 m wide, 0.9 m deep and 2.2 m high. Behind "WeaponHatch", "WeaponSlot1" to "WeaponSlot3" each take a PARTEARMA.
/// "WeaponBattery" takes a BATTERY, and "WeaponMake" then leaves "Hunter" in the chamber: it is the machine's
/// `armaCompleta`. Put back there, and with a new battery, "WeaponReload" reloads it.
GestorArma& addWeaponMachine(const Placement& at, Disparando& gun);

/// "BombBench", 1.6 by 0.8 m, takes three BOMBPART and leaves "SUPERBOMB" on its top: it is `bombaDone`.
GestorBomba& addBombBench(const Placement& at, GestorHaldoracion& base);

/// "BombSpot", a marked square of 2 m. Throwing the bomb into it starts the countdown, once. Bind its `bombPlaced`.
ActivBomba& addBombSpot(const Placement& at);

/// A small charge that stands on `at` and counts down from 12 once its object is activated.
GestorTimming& addTimeBomb(const Placement& at);
Shapes timeBombModel();

}  // namespace vant
