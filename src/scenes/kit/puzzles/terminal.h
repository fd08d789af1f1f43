#pragma once

// The virus quest and the other codes of the Office. Everything here faces along its forward axis, towards whoever uses
// it. The names in quotes are those of the objects to use.

#include "platform/shapes.h"
#include "puzzles/codes/CogePassword.h"
#include "puzzles/missions/Mision2.h"

namespace vant {

class BoxCollider;

struct TerminalPlaces {
    Placement computer;    ///< On a desk. It takes 0.9 by 0.55 m.
    Placement clue;        ///< On a wall: a sticky note, "PasswordClue".
    Placement serverPort;  ///< On the front of a server rack, at chest height.
    Placement shelf;       ///< On a wall: a shelf 1.8 m long, where the easter eggs appear.
    Placement picture;     ///< On a wall: a poster 0.9 m square, which a downloaded picture replaces.
};

struct Terminal {
    /// Bind its `passwordAccepted`, and its `stickInfected` for the virus getting into the server.
    CogePassword& password;
    Mision2& mission;
    /// Off until addServerKeypad's code has been typed.
    BoxCollider& serverPort;
};

/// Using "Terminal" wakes it, and "TerminalKeyboard" takes the password from a player who has the USB stick. That lifts
/// the cover from "ServerPort", which takes the stick.
Terminal addTerminal(const TerminalPlaces& places);

}  // namespace vant
