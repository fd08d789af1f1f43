// What can go wrong on the Office's floor, and that the game goes on after it.

#include <set>

#include "common/tags.h"
#include "enemies/director/GestorIA.h"
#include "enemies/guards/SalJefe.h"
#include "enemies/machine/StateController.h"
#include "enemies/machine/WayPoint.h"
#include "flow/game/GameGestor.h"
#include "platform/audio.h"
#include "platform/level.h"
#include "platform/navigation.h"
#include "platform/renderer.h"
#include "platform/renderer/material.h"
#include "platform/renderer/mesh_renderer.h"
#include "platform/scheduler.h"
#include "platform/ui.h"
#include "player/camera/CamController.h"
#include "player/core/TarniPlayer.h"
#include "player/interaction/InteractableSpiralScript.h"
#include "player/interaction/InteractionManagerScript.h"
#include "player/movement/ControlPlayer.h"
#include "playthrough/office_route.h"
#include "puzzles/maze/ControlSpiral.h"

namespace vant {
namespace {

using Office = OfficeRoute;
using enum eInventoryItems;

GameGestor& game() { return *GameGestor::Instance; }
StateController& boss() { return *GestorIA::Instance->Boss; }
ControlPlayer& body() { return *game().elPlayer->get<ControlPlayer>(); }
bool isCaught() { return game().enemigoSucces; }

TEST_F(Office, EitherMazeIsWonForNothingAndLostForADay) {
    beginStory(0);
    const auto fallIn = [&] {
        walkTo("SpiralZone");
        stepSeconds(1);
        snapshot("hypnotised");
        waitUntil("the maze", [&] { return isInMaze() && hasControl(); });
    };

    std::set<std::string> mazes;
    for (int visit = 0; visit < 12 && mazes.size() < 2; ++visit) {
        fallIn();
        mazes.insert(room());
        stepSeconds(3);
        snapshot(room());
        running = false;
        walkOutOfMaze();
        running = true;
        EXPECT_EQ(game().jugadas, 1);
        EXPECT_EQ(room(), "rest-room");
    }
    EXPECT_EQ(mazes.size(), 2u);

    fallIn();
    EXPECT_NEAR(secondsUntil([&] { return !hasControl(); }), 45, 0.5);
    waitForNextDay();
    EXPECT_EQ(game().jugadas, 2);
    EXPECT_EQ(room(), "rest-room");
}

TEST_F(Office, ASpiralLetsGoOfWhoeverIsCaughtOnItOrLeavesItUnseen) {
    beginStory(2);
    const float sensitivity = CamController::instance->mouseSensitivity;
    const auto expectNoTrace = [&] {
        EXPECT_FALSE(isInMaze());
        EXPECT_EQ(CamController::instance->mouseSensitivity, sensitivity);
        EXPECT_FALSE(audio::isPlaying(body().latidos));
        EXPECT_NEAR(mainCamera()->fieldOfView, CamController::kNormalFieldOfView, 1);
    };
    onTheWay = {};
    const Vec3 spiral = markerAt("spiral-zone.2"), beside = spiral + kLeft * 2.4f;
    walkTo(spiral);
    press(Verb::Eye);
    walkTo(beside);
    stepSeconds(6);
    expectNoTrace();

    waitUntil(
        "the boss to come for him",
        [&] { return boss().currentState == boss().StChase && distance(boss().object().position(), spiral) < 4.5f; },
        600);
    EXPECT_THROW((walkTo(spiral), waitWarily(
                                      "the catch", [] { return false; }, 2.5f)),
                 Caught);
    ASSERT_TRUE(audio::timesPlayed(body().latidos) >= 2) << "he was caught before he got there";
    waitForNextDay();
    expectNoTrace();
}

TEST_F(Office, ASpiralAtRestLiesStillAndWarnsWhoeverLooksDownAtIt) {
    beginStory(0);
    const Vec3 spiral = markerAt("spiral-zone.2");
    walkTo(spiral + kLeft * 2.4f);
    face(spiral);
    waitForText("Office/spiral/warning", 1);
    snapshot("warning");
    const Ref<Object> seen = InteractionManagerScript::Instance->GetLookedAtObject();
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->get<BaseInteraccion>()->interactionType, eInteractionType::SPIRAL);
    const Ref<GestorSpiral> spirals = seen->getInParents<GestorSpiral>();
    ASSERT_TRUE(spirals);
    const Ref<MeshRenderer> resting = spirals->QuadSpiral.front(), turning = spirals->QuadSpiral.back();
    EXPECT_EQ(resting->sharedMaterial(), spirals->estatico);
    const Mat4 angle = spirals->estatico->getMatrix(kTextureRotation);
    stepSeconds(1);
    EXPECT_EQ(spirals->estatico->getMatrix(kTextureRotation), angle);
    EXPECT_FALSE(turning->object().isActive());
    EXPECT_TRUE(hasControl()) << "looking does not hypnotise";

