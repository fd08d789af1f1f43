#pragma once

#include "platform/shapes.h"
#include "puzzles/machines/ControlTelePort.h"

namespace vant {

class GameGestor;

/// Two pads on the floor, 2.2 m across and 2.7 m high, each facing the way that the player steps off. The consoles
/// "OfficeTeleport" and "BaseTeleport" at their front open the menu: "ToOffice", "ToBase" and "ToFreedom". Sets the
/// game's `miTeleport`, `Teleport` and `Haldoracion`. Bind the card for the base to `cogidoTele`.
ControlTelePort& addTeleport(GameGestor& game, const Placement& officePad, const Placement& basePad);

}  // namespace vant
