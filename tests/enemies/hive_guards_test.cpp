/*
 * Sets a guard and two spiders, run by one manager, on the stage and checks what they notice, what
 * disables them and when their passes appear. start furnishes all of it and keeps the guard, the
 * manager and both passes for the tests. Cubes reach the guard through throwAt, while the spiders
 * are sent along their routes by calls to the manager. Being sent back by either is checked with
 * expectPlayerRecovers and, unlike a boss's catch, leaves jugadas at 1.
 */
#include "enemies/enemy_test.h"
#include "enemies/spiders/Mech.h"
#include "scenes/kit/enemies/guards.h"
#include "scenes/kit/enemies/spiders.h"
#include "scenes/kit/items/items.h"
#include "scenes/kit/items/usables.h"

namespace vant {
namespace {

using Doing = NavMeshAgentController::AgentState;
using testing::ElementsAre;

/// A guard at (10, 0, 10), facing +Z, and two spiders in the far half of the floor whose second routes meet.
class HiveGuards : public EnemyTest {
protected:
    static constexpr Vec3 kPost{10, 0, 10};

    void start(bool walksBeat = false) {
        playAt(1, [&] {
            guardPass = createObject("GuardPass");
            spiderPass = createObject("SpiderPass");
            // Without a beat the end is null, and the guard keeps to his post until something
            // draws him away.
            const Ref<Object> beatEnd = walksBeat ? Ref(createObject("Beat", {18, 0, 10})) : nullptr;
            guard = addAgentGuard(stage, {.post = kPost, .beatEnd = beatEnd, .pass = guardPass});
            manager =
                addGuardManager(stage, {.guard = guard,
                                        .firstRoutes = {points({{-8, 0, -10}, {-4, 0, -10}, {-6, 0, -14}}),
                                                        points({{-4, 0, -10}, {4, 0, -10}})},
                                        .secondRoutes = {points({{16, 0, -16}}), points({{4, 0, -10}, {-4, 0, -10}})},
                                        .secondPass = spiderPass});
            manager->arac1->PANEL = addUsable({0, 1, 3}, Vec3(0.3f)).object();
        });
    }

    Object& spider() const { return manager->arac1->object(); }

    // Speed is the one thing that varies between throws. Even at 9 the cube covers its 2 metres in
    // about 0.22 seconds, within the time stepped here.
    void throwCubeAtGuard(float speed) {
        Object& cube = addGuardCube(*manager, {0, 0, 18}).object();
        stepFrames();
        throwAt(cube, guard->object(), speed);
        stepSeconds(0.3f);
    }