    walkTo(spiral);
    EXPECT_TRUE(turning->object().isActive());
    stepSeconds(1);
    EXPECT_NE(turning->sharedMaterial()->getMatrix(kTextureRotation), angle);
    waitUntil("the maze", [&] { return isInMaze(); });
}

TEST_F(Office, NoStepCanBeTakenBeforeItsTurn) {
    beginStory(0);
    for (const char* guarded : {"Terminal", "KEYREUNION", "ServerPort", "ElevatorButton", "USBKEY"}) {
        EXPECT_THROW(approach(guarded), Stuck) << guarded;
    }
    for (const char* wantsAnItem : {"SecurityComputer", "Screw1", "CleaningRobot"}) use(wantsAnItem);
    stepSeconds(4);
    EXPECT_TRUE(findObject("Screw1"));
    EXPECT_TRUE(findObject("Shutter"));
    EXPECT_EQ(GestorIA::Instance->Segurata->estado, SalJefe::State::enTecleando);

    getSecurityPass();
    unlock("door.security");
    walkTo(markerAt("guard") + kForward * 2.0f);
    face(markerAt("camera-feed"));
    snapshot("guard");
    EXPECT_THROW(approach("DESTORNILLA"), Stuck);
}

TEST_F(Office, TheGuardCanBeLuredAgainAndSendsWhoeverHeSeesToTheMaze) {
    // From the crash to the guard's look, with a margin.
    constexpr float kGuardsTrip = 6;
    beginStory(1);
    const SalJefe& guard = *GestorIA::Instance->Segurata;
    getSecurityPass();
    keepAt([&] { use("SecurityComputer"); });
    const Vec3 atTheComputer = feet();
    use("Hide/underDesk");
    waitUntil("him to mend it", [&] { return guard.estado == SalJefe::State::enPose; });
    waitUntil("him to sit down", [&] { return guard.estado == SalJefe::State::enTecleando; });
    EXPECT_TRUE(findObject("Office/guard/watching"));
    press(Verb::GetUp);
    stepSeconds(1);

    // The guard sees nobody who is unseen, and he may have used the eye to get past the boss.
    const auto isSeen = [] { return TarniPlayer::Instance->object().tag == tags::Player; };
    // He will stand by the computer until the guard has looked, so he crashes it only when the boss's round keeps the
    // boss out of sight of him for that long. The boss wanders the whole floor, so no fixed distance would do.
    const auto isClear = [&] { return isSeen() && isOutOfTheBossWayFor(atTheComputer, kGuardsTrip); };
    for (int attempt = 0; attempt < 3; ++attempt) {
        waitWarily("the eye to wear off and the boss to be out of the way", isClear);
        keepAt([&] { use("SecurityComputer"); });
        if (isSeen()) break;
        // He has lured the guard unseen, and the computer cannot be crashed again until the guard is back at his desk.
        use("Hide/underDesk");
        waitUntil("him to sit down again", [&] { return guard.estado == SalJefe::State::enTecleando; });
        press(Verb::GetUp);
        stepSeconds(1);
    }
    face(markerAt("arch.south") + kUp * 1.5f);
    waitUntil("him to look", [&] { return guard.isAttacking; });
    stepSeconds(0.8f);
    snapshot("spotted");
    const int day = game().jugadas;
    waitUntil(
        "the maze", [&] { return isInMaze(); }, 6);
    walkOutOfMaze();
    EXPECT_EQ(game().jugadas, day);
    fetch(DESTORNILLA);
}

TEST_F(Office, TheGuardWaitsShortOfWhoeverStaysAtTheComputerAndMendsItOnceHeStepsAside) {
    constexpr float kNearestLimb = 0.3f, kNearestBody = 0.75f, kPatience = 8;
    // At the easiest difficulty he sees nobody, so he comes all the way to a player who stays where he crashed it.
    beginStory(0);
    const SalJefe& guard = *GestorIA::Instance->Segurata;
    getSecurityPass();
    keepAt([&] { use("SecurityComputer"); });
    const Vec3 stood = feet();
    float nearestLimb = kInfinity, nearestBody = kInfinity;
    const auto watch = [&] {
        const Vec3 eye = CamController::instance->object().position();
        nearestBody = std::min(nearestBody, length(flat(guard.object().position() - eye)));
        std::vector<const Object*> parts{&guard.object()};
        while (!parts.empty()) {
            const Object& part = *parts.back();
            parts.pop_back();
            if (&part != &guard.object() && part.isActive())
                nearestLimb = std::min(nearestLimb, distance(part.position(), eye));
            for (const Object* child : part.children()) parts.push_back(child);
        }
        return guard.estado == SalJefe::State::enPose;
    };
    waitUntil("him to come near", [&] { return watch(), distance(guard.object().position(), stood) < 3; });
    (void)stepUntil(watch, kPatience);
    snapshot("waiting");
    EXPECT_LT(distance(feet(), stood), 0.05f) << "nothing pushed him";

    walkTo(markerAt("arch.east"));
    waitUntil("him to mend it", watch);
    (void)stepUntil([&] { return watch(), guard.estado == SalJefe::State::enTecleando; }, 20);
    EXPECT_GT(nearestBody, kNearestBody);
    EXPECT_GT(nearestLimb, kNearestLimb);
    waitUntil("him to sit down", [&] { return guard.estado == SalJefe::State::enTecleando; });
}

TEST_F(Office, ThePrinterDrawsTheSecretaryWhoSpraysButCostsNoDay) {
    beginStory(1);
    const Object& secretary = GestorIA::Instance->Secre->object();
    sendSecretaryToPrinter();
    const int day = game().jugadas;
    face(markerAt("door.copies") + kUp * 1.5f);
    waitUntil("the spray", [] { return body().conSpray; });
    stepSeconds(0.9f);
    snapshot("sprayed");
    press(Verb::Eye);
    waitUntil("it to wear off", [] { return !body().conSpray; });
    EXPECT_EQ(game().jugadas, day);
    EXPECT_TRUE(hasControl() && !isInMaze());
    waitUntil("her round", [&] { return level().roomAt(secretary.position() + kUp) != "copy-room"; });
}

TEST_F(Office, CatchesWithTheStickInHandAndAtTheKeyboardLeaveItWinnable) {
    beginStory(1);
    getSecurityPass();
    getScrewdriver();
    readSafeCode();
    openSafe();
    sendSecretaryToPrinter();

    keepAt([&] { use("USBKEY"); });
    const auto wary = std::exchange(onTheWay, {});
    const auto followHim = [&] { return walkTo(boss().object().position(), 1), false; };
    EXPECT_THROW(waitWarily("the catch", followHim), Caught);
    waitForNextDay();
    onTheWay = wary;
    fetch(USBKEY);

    // A boss who chases him sees only ahead, so the few steps to the keyboard may take him out of sight, and then
    // the boss walks on: he types a wrong word to get up, and draws the boss to him again.
    constexpr int kDraws = 3;
    constexpr float kFindingSeconds = 10;
    bool isFound = false;
    for (int draw = 0; draw < kDraws && !isFound; ++draw) {
        if (draw > 0) type("no");
        keepAt([&] {
            onTheWay = wary;
            walkTo(markerAt("arch.secretary") + kForward * 3.0f);
            onTheWay = {};
            const auto isComing = [&] {
                return boss().currentState == boss().StChase && distance(boss().object().position(), feet()) < 5;
            };
            waitWarily("the boss to come for him", isComing, 1200);
            startTyping();
        });
        ASSERT_TRUE(isTextKeyboardShown());
        isFound = stepUntil(isCaught, kFindingSeconds);
    }
    onTheWay = wary;
    ASSERT_TRUE(isFound) << "the boss never finds him at the keyboard";
    waitForNextDay();
    EXPECT_FALSE(isTextKeyboardShown());

    loadVirus();
    openServerRoom();
    plugStickIn();
    driveAway();
}

TEST_F(Office, TheVirusStillWorksAfterTheShortCut) {
    beginStory(0);
    takeTheShortCut();
    raiseTheAlarm();
    EXPECT_FALSE(findObject("Worker0"));
    driveAway();
}

TEST_F(Office, TheElevatorAndTheCarCanBeLeftAndTakenAgain) {
    beginStory(0);
    takeTheShortCut();
    rideElevator();
    for (int car = 1; car <= 6; ++car) use(fmt::format("Car{}", car));
    EXPECT_FALSE(canChoose("LeaveCar")) << "he has no key";
    rideElevator();
    fetch(KEYCOCHE);
    rideElevator();
    findTheCar();
    controller().move({0, 1}, false);
    stepSeconds(1);
    controller().letGo();
    choose("LeaveCar");
    rideElevator();
    driveAway();
}

/// How long he may stand at a stop. He thinks every 0.1 s and adds one frame's time to his wait each time, so a stop
/// lasts its nominal wait times 0.1 s over the frame time. The round's next pick is remembered for every enemy alike,
/// and may fall on the stop where he stands, which makes him wait there twice over.
float longestStandStill() {
    constexpr float kTick = 0.1f, kComingToAStop = 5;
    float longestWait = 0;
    for (const Ref<Object>& stop : boss().wayPointList)
        longestWait = std::max(longestWait, stop->get<WayPoint>()->waitTime);
    return kComingToAStop + 2 * longestWait * kTick * float(targetFrameRate());
}

TEST_F(Office, LeftAloneForTwentyMinutesTheBossKeepsToHisRound) {
    constexpr int kMinutes = 20;
    beginStory(3);
    const float standStillLimit = longestStandStill();
    // After a catch the nap room's door stays as it was, and so the start point has to be out of sight through it.
    use("door.rest");
    walkTo(markerAt("start"));
    std::map<const Object*, int> visits;
    Ref<Object> lastStop;
    Vec3 lastPlace = boss().object().position();
    float lastMoved = gameTime(), lastArrival = gameTime();
    for (const float end = gameTime() + kMinutes * 60; gameTime() < end; stepSeconds(0.5f)) {
        const Vec3 place = boss().object().position();
        if (distance(place, lastPlace) > 1) lastPlace = place, lastMoved = gameTime();
        for (const Ref<Object>& stop : boss().wayPointList) {
            if (stop == lastStop || distance(stop->position(), place) > 1.5f) continue;
            ++visits[(lastStop = stop).get()];
            lastArrival = gameTime();
        }
        ASSERT_LT(gameTime() - lastMoved, standStillLimit) << "in " << level().roomAt(place + kUp);
        ASSERT_LT(gameTime() - lastArrival, 40) << "in " << level().roomAt(place + kUp);
    }
    EXPECT_EQ(game().jugadas, 1) << "the start point is safe, even with the door open";
    for (const Ref<Object>& stop : boss().wayPointList) {
        EXPECT_GE(visits[stop.get()], 2) << "in " << level().roomAt(stop->position() + kUp);
    }
}

}  // namespace
}  // namespace vant
