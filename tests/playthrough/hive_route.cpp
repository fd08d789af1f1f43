/*
 * Plays the hive story step by step for the tests, from the flat through the laundry ride, the
 * corridor and the guard to the machine in the core. Each step walks, looks and presses as a
 * player would and then waits for the game's answer, so the steps must be called in story order.
 * The controls chosen at the beginning decide how the later steps steer and tap. While he walks, a
 * lookout hook can make him dodge the boss, and the stretches in the core wrap that hook to notice
 * when he has been sent back and start over.
 */
#include "playthrough/hive_route.h"

#include <set>

#include "enemies/guards/NavMeshAgentController.h"
#include "flow/game/GameGestor.h"
#include "platform/audio.h"
#include "platform/input/feed.h"
#include "platform/level.h"
#include "platform/particles.h"
#include "platform/physics/physics_2d.h"
#include "platform/renderer/camera.h"
#include "platform/renderer/material.h"
#include "platform/renderer/mesh_renderer.h"
#include "platform/ui/text_3d.h"
#include "puzzles/hive/BtnSetting.h"
#include "puzzles/hive/GestorCables.h"
#include "puzzles/hive/TiraCajas.h"
#include "puzzles/vacuum/GestorMiniGame.h"
#include "puzzles/vacuum/PuzzRoomBa.h"
#include "support/player_input.h"

