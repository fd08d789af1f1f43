#pragma once

#include "platform/scene.h"

namespace vant {

/// The maze that a hypnotised player has to get out of.
class GestorLaberinto : public Component {
public:
    int numLab = 0;
    Refs<Object> Laberinto;  ///< The mazes, each with a PosicionLab.
    Ref<Object> player;
    Event<> playerArrived;

    /// Shows one maze, at random.
    void ActivaLab();
    /// Takes the player to its start.
    void LlevaPlayer();
    /// Ends the run: he got out, or his time is up.
    void ManejoFuera(bool salio);

private:
    void onFirstFrame() override;
    Routine quitaFdde();
    Routine Seva();
    void hideMazes();
    void setPlayerSeen(bool seen);
};

/// Marks where the player starts in a maze.
class PosicionLab : public Component {
public:
    Ref<Object> posInicio;
};

}  // namespace vant
