/*
 * Runs the office boss through simulated time and checks where he walks, what he notices and which
 * state he ends in. Each test calls start before it touches boss(), because start builds the level
 * and leaves him held in his pose. From there a test either clears waitInPose to let him patrol,
 * or uses poseAt to drop him at a chosen place and heading and watch his reaction. Decisions fall
 * on a tick of about 0.1 seconds, so waits of 0.11 or 0.12 seconds cover one tick.
 */
#include "enemies/enemy_test.h"
#include "enemies/machine/AnimController.h"
#include "enemies/machine/actions.h"
#include "enemies/machine/decisions.h"
#include "enemies/machine/shared_assets.h"
#include "scenes/kit/doors/doors.h"

namespace vant {
namespace {

using testing::ElementsAre;

/// The office boss at (0, 0, 18), facing the player but too far off to see him.
class StateMachine : public EnemyTest {
protected:
    // The order of the stops matters: tests refer to them by index, and the one about getting
    // stuck expects the second, (-6, 0, 18).
    void start(int difficulty, std::initializer_list<Vec3> stops = {{6, 0, 18}, {-6, 0, 18}}) {
        playAt(difficulty, [&] {
            keepPosing(addOfficeBoss(stage, {{0, 0, 18}, kFacingBack}, wayPoints(stops)).hunter.mind);
        });
    }

    Object& body() const { return boss().object(); }
    bool isChasing() const { return boss().currentState == boss().StChase; }
    bool isPatrolling() const { return boss().currentState == boss().StPatrol; }

    // Puts him back into a known pose in the middle of a test. The detection flag is cleared first
    // so that an earlier sighting does not carry over, and keepPosing comes after the transition
    // into the state it has to prolong.
    void poseAt(const Placement& at) {
        boss().playerDetected = false;
        boss().agent->warp(at.position);
        body().setRotation(at.rotation);
        boss().TransitionToState(boss().StPose);
        keepPosing(boss());
    }

