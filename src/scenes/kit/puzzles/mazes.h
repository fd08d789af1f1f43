#pragma once

#include "platform/scene.h"
#include "platform/shapes.h"
#include "puzzles/maze/ControlSpiral.h"
#include "puzzles/maze/GestorLaberinto.h"

namespace vant {

class GameGestor;

struct MazePlaces {
    /// What is shown only while the player is in this maze.
    Ref<Object> root;
    Placement start;  ///< On the floor.
    Placement exit;   ///< On the floor against a wall, facing into the maze: a shining doorway, "MazeExit".
};

/// Sets the game's `geslab`.
GestorLaberinto& addMazes(GameGestor& game, const MazePlaces& first, const MazePlaces& second);

/// A spiral of light on the floor. A player who stays on it is hypnotised and sent to a maze.
ControlSpiral& addSpiralZone(const Placement& at, float radius = 1.2f);

/// A turning spiral about `at`, facing along its forward axis, to lay over a monitor's glass.
Object& addSpiralScreen(const Placement& at, Vec2 size);

}  // namespace vant
