#pragma once

#include "playthrough/player/playthrough.h"

namespace vant {

class JumpSanta;
class Lanzallamas;

/// A player who knows the depot. Each step of the story can be played again after a catch.
class Christmas : public Playthrough {
protected:
    /// Skips the intro, and ends when day 1 has begun.
    void begin(Controls controls, int difficulty);

    void openShed();
    void digOutToolShed();
    void fetchFlamethrower();
    void fetchPass();
    void meltIce(const char* name);
    void burnStraw();
    void burnBoss();
    void unlockCentre();
    /// All of the above.
    void openCentre();
    void armBarrels();
    void smashNodes();
    void collect(const char* name, int count);

    /// Faces the point and keeps the flame on until `isDone` holds.
    void flame(Vec3 point, const std::function<bool()>& isDone);
    void walkIntoBoss();
    /// Waits for that text and the end buttons, sees that play stays over, and goes back to the menu.
    void expectEnding(std::string_view key);

    static JumpSanta& boss();
    static Lanzallamas& flamethrower();

private:
    void achieve(const std::function<bool()>& isDone, const std::function<void()>& attempt);
    void carry(const Target& thing);
    /// Hides with the eye or runs, if the boss is that near. True if he had to run.
    bool keepAway(float metres);

    bool isHunted_ = false;
};

}  // namespace vant