    void addWall(Vec3 center, Vec3 size, int layer = layers::Default) {
        createObject("Wall", center).add<BoxCollider>(size).object().setLayer(layer);
    }
};

TEST_F(StateMachine, PatrolsAtWalkingSpeedAndNeverPicksAStopTwiceRunning) {
    start(0, {{6, 0, 18}, {-6, 0, 18}, {0, 0, 10}});
    // Ends the long pose that start set up, so that he leaves on patrol.
    boss().waitInPose = 0;
    stepSeconds(1);
    EXPECT_NEAR(travel(body(), 1), boss().enemyStats.walkSpeed, 0.05f);
    EXPECT_TRUE(boss().animCtrl->animator->isIn("walk"));

    std::set<int> seen;
    for (int arrival = 0; arrival < 8; ++arrival) {
        // Read while he is still walking. On arrival nextWayPoint already names the following
        // stop, as the inequality below checks, so reading it later would give the wrong place.
        const int heading = boss().nextWayPoint;
        ASSERT_TRUE(stepUntil([&] { return !isPatrolling(); }));
        EXPECT_THAT(body().position(), IsNear(boss().wayPointList[heading]->position(), 1.05f));
        EXPECT_NE(boss().nextWayPoint, heading);
        seen.insert(heading);
        // A wait gains a frame's time per tick, so 0.1 lasts 0.6 s at 60 frames a second.
        EXPECT_NEAR(secondsUntil([&] { return isPatrolling(); }), 0.65f, 0.08f);
    }
    // The set is sorted and free of duplicates, so this says that eight arrivals touched all three
    // stops.
    EXPECT_THAT(seen, ElementsAre(0, 1, 2));
    EXPECT_GT(audio::timesPlayed("BosPaso"), 20);
}

TEST_F(StateMachine, WithOneStopHeStaysThere) {
    start(0, {{4, 0, 18}});
    boss().waitInPose = 0;
    // Enough to walk the 4 m to the stop; the ten seconds after that must show no wandering.
    stepSeconds(6);
    EXPECT_THAT(body().position(), IsNear(Vec3(4, 0, 18), 1.05f));
    EXPECT_LT(travel(body(), 10), 0.05f);
}

TEST_F(StateMachine, SeesWithinHisRangeAndConeAndSensesWithinThreeMetres) {
    start(2);
    // The player stands at the origin, and a heading of 180 points straight at him. The pairs
    // enclose each limit: range between 13 and 13.6 m, half the cone between 59 and 65 degrees,
    // and the sense behind his back between 3 and 3.5 m. An empty rotation turns him away from the
    // player.
    const struct {
        const char* what;
        Placement at;
        bool seen;
    } cases[] = {
        {"just in range", {{0, 0, 13}, kFacingBack}, true},
        {"just out of range", {{0, 0, 13.6f}, kFacingBack}, false},
        {"inside the cone", {{0, 0, 8}, {0, 180 - 59, 0}}, true},
        {"outside the cone", {{0, 0, 8}, {0, 180 - 65, 0}}, false},
        {"close behind him", {{0, 0, 3}, {}}, true},
        {"further behind him", {{0, 0, 3.5f}, {}}, false},
    };
    for (const auto& [what, at, seen] : cases) {
        poseAt(at);
        // One tick is enough. A wait of 0.1 that grows by a sixtieth per tick takes six ticks, and
        // it lasts 0.6 seconds, so ticks are 0.1 seconds apart.
        stepSeconds(0.12f);
        EXPECT_EQ(isChasing(), seen) << what;
        // The director's flag must say the opposite of the sighting on the same tick.
        EXPECT_EQ(stage.director->mePuedoEsconde, !seen) << what;
    }
}

TEST_F(StateMachine, WallsAnotherFloorAndHidingKeepThePlayerUnseen) {
    start(3);
    standAt({-10, 0, 3.5f});
    // He is 2.5 m from the player and facing him, inside even the short sensing distance, so it
    // takes something between them to keep the player unseen.
    poseAt({{-10, 0, 6}, kFacingBack});
    stepSeconds(0.5f);
    EXPECT_FALSE(isChasing());

    // The block is 1.3 m high and the player stands on top of it, 6 m ahead of the boss. Range and
    // heading would allow a sighting; the height has to prevent it.
    addWall({10, 0.65f, 0}, {0.5f, 1.3f, 0.5f});
    standAt({10, 1.3f, 0});
    poseAt({{10, 0, 6}, kFacingBack});
    stepSeconds(0.5f);
    EXPECT_FALSE(isChasing());

    // Hiding is expressed by the player's layer. From (10, 0, 6) the spot (12, 0, 2) is about 4.5
    // m away and 27 degrees off his heading, well within view, and restoring the layer alone gets
    // the player seen.
    player().setLayer(layers::Default);
    standAt({12, 0, 2});
    stepSeconds(0.5f);
    EXPECT_FALSE(isChasing());
    player().setLayer(layers::Player);
    stepSeconds(0.12f);
    EXPECT_TRUE(isChasing());
}

TEST_F(StateMachine, AtTheEasiestDifficultyHeNeverSees) {
    start(0);
    poseAt({{0, 0, 1.5f}, kFacingBack});
    stepSeconds(2);
    EXPECT_FALSE(boss().playerDetected);
}

TEST_F(StateMachine, ChasesAtRunningSpeedInTheGaitOfTheDifficulty) {
    // The speed is runSpeed in both cases; the difficulty changes the animation, walk at 1 and run
    // at 2.
    for (const auto& [difficulty, gait] : {std::pair{1, "walk"}, {2, "run"}}) {
        restartWorld();
        prefs::setInt(prefKeys::Calidad, 1);
        start(difficulty);
        poseAt({{0, 0, 8.5f}, kFacingBack});
        // Lets him notice the player and reach full speed, so that the next second measures an
        // even run.
        stepSeconds(0.6f);
        EXPECT_NEAR(travel(body(), 1), boss().enemyStats.runSpeed, 0.1f);
        EXPECT_TRUE(boss().animCtrl->animator->isIn(gait));
        EXPECT_EQ(music::currentClip(), "Chase");
        EXPECT_EQ(audio::timesPlayed("BossAlert"), 1);
    }
}

TEST_F(StateMachine, ALostPlayerIsSoughtWhereHeWasLastSeen) {
    start(2);
    standAt({-4, 0, 2});
    // From here the player is about 8.9 m away and 27 degrees to one side, so he is noticed.
    poseAt({{-8, 0, -6}, {}});
    ASSERT_TRUE(stepUntil([&] { return isChasing(); }, 1));
    // The player is moved as soon as the chase starts. The boss must still go to (-4, 0, 2), the
    // place where he saw him, and give up there.
    standAt({-10, 0, 7});
    ASSERT_TRUE(stepUntil([&] { return isPatrolling(); }, 5));
    EXPECT_THAT(body().position(), IsNear(Vec3(-4, 0, 2), 1.05f));
    EXPECT_EQ(boss().waitInPose, 2);
    EXPECT_TRUE(stage.director->mePuedoEsconde);
    EXPECT_NE(music::currentClip(), "Chase");
}

TEST_F(StateMachine, NoAttackAcrossALongWayRoundOrThroughACurtain) {
    start(2);
    ChaseAction& chase = sharedAsset<ChaseAction>();
    // Calls the chase action directly for one hunter and one prey. std::exchange returns the
    // attack flag and clears it, so that one case cannot leak into the next.
    const auto attacks = [&](Vec3 hunter, Vec3 prey) {
        standAt(prey);
        poseAt(hunter);
        boss().playerDetected = true;
        boss().detenido = false;
        chase.Act(boss());
        return std::exchange(boss().atacando, false);
    };
    // With the machine switched off, an attack can come only from the direct call of Act.
    boss().aiActive = false;
    // The two are 1.2 m apart in a straight line, closer than the 1.4 m that suffices in the open
    // below, so the refusal must come from the way between them.
    EXPECT_FALSE(attacks({-10, 0, 5.6f}, {-10, 0, 4.4f}));
    addWall({10, 1, 0.6f}, {2, 2, 0.05f}, layers::VisionBlocker);
    // Again within reach at 1.3 m, but the thin wall at z = 0.6 on the vision layer stands between
    // them.
    EXPECT_FALSE(attacks({10, 0, 1.3f}, {10, 0, 0}));
    EXPECT_TRUE(chase.cristalTapa);
    // The open-ground pair sets the reach: refused at 1.6 m and granted at 1.4 m.
    EXPECT_FALSE(attacks({0, 0, 1.6f}, {0, 0, 0}));
    EXPECT_TRUE(attacks({0, 0, 1.4f}, {0, 0, 0}));
}

TEST_F(StateMachine, APlayerWhomNoPathReachesIsNotHunted) {
    start(2);
    // Cuts the paths between the boss at z = 7 and the player at the origin. He faces the player
    // at 7 m, yet must stay on his own side.
    cutPathsAt(4);
    poseAt({{0, 0, 7}, kFacingBack});
    stepSeconds(10);
    EXPECT_GT(body().position().z, 4);
    EXPECT_FALSE(boss().golpeando);
}

TEST_F(StateMachine, OpensADoorInHisWayAndTurnsBackAtASecurityDoor) {
    start(0, {{0, 0, 8}, {8, 0, 18}});
    const auto doorway = addDoor({0, 0, 14});
    boss().waitInPose = 0;
    ASSERT_TRUE(stepUntil([&] { return boss().isOpening; }, 6));
    // The door is at z = 14 and he comes from z = 18, so he halts about half a metre before it.
    EXPECT_NEAR(body().position().z, 14.5f, 0.25f);
    EXPECT_TRUE(doorway.door.isActive);
    EXPECT_NEAR(secondsUntil([&] { return !boss().isOpening; }), 1.2f, kSlack);

    addDoor({4, 0, 14}, {.turnsEnemiesBack = true});
    poseAt({4, 0, 18});
    // The point lies beyond the second door, which makes the way lead through it. One tick later
    // he is patrolling again, still about 4 m short of the door.
    boss().investigate({4, 0, 10});
    stepSeconds(0.11f);
    EXPECT_TRUE(wasLogged(LogLevel::Information, "No abrirFalse"));
    EXPECT_TRUE(isPatrolling());
}

TEST_F(StateMachine, StuckForThreeSecondsHeHeadsForHisSecondStop) {
    start(0);
    boss().TransitionToState(boss().StPatrol);
    stepSeconds(1.5f);
    // Without speed he stays in the patrol state but makes no progress, which is how being stuck
    // is produced here.
    boss().agent->speed = 0;
    EXPECT_NEAR(secondsUntil([&] { return !isPatrolling(); }), 3, kSlack);
    EXPECT_EQ(boss().currentState, boss().StPose);
    EXPECT_THAT(boss().agent->destination(), IsNear(Vec3(-6, 0, 18), 0.1f));
}

TEST_F(StateMachine, APauseResumesWhatItBrokeOffButNeverAnAttack) {
    start(0);
    // A pose is taken up again after the pause, whereas an interrupted attack turns into a patrol.
    for (const auto& [before, after] : {std::pair{boss().StPose, boss().StPose}, {boss().StAttack, boss().StPatrol}}) {
        boss().TransitionToState(before);
        boss().PausaIA();
        EXPECT_EQ(travel(body(), 1), 0);
        EXPECT_EQ(boss().currentState, boss().StEnSuspense);
        boss().ResumeIA();
        EXPECT_EQ(boss().currentState, after);
    }

    // A boss who was switched off before the pause must not be woken by the resume that follows
    // it.
    boss().SetActivationStatus(false);
    boss().PausaIA();
    boss().ResumeIA();
    EXPECT_FALSE(boss().aiActive);
    EXPECT_EQ(boss().currentState, boss().StEnSuspense);
}

TEST_F(StateMachine, EveryTransitionIsTriedAndTheLastStands) {
    start(0);
    State& fork = sharedAsset<State>("fork");
    Decision& yes = sharedAsset<ActiveStateDecision>();
    // All three decisions answer yes. The log proves that the first target was entered, the second
    // then replaces it, and remainState as the third changes nothing, so StActuando stands.
    fork.transitions = {{yes, boss().StInvest, {}}, {yes, boss().StActuando, {}}, {yes, boss().remainState, {}}};
    boss().TransitionToState(fork);
    stepSeconds(0.11f);
    EXPECT_TRUE(wasLogged(LogLevel::Information, "investigando"));
    EXPECT_EQ(boss().currentState, boss().StActuando);

    // An empty target is refused with an error. An empty current state, set by hand below, is
    // repaired on the next tick by going back to initialState.
    boss().TransitionToState({});
    expectError("Intentando cambiar a estado NULL en Boss");
    boss().currentState = {};
    stepSeconds(0.11f);
    expectError("currentState es null en Boss");
    EXPECT_EQ(boss().currentState, boss().initialState);
}

TEST_F(StateMachine, AScanTurnsHimOnTheSpotForItsDuration) {
    start(2);
    State& scan = sharedAsset<State>("scan");
    // While the scan is unfinished the decision answers no and remainState keeps him in it; once
    // it is done he goes to StPose.
    scan.transitions = {{sharedAsset<ScanDecision>(), boss().StPose, boss().remainState}};
    boss().detenido = true;
    boss().TransitionToState(scan);
    EXPECT_NEAR(secondsUntil([&] { return boss().currentState != Ref(scan); }), 6, 0.2f);
    // He began at 180 degrees, so the whole scan turns him by lookRange, read as degrees.
    EXPECT_NEAR(body().angles().y, 180 + boss().enemyStats.lookRange, 0.5f);
}

TEST_F(StateMachine, HeCrouchesThroughALowPassage) {
    start(0, {{0, 0, 8}, {8, 0, 18}});
    NavGeometry geometry;
    // The floor runs from z = 6 to z = 20 with its top at y = 0. The low volume covers z = 13 to z
    // = 15, so coming from z = 18 he should crouch at 15 and rise at 13.
    geometry.addBox({0, -0.5f, 13}, {4, 1, 14});
    geometry.volumes.push_back({.center = {0, 0, 14}, .size = {4, 2, 2}, .area = 6});
    // The level's own paths are switched off so that he has to use the newly baked surface with
    // the low area.
    findObject("Paths")->setActive(false);
    createObject("LowPaths").add<NavSurface>(bakeNavigation(geometry));
    boss().waitInPose = 0;
    const Ref<Animator> animator = boss().animCtrl->animator;
    ASSERT_TRUE(stepUntil([&] { return animator->isIn("crouch walk"); }, 6));
    EXPECT_NEAR(body().position().z, 15, 0.2f);
    ASSERT_TRUE(stepUntil([&] { return animator->isIn("walk"); }, 6));
    EXPECT_NEAR(body().position().z, 13, 0.2f);
}

TEST_F(StateMachine, TheCorridorPutsHimBackAtHisStart) {
    start(0);
    boss().waitInPose = 0;
    // Lets him walk away from his start first, otherwise being put back there would prove nothing.
    stepSeconds(3);
    stage.director->WayPoint1();
    EXPECT_THAT(body().position(), IsNear(Vec3(0, 0, 18), 0.1f));
    EXPECT_EQ(boss().currentState, boss().StPose);
    EXPECT_GT(travel(body(), 3), 1);
}

}  // namespace
}  // namespace vant
