/*
 * Plays the first half of the Office story as a scripted player, from launch to the drive out of
 * the car park. Risky steps run inside keepAt, which replays a stretch after a catch, a theft, a
 * maze or a cutscene; that is why many stretches first look at what is already done. raiseTheAlarm
 * chains the steps in their order, and safeCode_ carries the code from the clue to the safe.
 * driveAway can follow either that chain or takeTheShortCut.
 */
#include "playthrough/office_route.h"

#include "enemies/director/GestorIA.h"
#include "enemies/guards/SalJefe.h"
#include "flow/game/GameGestor.h"
#include "platform/level.h"
#include "platform/localization.h"
#include "platform/navigation.h"
#include "platform/physics/collider.h"
#include "platform/ui.h"
#include "player/core/Salud.h"
#include "player/doors/Puerta.h"
#include "player/interaction/TarnInteraccionActivar.h"
#include "player/inventory/InventoryManagerScript.h"
#include "puzzles/machines/ControlAscensor.h"
#include "scenes/office/Lockdown.h"

namespace vant {

using enum eInventoryItems;

OfficeRoute::OfficeRoute() {
    // The room is looked up at each call, not once here, since the story moves him between office
    // and base.
    onTheWay = [this] { isInBase() ? dodgeTheCyborg() : dodgeTheBoss(); };
}

const Level& OfficeRoute::level() { return *findComponent<Level>(); }

Vec3 OfficeRoute::markerAt(std::string_view name) { return level().marker(name).position; }

bool OfficeRoute::has(eInventoryItems item) { return InventoryManagerScript::Instance->inventoryQuantity(item) > 0; }

bool OfficeRoute::isTold(std::string_view key) { return GameGestor::Instance->pistas->text == translate(key); }

bool OfficeRoute::canWalkTo(Vec3 place) const { return findPath(feet(), place).status == PathStatus::Complete; }

// Samples half a unit above his feet rather than at floor level. isInMaze and isInBase go by how
// this name starts, so renaming a room changes how he dodges and recovers.
std::string OfficeRoute::room() const { return level().roomAt(feet() + kUp * 0.5f); }

void OfficeRoute::beginStory(int difficulty, Controls controls) {
    launch(controls);
    startOffice(difficulty);
    choose("Skip");
    waitForControl();
}

// Control alone is not enough: he must also have stopped dying and be out of the maze.
// walkOutOfMaze relies on that last condition.
void OfficeRoute::waitForNextDay() {
    const Ref<Salud> health = findComponent<Salud>();
    waitUntil("the next day", [&] {
        if (canChoose("Continue")) choose("Continue");
        dealWithInterruption();
        return hasControl() && !health->muriendo && !isInMaze();
    });
}

// Six attempts in all: five failures can be made good, and the sixth is thrown on to the test. A
// stretch runs again from its first line, so it has to cope with whatever an earlier attempt
// already did.
void OfficeRoute::keepAt(const std::function<void()>& stretch) {
    constexpr int kAttempts = 6;
    for (int attempt = 1;; ++attempt) {
        try {
            return stretch();
        } catch (const Stuck& problem) {
            // A hypnosis takes a second to bring him to the maze.
            if (!hasControl()) stepSeconds(1.2f);
            const GameGestor& game = *GameGestor::Instance;
            // Read after the pause above, so that a hypnosis has had time to show. A scene that
            // belongs to a game over does not count as the story taking over.
            const bool isCaught = game.enemigoSucces, isInScene = game.enCinematica && !game.gameOver;
            const bool isRobbed = dynamic_cast<const Robbed*>(&problem) != nullptr;
            // A failure with none of these four causes goes out at once, so a blocked path fails
            // the test on the first attempt. The bare throw keeps the exception's own type.
            if (attempt == kAttempts || !(isCaught || isRobbed || isInMaze() || isInScene)) throw;
            logInfo("> starting again: {}", problem.what());
            // Several causes can hold together, so the order matters: a catch comes first, as it
            // needs the next day, and a maze comes before a theft, as he has to walk out of it.
            if (isCaught) {
                waitForNextDay();
            } else if (isInMaze()) {
                walkOutOfMaze();
            } else if (isRobbed) {
                // The stretch takes it up again once it is back.
                waitForControl();
            } else {
                // The story can take over on the way, as the meeting does in the room where a clue hangs.
                watchCutscene("on-the-way");
                waitForControl();
            }
        }
    }
}

void OfficeRoute::walkOutOfMaze() {
    waitForControl();
    walkTo("MazeExit", 0.1f);
    waitForNextDay();
}

void OfficeRoute::watchCutscene(std::string_view name) {
    constexpr float kSecondsBetweenPictures = 1.5f;
    const Ref<GameGestor> game = GameGestor::Instance;
    // The game object can go away with its scene, hence the null check. The menu button counts as
    // an end too, even while the flag is still up.
    const auto isOver = [&] { return !game || !game->enCinematica || canChoose("BackToMenu"); };
    waitUntil("a cutscene", [&] { return game->enCinematica; });
    // Leaves as soon as the scene is over, and otherwise takes a picture every 1.5 seconds. 60
    // pictures cover 90 seconds; a longer scene then fails in the wait below.
    for (int picture = 0; picture < 60 && !stepUntil(isOver, kSecondsBetweenPictures); ++picture) snapshot(name);
    waitUntil("its end", isOver, 1);
}

// The check sits inside the stretch, so a catch just after the pick-up does not send him looking
// for an item he already holds.
void OfficeRoute::fetch(eInventoryItems item) {
    keepAt([&] {
        if (!has(item)) store(std::string(nameOf(item)));
    });
}

void OfficeRoute::unlock(const char* door) {
    keepAt([&] {
        if (findObject(door)->getInChildren<TarnInteraccionActivar>()->requiereObjetoInventario) use(door);
    });
    stepSeconds(0.6f);
}

// Walks to the side that the note faces, one unit out in its own space, and then turns to it. The
// wait ignores height, so a note high on the wall still counts as near.
std::string OfficeRoute::readClue(const char* clue) {
    const Object& note = *findObject(clue);
    keepAt([&] {
        walkTo(note.pointToWorld(kForward), 0.3f);
        face(note.position());
        waitWarily(
            "a good look", [&] { return distance(flat(feet()), flat(note.position())) < 2; }, 1);
    });
    snapshot(clue);
    // The code is read from the last text among the children, so a text added after it would be
    // returned instead.
    return note.getAllInChildren<Text3D>().back()->text;
}

// Clearing first drops digits left by an attempt that was broken off. With "SafeKey" and "42" he
// uses SafeKeyClear, SafeKey4 and SafeKey2.
void OfficeRoute::enterCode(const std::string& keypad, const std::string& code) {
    use(keypad + "Clear");
    for (const char digit : code) use(keypad + digit);
}

void OfficeRoute::getSecurityPass() {
    constexpr float kLongestBreak = 70;
    const auto isLeft = [] { return bool(findObject("KEYCARD")); };
    keepAt([&] {
        // He does not come while he is after somebody, and forgets his coffee if he sees anybody on the way.
        for (int cup = 0; cup < 5 && !isLeft(); ++cup) {
            use("CoffeeMachine");
            stepSeconds(2.8f);
            snapshot("coffee");
            walkTo(markerAt("clue.password") + kBack);
            // The deadline is part of the condition below, so a boss who stays away ends the wait
            // normally and the loop brews another cup.
            const float deadline = gameTime() + kLongestBreak;
            waitWarily("the boss to drink", [&] { return isLeft() || gameTime() > deadline; });
        }
    });
    fetch(KEYCARD);
}

// Lures the guard from his desk through the computer, hides round the corner until he has gone by,
// then goes for the screwdriver. The wait also ends if he attacks or sits down again, so it cannot
// hang on a lure that failed.
void OfficeRoute::getScrewdriver() {
    const SalJefe& guard = *GestorIA::Instance->Segurata;
    const auto isAtHisDesk = [&] { return guard.estado == SalJefe::State::enTecleando; };
    const Vec3 roundTheCorner = markerAt("arch.west") + Vec3(-1.5f, 0, -3);
    keepAt([&] {
        for (int lure = 0; lure < 5 && !has(DESTORNILLA); ++lure) {
            if (isAtHisDesk()) use("SecurityComputer");
            walkTo(markerAt("arch.west") + kRight * 2.0f);
            walkTo(roundTheCorner);
            waitWarily("the guard to pass", [&] {
                return guard.isAttacking || isAtHisDesk() ||
                       level().roomAt(guard.object().position() + kUp) == "open-plan";
            });
            walkTo(markerAt("item.screwdriver") + kBack);
            // He is back at his desk, so this try is dropped and the next lure begins.
            if (isAtHisDesk()) continue;
            snapshot("screwdriver");
            store("DESTORNILLA");
        }
        walkTo(roundTheCorner);
    });
}

void OfficeRoute::readSafeCode() {
    keepAt([&] {
        for (const char* screw : {"Screw1", "Screw2", "Screw3", "Screw4"}) {
            // Screws already out are no longer found. After a catch with two gone, the replay
            // starts at Screw3.
            if (findObject(screw)) use(screw);
        }
    });
    stepSeconds(1);
    snapshot("vent");
    safeCode_ = readClue("SafeClue");
}

// Needs the code that readSafeCode stored. The keypad has a stretch of its own, so a catch there
// does not work the bookcase again.
void OfficeRoute::openSafe() {
    keepAt([&] {
        use("Bookcase");
        stepSeconds(2);
        // Shut in with the safe, as a careful player is: the boss would see him from the floor.
        const Ref<Puerta> door = findObject("door.boss-private")->getInChildren<Puerta>();
        if (!door->isClosed) use(door->object());
    });
    keepAt([&] { enterCode("SafeKey", safeCode_); });
    stepSeconds(1.5f);
    snapshot("safe");
}

void OfficeRoute::getStick() {
    openSafe();
    fetch(USBKEY);
}

void OfficeRoute::sendSecretaryToPrinter() {
    keepAt([&] { use("Printer"); });
    snapshot("printer");
}

void OfficeRoute::startTyping() {
    // The keyboard's collider shows whether the terminal is awake. After a retry it may be awake
    // already, and then it is left alone.
    if (!findObject("TerminalKeyboard")->get<Collider>()->enabled) use("Terminal");
    use("TerminalKeyboard");
}

void OfficeRoute::loadVirus() {
    const auto isLoaded = [] { return !findObject("ServerCover"); };
    const std::string password = readClue("PasswordClue");
    fetch(KEYREUNION);
    keepAt([&] {
        // A catch can come after the password went in, so the replay first checks whether the
        // cover has gone.
        if (isLoaded()) return;
        startTyping();
        type(password);
        waitWarily("the virus", isLoaded, 1);
    });
    snapshot("terminal");
}

void OfficeRoute::openServerRoom() {
    unlock("door.meeting");
    const std::string code = readClue("ServerClue");
    keepAt([&] { enterCode("ServerKey", code); });
    stepSeconds(0.7f);
    snapshot("keypad");
}

void OfficeRoute::plugStickIn() {
    keepAt([&] { use("ServerPort"); });
    watchCutscene("liberation");
    waitForControl();
    stepSeconds(1);
}

void OfficeRoute::raiseTheAlarm() {
    getSecurityPass();
    getScrewdriver();
    readSafeCode();
    getStick();
    sendSecretaryToPrinter();
    loadVirus();
    openServerRoom();
    plugStickIn();
}

void OfficeRoute::takeTheShortCut() {
    fetch(KEYALMACEN);
    unlock("door.store");
    fetch(PALANCA);
    keepAt([&] { use("CleaningRobot"); });
    stepSeconds(0.9f);
    snapshot("robot");
    waitUntil(
        "the lockdown to end", [] { return findComponent<Lockdown>()->isLifted(); }, 3);
    waitUntil(
        "the choice", [] { return isTold("ChooseWay"); }, 5);
}

void OfficeRoute::rideElevator() {
    const ControlAscensor& elevator = *findComponent<ControlAscensor>();
    const bool goesDown = feet().y > -1;
    const auto landing = [](bool upper) { return level().marker(upper ? "door.lift-top" : "door.lift-bottom"); };
    keepAt([&] {
        // firstFloor is true while the cabin is at the top. Going down, goesDown is true, so the
        // loop ends only once firstFloor is false and his feet are below -1. goesDown is set
        // outside the stretch, so a retry still heads for the same floor.
        while (elevator.firstFloor == goesDown || (feet().y > -1) == goesDown) {
            if (elevator.firstFloor != goesDown) use(goesDown ? "CallUpper" : "CallLower");
            waitWarily("the cabin", [&] { return !elevator.activa && GestorIA::Instance->mePuedoEsconde; });
            walkTo(landing(goesDown).pointAt(kBack));
            walkStraightTo(landing(goesDown).pointAt(kForward * 1.3f));
            face(findObject("ElevatorButton")->position());
            press(Verb::Use);
            waitForControl();
            waitUntil("the doors", [&] { return !elevator.activa; });
            // Picks the landing by where he now stands. If the ride did not take place, he steps
            // back out on the old side and the loop calls the cabin again.
            walkStraightTo(landing(feet().y > -1).pointAt(kBack * 1.5f));
        }
    });
}

// Tries Car1, Car2 and so on, with no upper limit, so one of the cars has to open.
Object& OfficeRoute::findTheCar() {
    for (int number = 1;; ++number) {
        const std::string name = fmt::format("Car{}", number);
        use(name);
        if (canChoose("LeaveCar")) return *findObject(name);
    }
}

void OfficeRoute::driveTo(const Object& car, Vec3 place) {
    constexpr float kNearEnough = 3.5f, kFullLock = 30;
    waitUntil("the car to get there", [&] {
        dealWithInterruption();
        const Vec3 ahead = car.pointToLocal(place);
        // The angle to the target becomes a share of full lock: 15 degrees gives 0.5, and 30 or
        // more gives 1. A place behind the car means full lock while still driving forward, as he
        // never reverses.
        const float steering = std::clamp(degrees(std::atan2(ahead.x, ahead.z)) / kFullLock, -1.0f, 1.0f);
        controller().move(normalized(Vec2(steering, 1)), false);
        return length(flat(ahead)) < kNearEnough || GameGestor::Instance->enCinematica;
    });
}

int OfficeRoute::driveAway() {
    fetch(KEYCOCHE);
    rideElevator();
    snapshot("car-park");
    const Object& car = findTheCar();
    const Vec3 exit = markerAt("car-exit");
    // The first leg keeps the car's own x and only matches the exit's depth, so it does not cut
    // across the car park. The controls stay held between legs, and a cutscene ends any leg early.
    driveTo(car, {car.position().x, exit.y, exit.z});
    snapshot("driving");
    driveTo(car, exit + kRight * 8.0f);
    driveTo(car, exit + kLeft * 4.0f);
    // Taken before the end cutscene, which would add to it, and cut to whole seconds: 125.9 gives
    // 125.
    const int secondsPlayed = int(gameTime() - GameGestor::Instance->startTime);
    controller().letGo();
    logInfo("> out on day {}, after {} s", GameGestor::Instance->jugadas, secondsPlayed);
    watchCutscene("car");
    waitForText("Office/end/car");
    return secondsPlayed;
}

}  // namespace vant
