#pragma once

#include "player/inventory/eInventoryItems.h"
#include "playthrough/wary_playthrough.h"

namespace vant {

class CtrlRobot;
class Level;
class Molestar;

/// The Office's story as a player goes through it, keeping out of the boss's way. Each step may be begun anywhere on
/// the floor, and is tried again after a catch or a maze.
class OfficeRoute : public WaryPlaythrough {
protected:
    OfficeRoute();

    /// From the program's start to control on day 1.
    void beginStory(int difficulty, Controls controls = Controls::KeyboardAndMouse);
    /// All the steps below, in order. It ends with control, in the server room, with the meeting room unlocked.
    void raiseTheAlarm();
    /// Topples the cleaning robot. It ends with control, outside the meeting room.
    void takeTheShortCut();
    /// Once the lockdown is over: from the car key to the end screen. Gives the whole seconds that the run took.
    int driveAway();

    void getSecurityPass();
    void getScrewdriver();
    void readSafeCode();
    void openSafe();
    /// Opens the safe too.
    void getStick();
    void sendSecretaryToPrinter();
    void loadVirus();
    void openServerRoom();
    void plugStickIn();

    /// From the landing that he is at, out onto the other.
    void rideElevator();
    /// Tries one door after another, and ends at the wheel.
    Object& findTheCar();
    void driveTo(const Object& car, Vec3 place);
    /// Wakes the terminal if need be, and brings up its text keyboard.
    void startTyping();
    void walkOutOfMaze();
    /// After a catch or a maze. It takes the continue if it is offered.
    void waitForNextDay();
    /// Picks up the item of that kind, unless he has it.
    void fetch(eInventoryItems item);
    /// Opens a door that he has the key to, unless it is unlocked already.
    void unlock(const char* door);
    /// Stands before a sticky note and gives the code on it.
    std::string readClue(const char* clue);
    /// Plays a stretch until it goes through, spending days and the continue on it if need be. A cutscene that takes
    /// over on the way is watched, and the stretch is played again after it, as it is after a catch that only takes
    /// what he carries.
    void keepAt(const std::function<void()>& stretch);
    /// Until the running cutscene is over, with a snapshot every so often.
    void watchCutscene(std::string_view name);

    // The missions.

    /// Raises the camera if it is down, and leaves it raised.
    void takePhoto(Vec3 subject);
    void annoyWorkers();
    /// Throws things at him until one has hit.
    void pelt(Molestar& worker);
    void getSprayed();
    void photographTheKiss();
    void takePrints();
    /// In the nearest empty frame.
    void putUpPrint();
    void setClock(int number);
    /// Takes the pass on the way, unless he has it.
    void teleportToTheLord();
    /// Until he next begins his work at that "lord-stop".
    void waitForLordAt(std::string_view stop);
    /// Darts out of the hideout and back. The bearing is from the way that the lord faces.
    void photographLordAt(std::string_view stop, Vec3 hideout, float bearing);
    /// It ends with control on the next day.
    void getCaughtByTheLord();
    void shootTheGenerator();
    /// Presses the panel's button as its marker falls through that stretch.
    void stopMarkerBetween(float low, float high);

    static const Level& level();
    static Vec3 markerAt(std::string_view name);
    static bool has(eInventoryItems item);
    /// The hint line shows the text of that key.
    static bool isTold(std::string_view key);
    bool canWalkTo(Vec3 place) const;
    std::string room() const;
    bool isInMaze() const { return room().starts_with("maze"); }

    // The second half, from the end of the lockdown.

    /// Watches the meeting and takes the pass.
    void getBasePass();
    // These two do nothing where he is there already.
    void goToBase();
    void goToOffice();
    /// Walks up to the cyborg in the base, unwary, until it has caught him and its cutscene has begun.
    void walkIntoTheCyborg();
    /// Walks into the briefing room, and so unlocks the cyborg's hall.
    void hearTheOffer();
    void collectBombParts();
    void buildBomb();
    /// Carries it to the server room and throws it on its mark.
    void placeBomb();
    /// From the base pass to the running countdown.
    void armTheBomb();
    /// From the base pass to the ticking charge in the hall. He is unseen from then on.
    void armTheDynamite();
    /// Needs the vent open. It ends with the weapon in hand.
    void makeWeapon();
    /// Picks the thing up from wherever a catch has left it, unless he holds it.
    void takeInHand(const char* thing);
    void shootCyborg();
    /// Watches an ending, and expects its text and the end buttons.
    void reachEnding(std::string_view name);

    static CtrlRobot& cyborg();
    bool isInBase() const { return room().starts_with("base"); }

private:
    void teleport(const char* console, const char* destination);
    void enterCode(const std::string& keypad, const std::string& code);
    void dodgeTheCyborg();

    std::string safeCode_;
};

}  // namespace vant
