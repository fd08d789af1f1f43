#pragma once

#include "playthrough/wary_playthrough.h"

namespace vant {

/// The steps of the way through the Hive, each as a player takes it. docs/walkthrough.md tells the same in words.
class HiveRoute : public WaryPlaythrough {
protected:
    /// From the start of the program to the level's intro.
    void begin(Controls controls, int difficulty);

    // The quarters.
    void meetTheParents();
    /// From the cabinet until the vacuum is his to drive.
    void winTheCatchGame();
    /// From the press on the cabinet until the vacuum is his to drive.
    void playTheCatchGame();
    /// Rides, and plays for new rides, until all three locks are open.
    void openTheLocks();
    /// Reads the digits beside the door, types them and sits through the escape.
    void enterTheCorridor();
    /// Through the three shutters into the airlock.
    void runTheCorridor();

    /// From the intro, skipped, through the quarters and the corridor, until the boss is awake.
    void leaveTheQuarters();

    // The plant.

    /// From now on his walks give way to the boss.
    void startDodging();
    void wakeTheBoss();
    void fellTheGuard();
    void shortCircuitTheSpiders();

    // The core.
    void enterTheGallery();
    void switchTheAlarm();
    void chargeTheBattery();
    /// From the alarm that is on until the machine has power.
    void powerTheMachine();
    void dropBoxes(int count);
    /// Reads the overseer's note and types its code at the machine.
    void startTheMachine();
    /// Plays a stretch in the rooms beyond the gallery, once the cameras are back. A catch, or a camera that sends him
    /// back to the airlock, has him go round to the core again and play it again.
    void inTheCore(const std::function<void()>& stretch);
    /// Along the gallery's wall and through the fuel store, unless he is beyond the gallery already.
    void goRoundToTheCore();

    /// Waits for a cutscene to begin and to end, with a picture every few seconds.
    void watchCutscene(std::string_view name, const std::function<bool()>& isOver = {});
    Vec3 placeOf(std::string_view marker) const;
    std::string room() const;
    /// In one of the rooms off the gallery, past the stretch that its cameras watch.
    bool isBeyondGallery() const;

private:
    /// To the left, to the right or not at all, for one frame.
    void steerCatcher(int direction);
    void parkOn(const std::string& symbol);
    /// The other vacuums keep to the machines, so the ride keeps to the walls: round them to the mouth of that bay.
    void driveAlongTheWallsTo(const std::string& symbol);
    /// The corners of that way round, and the bays' mouths between them, in order round the room.
    std::vector<Vec3> laundryWalls() const;
    void copySequence(const std::string& box);
    /// Along the wall under the cameras, to the gallery's end on that side.
    void sneakAlongGallery(float side);

    Controls controls_ = Controls::KeyboardAndMouse;
    int heldArrow_ = 0;
};

}  // namespace vant