namespace vant {
namespace {

// The order matters: the door code is put together from the locks' digits in this same order.
constexpr std::array kSymbols{"Rhombus", "Circle", "Diamond"};

/// Thrown out of a walk in the core when a camera or a catch has put him back at the airlock.
struct SentBack : Stuck {
    using Stuck::Stuck;
};

bool isRiding() { return findComponent<GestorMiniGame>()->cnImgRobot->isActive(); }
GestorCables& cables() { return *findComponent<GestorCables>(); }

/// The last text on it.
std::string readOff(std::string_view thing) { return findObject(thing)->getAllInChildren<Text3D>().back()->text; }

/// From the catcher to the lowest drop that can still be caught.
float wayToNextDrop() {
    const Vec3 catcher = findObject("Catcher")->position();
    // Starting from the catcher's own x makes the result 0 when nothing is falling, so the catcher
    // then stands still.
    Vec3 lowest{catcher.x, kInfinity, 0};
    for (const Ref<Object>& drop : Target("Drop").candidates()) {
        const Vec3 place = drop->position();
        // A drop whose collider is off, or which is level with the catcher or below it, no longer
        // counts.
        if (drop->get<Collider2D>()->enabled && place.y > catcher.y && place.y < lowest.y) lowest = place;
    }
    return lowest.x - catcher.x;
}

bool isLit(const BtnSetting& button) {
    return button.spriteRenderer->sharedMaterial()->color() == button.highlightColor;
}

}  // namespace

void HiveRoute::begin(Controls controls, int difficulty) {
    // Remembered because the catch game and the flashing boxes are worked differently by touch.
    launch(controls_ = controls);
    startHive(difficulty);
}

Vec3 HiveRoute::placeOf(std::string_view marker) const { return findComponent<Level>()->marker(marker).position; }

std::string HiveRoute::room() const { return findComponent<Level>()->roomAt(feet() + kUp * 0.5f); }

bool HiveRoute::isBeyondGallery() const {
    static const std::set<std::string> kBeyond{"security", "switch-room", "fuel-store",
                                               "core",     "warehouse",   "overseer"};
    return kBeyond.contains(room());
}

void HiveRoute::watchCutscene(std::string_view name, const std::function<bool()>& isOver) {
    constexpr float kSecondsBetweenPictures = 2.5f, kLongest = 40;
    // Unless the caller names another end, the cutscene is over when the player has control again.
    const auto hasEnded = isOver ? isOver : [this] { return hasControl(); };
    waitUntil(
        name, [] { return GameGestor::Instance->enCinematica; }, 10);
    // Each failed wait of 2.5 seconds gives one picture. The limit is tested against the time
    // before that wait, so the eighteenth failed wait, at 42.5, is the one that throws.
    for (float watched = 0; !stepUntil(hasEnded, kSecondsBetweenPictures); watched += kSecondsBetweenPictures) {
        if (watched > kLongest) throw Stuck(fmt::format("the cutscene '{}' never ends", name));
        snapshot(name);
    }
}

void HiveRoute::meetTheParents() {
    walkTo(placeOf("door.flat"));
    watchCutscene("parents");
}

// Steers for one frame: -1 is left, 1 right and 0 neither. By touch a finger stays down on the
// arrow between calls, and a change of side takes two calls. Going from -1 to 1, the first call
// lifts the finger and clears the held arrow, and the second puts it down on the right one.
void HiveRoute::steerCatcher(int direction) {
    constexpr int kThumb = 1;
    if (controls_ != Controls::Touch) {
        controller().move({direction, 0}, false);
    } else if (direction != heldArrow_ && std::exchange(heldArrow_, 0) != 0) {
        input::feed::fingerUp(kThumb);
    } else if (direction != heldArrow_) {
        input::feed::fingerDown(kThumb, hands::screenPointOf(*findObject(direction < 0 ? "CatchLeft" : "CatchRight")));
        heldArrow_ = direction;
    }
    // The frame passes here, so a loop that calls this needs no step of its own.
    stepFrames();
}

void HiveRoute::winTheCatchGame() {
    walkTo(placeOf("arcade") + Vec3(-2.5f, 0, -0.8f));
    face(placeOf("arcade") + kUp * 1.3f);
    snapshot("arcade");
    use("Arcade");
    playTheCatchGame();
}

// Expects the game to have been started already, so a test can walk up to the cabinet in its own
// way and join in here.
void HiveRoute::playTheCatchGame() {
    constexpr float kNearEnough = 0.2f, kPatienceSeconds = 60;
    stepSeconds(3.5f);
    snapshot("catch-game");
    const Ref<ParticleEmitter> sparkle = findObject("Catcher")->findChild("Sparkle")->get<ParticleEmitter>();
    int mostStars = 0;
    bool isPictured = false;
    // The catcher's object disappears when the game ends; the sixty seconds only stop a game that
    // never does.
    for (float played = 0; findObject("Catcher") && played < kPatienceSeconds; played += frameTime()) {
        dealWithInterruption();
        const float way = wayToNextDrop();
        // The difference of the two comparisons is the direction: a way of 0.5 gives 1, -0.5 gives
        // -1, and 0.1 gives 0, which keeps him from jittering under a drop.
        steerCatcher((way > kNearEnough) - (way < -kNearEnough));
        if (!isPictured && sparkle->particleCount() > 0 && sparkle->time() > 0.15f) snapshot("catch");
        // Must follow the snapshot, or the flag would be set before the one picture is taken.
        isPictured |= sparkle->particleCount() > 0 && sparkle->time() > 0.15f;
        mostStars = std::max(mostStars, sparkle->particleCount());
    }
    // Lets go of the stick or the arrow, which would otherwise still be held when the ride begins.
    steerCatcher(0);
    EXPECT_GT(mostStars, 0) << "a catch throws up stars";
    EXPECT_EQ(sparkle->particleCount(), 0) << "and the end of the game clears them";
    waitUntil("the ride", [this] { return isRiding() && hasControl(); });
    stepSeconds(0.6f);
    snapshot("ride");
}

// The points form a closed ring: up the west side, across the north, down the east, and from the
// last back to the first along the south wall. Neighbours in the list must stay neighbours in the
// room, because the drive goes from one to the next.
std::vector<Vec3> HiveRoute::laundryWalls() const {
    constexpr float kOutOfTheDoorway = 0.8f, kOffTheSouthWall = 0.6f, kClearOfTheBaskets = 0.5f;
    const Level& level = *findComponent<Level>();
    const auto mouth = [&](const char* symbol) {
        const Marker& doorway = level.marker(std::string("bay.") + symbol);
        return doorway.position + doorway.forward() * kOutOfTheDoorway;
    };
    const Vec3 west = mouth("rhombus"), north = mouth("circle"), east = mouth("diamond");
    const float south = placeOf("vacuum-start").z + kOffTheSouthWall, top = north.z - kClearOfTheBaskets;
    return {{west.x, 0, south}, west, {west.x, 0, top}, north, {east.x, 0, top}, east, {east.x, 0, south}};
}

void HiveRoute::driveAlongTheWallsTo(const std::string& symbol) {
    const std::vector<Vec3> ring = laundryWalls();
    const auto nearest = [&](Vec3 place) {
        return std::ranges::min_element(ring, {}, [&](Vec3 corner) { return distance(flat(corner), flat(place)); }) -
               ring.begin();
    };
    const int count = int(ring.size());
    int at = int(nearest(feet()));
    const int goal = int(nearest(findObject(symbol + "Dock")->position()));
    // Takes the shorter way round the ring of seven. From 6 to 1 the difference is 2, so it steps
    // forward through 0. From 1 to 6 it is 5, more than 3, so it steps by 6, which modulo 7 is one
    // back, again through 0.
    const int step = (goal - at + count) % count <= count / 2 ? 1 : count - 1;
    // He first drives to the nearest point of the ring, then from point to point. Losing control
    // ends the drive early, and the caller has to check for that.
    for (walkTo(ring[at]); at != goal && hasControl(); walkTo(ring[at])) at = (at + step) % count;
}

// Repeats until the lock shows its digits. Whenever control is lost on the way it starts from the
// top, and if the ride is over by then, he has to win the catch game again to get back on.
void HiveRoute::parkOn(const std::string& symbol) {
    const auto isOpen = [&] { return !readOff(symbol + "Digits").empty(); };
    while (!isOpen()) {
        waitForControl();
        if (!isRiding()) winTheCatchGame();
        driveAlongTheWallsTo(symbol);
        if (!hasControl()) continue;
        walkTo(findObject(symbol + "Dock")->position());
        if (!hasControl()) continue;
        stepSeconds(2);
        snapshot("lock");
        waitUntil("the lock", isOpen, 8);
    }
}

void HiveRoute::openTheLocks() {
    for (const char* symbol : kSymbols) parkOn(symbol);
    waitForText("Locks/allOpen");
    waitForControl();
}

// The steps build on one another: the locks give the digits for the code door, and the corridor
// behind it leads to the hall where the boss wakes.
void HiveRoute::leaveTheQuarters() {
    choose("Skip");
    meetTheParents();
    openTheLocks();
    enterTheCorridor();
    runTheCorridor();
    wakeTheBoss();
}

void HiveRoute::enterTheCorridor() {
    walkTo(placeOf("corridor-exit"));
    face(placeOf("door.code") + kUp * 1.4f);
    snapshot("code-door");
    std::string code;
    for (const std::string symbol : kSymbols) code += readOff(symbol + "Digits");
    use("CodeKeypad");
    type(code);
    watchCutscene("escape");
    stepSeconds(2);
    snapshot("corridor");
}

// Watches the box flash four buttons and then presses them in the same order. The beep counter
// serves twice, to tell when a flash begins and to tell whether a press was taken.
void HiveRoute::copySequence(const std::string& box) {
    constexpr size_t kFlashes = 4;
    const Pose place = findObject(box)->pose();
    walkTo(flat(place.position + place.rotation * kForward * 1.3f), 0.2f);
    face(place.position);
    press(Verb::Use);
    const Refs<BtnSetting> buttons = findObject(box)->getAllInChildren<BtnSetting>();
    // Quick flashes overlap: at each beep it is the button that has just lit up, or else the same one again.
    Refs<BtnSetting> sequence, lit;
    const int beepsBefore = audio::timesPlayed("beep1");
    waitUntil("four flashes", [&] {
        const Refs<BtnSetting> litBefore = std::exchange(lit, {});
        std::ranges::copy_if(buttons, std::back_inserter(lit), [](auto button) { return isLit(*button); });
        // The beeps since the start are compared with the flashes noted so far. With one noted, a
        // count of one means nothing new, and a count of two means another flash to name.
        if (audio::timesPlayed("beep1") == beepsBefore + int(sequence.size())) return false;
        const auto fresh =
            std::ranges::find_if(lit, [&](auto button) { return !std::ranges::count(litBefore, button); });
        // If A was lit and now A and B are, the flash was B. If nothing is newly lit at the beep,
        // the last button has flashed again.
        sequence.push_back(fresh != lit.end() ? *fresh : sequence.back());
        return sequence.size() == kFlashes;
    });
    snapshot("simon");
    // A button beeps when it takes a press. One that stayed silent, because the press missed it, is pressed again,
    // as a player who watches the buttons would.
    constexpr int kTries = 3;
    constexpr float kBeepWait = 0.3f;
    for (const Ref<BtnSetting>& button : sequence) {
        const int beeps = audio::timesPlayed("beep1");
        for (int attempt = 0; attempt < kTries && audio::timesPlayed("beep1") == beeps; ++attempt) {
            // A thumb that landed on the box to turn the view would press a button too.
            if (controls_ == Controls::Touch) {
                hands::tapAt(Vec2(mainCamera()->worldToScreen(button->object().position())));
            } else {
                face(button->object().position());
                press(Verb::Use);
            }
            // Gives the beep time to sound before the loop reads the counter; otherwise a press
            // that was taken would be repeated and spoil the sequence.
            stepSeconds(kBeepWait);
        }
    }
    waitForText("boltUnlock", 2);
}

void HiveRoute::runTheCorridor() {
    for (const char* box : {"Simon1", "Simon2", "Simon3"}) copySequence(box);
    walkTo(placeOf("plant-start"));
    EXPECT_FALSE(findObject("CorridorTimer"));
}

void HiveRoute::startDodging() {
    // Sets where he may hide before the lookout that dodges the boss is put in place.
    refuges = {"round-plant", "round-pen", "round-core"};
    onTheWay = [this] { dodgeTheBoss(); };
}

void HiveRoute::wakeTheBoss() {
    walkTo(placeOf("hall-centre"));
    watchCutscene("waking");
}

void HiveRoute::fellTheGuard() {
    constexpr float kCubeSpeed = 14;
    const Ref<NavMeshAgentController> guard = findComponent<NavMeshAgentController>();
    // The post is noted before the first throw, as the wait below measures how far the guard has
    // gone from it.
    const Vec3 post = guard->object().position(), behindTheLine = placeOf("guard") + Vec3(3, 0, -8);
    use("Cube");
    walkTo(behindTheLine);
    throwAt(placeOf("computer-spot"), kCubeSpeed);
    snapshot("checkpoint");
    waitUntil("the guard to leave his post", [&] { return distance(guard->object().position(), post) > 2; });
    // The second cube is aimed at where the guard is at that moment, so he must have stopped
    // first.
    waitUntil("him to stand", [&] { return guard->currentState == NavMeshAgentController::AgentState::Pose; });

    use("Cube");
    walkTo(behindTheLine);
    throwAt(guard->object().position() + kUp * 1.1f, kCubeSpeed);
    waitUntil(
        "him to fall", [] { return bool(findObject("Pass1")); }, 3);
    store("Pass1");
}

void HiveRoute::shortCircuitTheSpiders() {
    walkTo(placeOf("spider-panel") + Vec3(1, 0, -2));
    face(placeOf("spider-panel") + kUp * 1.3f);
    snapshot("booth");
    use("SpiderPanel");
    // Each route button applies to the spider picked just before it, so the pairs must stay
    // together.
    for (const char* button : {"PickSpider1", "RouteB", "PickSpider2", "RouteC"}) choose(button);
    snapshot("spider-panel");
    choose("SpiderPanelClose");
    waitWarily("the short circuit", [] { return bool(findObject("Pass2")); });
    approach("Pass2");
    snapshot("short-circuit");
    store("Pass2");
}

void HiveRoute::enterTheGallery() {
    walkTo(placeOf("gate.level-2") + kForward * 2.0f);
    face(placeOf("camera.1") + kDown * 2.0f + kBack * 2.0f);
    snapshot("gallery");
}

// A side of -1 leads 11 to the left of the middle between the two cameras, and 1 as far to the
// right.
void HiveRoute::sneakAlongGallery(float side) {
    const Vec3 middle = flat(placeOf("camera.1") + placeOf("camera.2")) / 2.0f + kBack * 0.45f;
    // When he is already near the middle he first goes exactly to it, so that the walk sideways
    // keeps to the line and does not cut across.
    if (room() == "gallery" && std::abs(feet().x - middle.x) < 3) walkTo(middle, 0.15f);
    walkTo(middle + kRight * (11 * side));
}

void HiveRoute::switchTheAlarm() {
    persist([this] { use("OrangePanel"); });
    stepSeconds(1);
    snapshot("alarm");
}

void HiveRoute::chargeTheBattery() {
    persist([this] { use("Wrench"); });
    // The full can is the one whose mark glows.
    const auto glows = [](const Ref<Object>& can) { return !can->get<MeshRenderer>()->sharedMaterials()[1]->lit; };
    const Refs<Object> cans = Target("FuelCan").candidates();
    // Found once and kept, because the same can is used again after the battery.
    const Ref<Object> full = *std::ranges::find_if(cans, glows);
    use(full);
    stepSeconds(1.2f);
    snapshot("can");
    waitForControl();
    throwAt(feet() + Vec3(0, 0.5f, -3));
    use("Battery");
    use(full);
    snapshot("battery");
}

// The order is the puzzle's: alarm and cameras, battery and green panel, then the yellow panel,
// and the alarm a second time before the machine reports its energy.
void HiveRoute::powerTheMachine() {
    sneakAlongGallery(-1);
    switchTheAlarm();
    watchCutscene("cameras-off");
    chargeTheBattery();
    use("GreenPanel");
    snapshot("green");
    walkTo(placeOf("round-core.4"));
    walkTo(placeOf("box-machine") + kBack * 3.0f);
    watchCutscene("warehouse");
    persist([this] { use("YellowPanel"); });
    switchTheAlarm();
    waitForText("Kestrel/machinEnergy", 4);

    inTheCore([this] { walkTo(placeOf("machine") + kBack * 5.5f); });
    face(placeOf("machine") + kUp * 2.2f);
    snapshot("machine");
}

void HiveRoute::dropBoxes(int count) {
    for (int box = 0; box < count; ++box) {
        const int before = cables().mCajas->destroyed;
        inTheCore([this] { use("BoxButton"); });
        // Waits for the step to return to 0 as well, so that the next press does not come while
        // the last box is still under way.
        waitWarily("the box", [&] { return cables().mCajas->destroyed > before && cables().mCajas->step == 0; });
    }
}

void HiveRoute::startTheMachine() {
    inTheCore([this] {
        walkTo(placeOf("clue") + Vec3(0, -1.6f, -1.3f));
        face(placeOf("clue"));
    });
    snapshot("clue");
    const std::string code = readOff("MachineClue");
    // A stretch of its own: with the code already read, being sent back now costs only the walk to
    // the keys.
    inTheCore([this] { use("MachineKeys"); });
    type(code);
}

// Runs a stretch in the core and begins it anew, up to five times, when he is put back at the
// airlock. The stretch is repeated from its first line, so it must bear being done twice.
void HiveRoute::inTheCore(const std::function<void()>& stretch) {
    constexpr int kAttempts = 5;
    const std::function<void()> lookout = onTheWay;
    // Needed on every way out: the lookout set below refers to local variables of this call and
    // must not outlive it.
    const auto restore = [&] {
        onTheWay = lookout;
        offLimits.clear();
    };
    for (int attempt = 1;; ++attempt) {
        bool hasLeftAirlock = false;
        offLimits.clear();
        onTheWay = [&] {
            // Once past the gallery, he does not flee back into the cameras' sight.
            if (isBeyondGallery()) offLimits = {"gallery"};
            // Runs after the limits are set, so that the dodging already knows the gallery is
            // closed to him.
            if (lookout) lookout();
            hasLeftAirlock |= room() != "airlock";
            // Standing in the airlock counts as being sent back only once he has been seen outside
            // it, so a stretch may begin there.
            if (hasLeftAirlock && room() == "airlock") throw SentBack("sent back to the airlock");
        };
        try {
            persist([&] {
                // Cleared for each run of the stretch, or a new run that starts in the airlock
                // would be taken for another send-back.
                hasLeftAirlock = false;
                goRoundToTheCore();
                stretch();
            });
            return restore();
        } catch (const SentBack& problem) {
            // The fifth failure goes to the caller, with the earlier lookout back in place.
            if (attempt == kAttempts) {
                restore();
                throw;
            }
            logInfo("> starting again: {}", problem.what());
        } catch (...) {
            // Whatever else is thrown, such as a catch by the boss, is passed on without another
            // attempt.
            restore();
            throw;
        }
    }
}

void HiveRoute::goRoundToTheCore() {
    // Makes the call harmless when he is already past the gallery, so every stretch can begin with
    // it.
    if (isBeyondGallery()) return;
    // Straight across the gallery would be under the cameras' eyes.
    if (room() != "gallery") enterTheGallery();
    sneakAlongGallery(-1);
    walkTo(placeOf("round-core.1"));
}

}  // namespace vant
