#pragma once

// What stands between the player and the Hive's machine. Each faces along its forward axis, towards whoever uses it.

#include "platform/shapes.h"
#include "puzzles/hive/GestorCables.h"
#include "scenes/kit/stage/stage.h"

namespace vant {

class GestorNotas;
class InteractableInventoryItemScript;

struct CableRun {
    /// On a wall, at chest height: 1.1 m wide and 0.9 m high.
    Placement panel;
    /// The corners of its way from the panel to the machine.
    std::vector<Vec3> corners;
};

struct PowerPlan {
    CableRun green, yellow, orange;
    /// On the floor: 3 m across and 4.8 m high. Cables end inside its collar, at 3.4 m.
    Placement machine;
    /// On a wall: the sticky note "MachineClue".
    Placement clue;
    /// On walls, 3 m above the floor that they watch.
    std::array<Placement, 2> cameras;
};

/// "GreenPanel", which takes a charged battery the first time, "YellowPanel", "OrangePanel", their cables, the two
/// cameras and "HiveMachine". Give the result its `mCajas`, and the level the cutscenes 7, 8 and 10.
GestorCables& addPowerPuzzle(const LevelStage& stage, const PowerPlan& plan);

/// The button "Tips", its page with the texts of those keys, and at each place a wall terminal "TipTerminal" that adds
/// the next of them.
void addTips(const LevelStage& stage, GestorCables& cables, const std::vector<std::string>& keys,
             const std::vector<Placement>& terminals);

/// A can named "FuelCan" on the floor at each place. One of them is full.
GestorNotas& addFuelCans(const std::vector<Placement>& places);
/// "Wrench", which opens a can.
InteractableInventoryItemScript& addWrench(const Placement& at);
/// "Battery", which the full can charges.
InteractableInventoryItemScript& addEmptyBattery(const Placement& at);

/// On the floor: 4.6 m wide, 1.4 m deep and 2.8 m high. Each press of "BoxButton" has its arm drop a box.
TiraCajas& addBoxMachine(const Placement& at);

}  // namespace vant
