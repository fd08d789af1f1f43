#pragma once

// The catch mini-game, the ride as a robot vacuum that it earns, and the locks and code that the ride is for.

#include "platform/shapes.h"
#include "puzzles/vacuum/GestorMiniGame.h"
#include "puzzles/vacuum/PuzzRoomBa.h"
#include "scenes/kit/stage/stage.h"

namespace vant {

class TarnInteraccionActivar;

struct CatchGame {
    GestorMiniGame& game;
    TarnInteraccionActivar& cabinet;
};

/// The cabinet "Arcade", 0.8 m square about `at`. On its screen are the buttons "CatchLeft", "CatchRight" and
/// "CatchQuit". The ride starts at `rideStart`; give the game a `coliderAlfombra` that keeps it in its room.
CatchGame addCatchGame(const LevelStage& stage, const Placement& at, const Placement& rideStart);

/// A dead end with one lock on its floor.
struct LockBay {
    /// Facing the entrance, with the back wall 0.9 m behind it.
    Placement lock;
    Placement entrance;
    Vec2 entranceSize;
    /// On a wall: where its two digits show again, 1 m wide.
    Placement display;
};

/// The locks "RhombusLock", "CircleLock" and "DiamondLock", and "CodeKeypad" on a wall. Give the result its six
/// `SpecialDoors` and `PlayerDoors`. Each ride locks the former anew, so no lock may lie behind one.
PuzzRoomBa& addVacuumLocks(const LevelStage& stage, const CatchGame& arcade, const std::array<LockBay, 3>& bays,
                           const Placement& keypad);

}  // namespace vant
