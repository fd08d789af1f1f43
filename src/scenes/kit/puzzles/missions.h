#pragma once

// The props of the two missions. Each faces along its forward axis, towards whoever uses it.

#include "platform/scene.h"
#include "platform/shapes.h"
#include "puzzles/missions/ClockWall.h"
#include "puzzles/missions/ControlMaquina.h"
#include "puzzles/missions/GestorMiniSlider.h"
#include "puzzles/missions/Mision2.h"
#include "puzzles/missions/Molestar.h"

namespace vant {

class TarnInteraccionActivar;

/// Clock 1 or 2, on a wall at about 1.6 m, 0.7 m across. Its hands, "Clock1Short" and "Clock1Long", are used until each
/// has pointed at the mark of its colour. Give `mission` its `PassCordenada`, which both clocks together show.
ClockWall& addClock(int number, const Placement& at, Mision2& mission);

struct HackingPanel {
    GestorMiniSlider& game;
    /// "HackingPanel", for GestorIA::mPanel.
    TarnInteraccionActivar& console;
};

/// A console on the floor, 1.2 by 0.6 m, whose three bars end the lord mission. The button that stops the marker is
/// "HackingStop".
HackingPanel addHackingPanel(const Placement& at);

/// The generator to shoot, "MissionMachine": on the floor, 1.6 m across and 2.4 m high. Bind its `broken`.
ControlMaquina& addMissionMachine(const Placement& at);

struct Annoyance {
    Molestar& worker;
    /// "PowerStrip", which switches his computer off: for GestorMision::ordenadores. It starts inactive.
    Object& powerSwitch;
};

/// Lets a seated figure be annoyed by a thrown thing and by losing the spiral on his screen, in either order.
/// `powerSwitch` is on his desk.
Annoyance makeAnnoyable(Object& worker, Object& spiral, const Placement& powerSwitch);

}  // namespace vant
