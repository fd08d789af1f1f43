#pragma once

// Small things to use. Each faces along its forward axis, towards whoever uses it.

#include "platform/shapes.h"
#include "puzzles/props/GestorMonedas.h"
#include "puzzles/props/GestorRejilla.h"
#include "puzzles/props/LanzaPapeles.h"
#include "puzzles/props/Reactiva.h"

namespace vant {

/// Closes a vent of that size, whose opening's middle is on the floor at `at`. "Screw1" to "Screw4" need the
/// screwdriver. Bind its `opened`.
GestorRejilla& addVentGrille(const Placement& at, Vec2 size);

/// Scatters `count` coins over the spots, and shows the counter. "CoinBag" is there until it has been found once.
GestorMonedas& addCoins(int count, const std::vector<Placement>& spots, const Placement& bag);

/// "BananaPeel". Once thrown, it floors the boss who treads on it, and later grows back at `at`.
Reactiva& addBananaPeel(const Placement& at);

/// The slot of a printer, out of which `LanzanPapeles` throws sheets.
LanzaPapeles& addPaperSlot(const Placement& at);

}  // namespace vant
