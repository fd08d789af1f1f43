#pragma once

// Four-digit keypads. Their keys are used like anything else, and are named "SafeKey0" to "SafeKey9" and
// "SafeKeyClear", or "ServerKey0" and so on. Each clue is a sticky note on a wall, "SafeClue" or "ServerClue".

#include "platform/shapes.h"
#include "puzzles/codes/PonerCodigo.h"

namespace vant {

class BoxCollider;
class Puerta;

struct Safe {
    PonerCodigo& keypad;
    /// Where the things inside stand.
    Placement inside;
};

/// On the floor: 0.8 m wide, 0.7 m deep and 1.5 m high, about `at`. Its door needs 0.8 m in front.
Safe addSafe(const Placement& at, const Placement& clue);

/// On the wall beside the door, at 1.4 m. Make the door with the key SIEMPREBLOCK. The right code opens it and switches
/// `access` on.
PonerCodigo& addServerKeypad(const Placement& at, const Placement& clue, Puerta& door, BoxCollider& access);

}  // namespace vant