    Ref<NavMeshAgentController> guard;
    Ref<GestorGuardias> manager;
    Ref<Object> guardPass, spiderPass;
};

TEST_F(HiveGuards, TheGuardSeesFiveMetresWithinSixtyDegreesAndSendsThePlayerBack) {
    start();
    // Each offset breaks one limit only: too far at 5.5 metres, too wide at 64 degrees, or behind
    // his back. The place tried afterwards, 5 metres off at 56 degrees, lies just inside both.
    for (const Vec3& offset : {Vec3(0, 0, 5.5f), euler(0, 64, 0) * Vec3(0, 0, 3), Vec3(0, 0, -1)}) {
        standAt(kPost + offset);
        stepSeconds(1.1f);
        EXPECT_EQ(guard->currentState, Doing::Pose) << offset.z;
    }
    standAt(kPost + euler(0, 56, 0) * Vec3(0, 0, 5));
    ASSERT_TRUE(stepUntil([&] { return guard->currentState == Doing::Alarm; }, 1.1f));
    EXPECT_TRUE(showsHint("Kestrel/Guardia1"));
    EXPECT_FALSE(hasControl());
    expectPlayerRecovers();
    EXPECT_EQ(game().jugadas, 1);
    EXPECT_TRUE(stepUntil([&] { return guard->currentState == Doing::Pose; }, 5));
}

TEST_F(HiveGuards, ACubeOnTheSpotDrawsTheGuardToTheCube) {
    start();
    addComputerSpot({4, 0, 14}, Vec2(3));
    Object& cube = addGuardCube(*manager, {0, 0, 18}).object();
    stepFrames();
    // With no speed the cube simply drops from 2 metres to the right of the aim, at x 5 and z 15.
    // That is on the spot but a metre off its centre each way, so that walking to the cube can be
    // told from walking to the spot.
    throwAt(cube, createObject("Aim", {3, 0, 15}), 0);
    ASSERT_TRUE(stepUntil([&] { return guard->currentState == Doing::Patrol; }, 2));
    ASSERT_TRUE(stepUntil([&] { return guard->currentState == Doing::Pose; }, 8));
    EXPECT_THAT(guard->object().position(), IsNear(cube.position(), 1.25f));
}

TEST_F(HiveGuards, ASlowCubeAlarmsHimForFiveSecondsAndAFastOneFellsHimForGood) {
    start();
    throwCubeAtGuard(9);
    EXPECT_EQ(guard->currentState, Doing::Alarm);
    // A little less than 5, because throwCubeAtGuard has already stepped on for a moment since the
    // hit.
    EXPECT_NEAR(secondsUntil([&] { return guard->currentState == Doing::Pose; }), 4.85f, kSlack);
    EXPECT_FALSE(guardPass->isActive());

    // 9 and 11 bracket the speed from which a cube fells him, and only the faster one brings out
    // the pass, where he fell.
    throwCubeAtGuard(11);
    EXPECT_TRUE(guardPass->isActive());
    EXPECT_THAT(guardPass->position(), IsNear(kPost, 0.5f));
    // A call to investigate and a player 2 metres before his eyes would each rouse a living guard.
    manager->InvestigaPunto(player());
    standAt(kPost + kForward * 2.0f);
    EXPECT_EQ(travel(guard->object(), 5), 0);
    EXPECT_EQ(guard->currentState, Doing::Dead);
    EXPECT_TRUE(guard->animator->isIn("dead20"));
}

TEST_F(HiveGuards, WithNothingToLookAtHeWalksHisBeatEndToEnd) {
    start(true);
    const Refs<Object> ends{guard->patrolPointA, guard->patrolPointB};
    // Indices into ends: he starts at the first point, so the second is the first that he walks
    // to.
    for (const int end : {1, 0, 1}) {
        ASSERT_TRUE(stepUntil([&] { return guard->currentState == Doing::Patrol; }, 12.1f));
        ASSERT_TRUE(stepUntil([&] { return guard->currentState == Doing::Pose; }, 6));
        EXPECT_THAT(guard->object().position(), IsNear(ends[end]->position(), 1.25f));
    }
}

TEST_F(HiveGuards, ASpiderWalksItsLoopWithStopsOfTwoSecondsAndNeverLiftsNeighbouringLegs) {
    start();
    // Neither 0 nor 3 may take the spider off its first route, whereas 1 is what sends it to the
    // meeting in a later test.
    manager->Spider1(0);
    manager->Spider1(3);
    EXPECT_THAT(visits(spider(), manager->ruta1, 5), ElementsAre(0, 1, 2, 0, 1));
    ASSERT_TRUE(stepUntil([&] { return manager->arac1->waiting; }));
    EXPECT_NEAR(secondsUntil([&] { return !manager->arac1->waiting; }), 2, kSlack);

    const std::vector<Mech::LegData>& legs = spider().get<Mech>()->legs;
    for (int frame = 0; frame < 150; ++frame) {
        stepFrames();
        for (size_t i = 0; i < legs.size(); ++i) {
            // The index wraps round, so the last leg counts as a neighbour of the first.
            ASSERT_FALSE(legs[i].Leg->IsMoving() && legs[(i + 1) % legs.size()].Leg->IsMoving());
            ASSERT_THAT(legs[i].Leg->Position(), IsNear(spider().position(), 1.3f));
        }
    }
}

TEST_F(HiveGuards, AFootWithNoGroundBelowStaysWhereItIs) {
    start();
    RandomNavMeshMovement& lifted = *manager->arac2;
    const LegTarget& foot = *lifted.object().get<Mech>()->legs.front().Leg;
    const Vec3 planted = foot.Position();
    // With the agent off, the spider can be set down away from the floor, where its feet find
    // nothing to step on.
    lifted.agent->enabled = false;
    lifted.object().setPosition({50, 0, 50});
    stepSeconds(1);
    EXPECT_EQ(foot.Position(), planted);
}

TEST_F(HiveGuards, ASpiderWatchesWithinFiveMetresAndItsShockSendsThePlayerBack) {
    start();
    const Vec3 lair = manager->arac2->object().position();
    // A reference to the live weight, so that each read after a step sees the current value.
    const float& gaze = manager->arac2->lookAtConstraint->weight;
    // 5.6 and 5.0 metres bracket the distance at which it starts to watch.
    standAt(lair + kLeft * 5.6f);
    stepSeconds(1);
    EXPECT_EQ(gaze, 0);
    standAt(lair + kLeft * 5.0f);
    stepSeconds(0.5f);
    EXPECT_EQ(gaze, 1);
    standAt({});
    EXPECT_NEAR(secondsUntil([&] { return gaze == 0; }), 2.5f, kSlack);

    standAt(lair + kLeft * 0.6f);
    EXPECT_TRUE(showsHint("Kestrel/shocknoti"));
    EXPECT_FALSE(hasControl());
    // The player's layer is given back only after 3 seconds, and the recovery is checked after
    // that.
    EXPECT_NEAR(secondsUntil([&] { return player().layer() == layers::Player; }), 3, kSlack);
    stepSeconds(1.5f);
    expectPlayerRecovers();
    EXPECT_EQ(audio::timesPlayed("shock"), 1);
    EXPECT_EQ(game().jugadas, 1);
}

TEST_F(HiveGuards, SpidersThatMeetShortCircuitForGoodAndFreeThePass) {
    start();
    EXPECT_FALSE(spiderPass->isActive());
    manager->Spider1(1);
    manager->Spider2(1);
    ASSERT_TRUE(stepUntil([&] { return spiderPass->isActive(); }, 15));
    EXPECT_TRUE(showsHint("Kestrel/pase2success"));
    EXPECT_FALSE(manager->arac1->PANEL->get<BoxCollider>()->enabled);
    EXPECT_FALSE(manager->arac1->esfera2->isActive());

    // Touching a spider would normally shock him. Now he keeps control, and the shock is not heard
    // a second time.
    standAt(spider().position());
    EXPECT_EQ(travel(manager->arac2->object(), 6), 0);
    EXPECT_TRUE(hasControl());
    EXPECT_EQ(audio::timesPlayed("shock"), 1);
}

TEST_F(HiveGuards, WithTheRewardThereAreNoSpidersAndThePassLiesThere) {
    // Has to be set before start, which is where the spiders and their pass are put in place.
    prefs::setInt(prefKeys::dailyReward(6), 1);
    start();
    EXPECT_FALSE(spider().isActive() || manager->arac2->object().isActive());
    EXPECT_TRUE(spiderPass->isActive());
}

}  // namespace
}  // namespace vant
