/*
 * Tries two figures: a seated guard who can be lured to a computer and halts the player he spots,
 * and a patroller who wanders without noticing anyone. Each fixture furnishes its stage in start
 * and keeps the figure's component, from which the checks read state, animation and position. The
 * guard is driven by the lure, the player's place and a shot; the patroller by a doll, cutscenes
 * and direct calls.
 */
#include "scenes/kit/enemies/guards.h"

#include "enemies/enemy_test.h"
#include "player/movement/ControlPlayer.h"
#include "scenes/kit/items/usables.h"

namespace vant {
namespace {

using testing::ElementsAre;

/// His chair is a hole in the paths, as in a furnished room.
class SecurityGuard : public EnemyTest {
protected:
    static constexpr Vec3 kSeat{4, 0, 10};
    static constexpr Vec3 kComputer{14, 0, 10};

    void start(int difficulty) {
        playAt(difficulty, [&] {
            createObject("Chair", kSeat).add<NavObstacle>(Vec3(0.5f));
            lure = addUsable({-4, 1, 0}, Vec3(0.3f));
            auto& guarded = addUsable({4, 1, 11}, Vec3(0.3f));
            guard = addSecurityGuard(stage, {.seat = kSeat,
                                             .repairSpot = {kComputer, {0, 90, 0}},
                                             .lure = lure,
                                             .guarded = guarded,
                                             .obstacle = createObject("Obstacle")});
        });
    }

    Object& body() const { return guard->object(); }
    bool isIn(std::string_view state) const { return guard->animator->isIn(state); }
    bool isHypnotised() const { return stage.player.movement->hipnotizado; }

    Ref<SalJefe> guard;
    Ref<TarnInteraccionActivar> lure;
};

TEST_F(SecurityGuard, IsLuredOffToRepairForFiveSecondsAndSitsDownAgain) {
    start(0);
    standAt({9, 0, 12});
    // The second trip shows that the first leaves nothing behind, neither in his seat nor in the
    // lure.
    for (int trip = 0; trip < 2; ++trip) {
        SCOPED_TRACE(trip);
        EXPECT_TRUE(isIn("type"));
        EXPECT_THAT(body().position(), IsNear(kSeat, 0.02f));
        lure->activate();
        EXPECT_FALSE(guard->activaTorre->enabled);
        stepSeconds(1);
        EXPECT_NEAR(travel(body(), 1), 2.6f, 0.1f);
        // The computer is 10 metres away, or about 4 seconds at 2.6 a second. Two are already
        // spent, so the limit leaves room.
        ASSERT_TRUE(stepUntil([&] { return isIn("work"); }, 5));
        stepSeconds(1);
        EXPECT_THAT(body().position(), IsNear(kComputer, 0.1f));
        // The second stepped above belongs to the repair, so about 4 should remain.
        EXPECT_NEAR(1 + secondsUntil([&] { return isIn("walk"); }), 5, kSlack);
        ASSERT_TRUE(stepUntil([&] { return isIn("type"); }, 6));
        stepSeconds(2);
        EXPECT_TRUE(guard->activaTorre->enabled);
    }
    EXPECT_FALSE(isHypnotised());
}

TEST_F(SecurityGuard, SpotsOnlyAPlayerAheadAndInTheOpenAndThenStaysPut) {
    start(1);
    standAt({4, 0, 13});
    stepSeconds(2);
    // He will leave towards +X, which puts this spot a metre behind his back: close, but out of
    // his sight.
    standAt({3, 0, 10});
    lure->activate();
    stepSeconds(1);
    // Stands at x 16, between the computer at 14 and the player at 18. Its layer makes it count as
    // a door, and it alone hides the player once he is ahead of the guard.
    Object& door = createObject("Door", {16, 1, 10}).add<BoxCollider>(Vec3(0.1f, 2, 3)).object();
    door.setLayer(layers::Puertas);
    standAt({18, 0, 10});
    stepSeconds(0.5f);
    EXPECT_FALSE(isHypnotised());

    // Nothing else changes, so being spotted within 0.15 seconds shows that the door was what hid
    // him.
    door.setActive(false);
    stepSeconds(0.15f);
    EXPECT_TRUE(isHypnotised());
    EXPECT_TRUE(isIn("attack"));
    // Once he has attacked, a call to security must not send him off again, nor make him shout
    // twice.
    stage.director->ActivaSeguridad();
    EXPECT_EQ(travel(body(), 20), 0);
    EXPECT_EQ(audio::timesPlayed("GuardShout"), 1);
}

TEST_F(SecurityGuard, TheWeaponDisablesHimAndOpensTheWay) {
    start(2);
    shootAt(kSeat + kUp);
    EXPECT_FALSE(guard->BlockPaso->isActive());
    EXPECT_EQ(body().layer(), layers::VisionBlocker);
    // The lure would set a healthy guard walking within the second, so no movement at all in 6
    // seconds means that he is out for good.
    lure->activate();
    EXPECT_EQ(travel(body(), 6), 0);
    EXPECT_TRUE(isIn("die"));
}

class Patroller : public EnemyTest {
protected:
    void start(std::initializer_list<Vec3> places = {{-3, 0, 1.5f}, {3, 0, 1.5f}}) {
        playAt(3, [&] { patroller = addPatroller({0, 0, 4}, points(places)); });
    }
    // Waits for a pose before the patrol, so that it catches a fresh departure and not the end of
    // a walk. The last second brings him up to his pace.
    void walkOff() {
        ASSERT_TRUE(stepUntil([&] { return patroller->estado == PatrolVarn::State::enPose; }));
        ASSERT_TRUE(stepUntil([&] { return patroller->estado == PatrolVarn::State::enPatrol; }));
        stepSeconds(1);
    }

    Object& body() const { return patroller->object(); }
    float headHeight() const { return body().findDescendant("Head")->position().y; }

    Ref<PatrolVarn> patroller;
};

TEST_F(Patroller, WandersBlindAndStandsStillDuringACutscene) {
    start();
    walkOff();
    // 0.8 metres in 2 seconds, a walk of 0.4 a second.
    EXPECT_NEAR(travel(body(), 2), 0.8f, 0.03f);
    game().ComunCine();
    // Leaves him a moment to halt, because the next check allows no movement whatever.
    stepSeconds(0.2f);
    EXPECT_EQ(travel(body(), 3), 0);
    EXPECT_TRUE(patroller->animator->isIn("idle"));
    game().ComunFin("");
    stepSeconds(0.5f);
    EXPECT_TRUE(patroller->animator->isIn("walk"));

    ASSERT_TRUE(stepUntil([&] { return patroller->esperando; }));
    // The centre and tolerance stand for a range: a wait of 1 to 4 seconds passes, give or take
    // the slack.
    EXPECT_NEAR(secondsUntil([&] { return !patroller->esperando; }), 2.5f, 1.5f + kSlack);
    EXPECT_EQ(visits(body(), patroller->sitioPatrol, 3).size(), 3u);
    EXPECT_TRUE(hasControl());
}

TEST_F(Patroller, WithOnePointHeStaysThere) {
    start({{2, 0, 4}});
    stepSeconds(5);
    EXPECT_THAT(body().position(), IsNear(Vec3(2, 0, 4), 1.05f));
    EXPECT_LT(travel(body(), 15), 0.05f);
}

TEST_F(Patroller, ADollFellsHimForThirtyFiveSecondsAfterWhichHeOnlyStands) {
    start();
    walkOff();
    throwDollAt(body());
    stepSeconds(3);
    EXPECT_LT(headHeight(), 0.5f);
    // The capsule is enabled again when he gets up. The 3 seconds already stepped are added, and
    // the total falls just short of 35 because throwDollAt steps on after the hit.
    EXPECT_NEAR(3 + secondsUntil([&] { return bool(patroller->miCapsula->enabled); }), 34.9f, 0.15f);
    stepSeconds(2);
    EXPECT_GT(headHeight(), 1.2f);
    EXPECT_LT(travel(body(), 15), 0.01f);
}

TEST_F(Patroller, CancelledInTheMiddleOfAWaitHeStaysDown) {
    start();
    walkOff();
    ASSERT_TRUE(stepUntil([&] { return patroller->esperando; }));
    patroller->AnulaRuta();
    // 45 seconds outlast both the wait that was cut off and the 35 of a doll's knock-out, so
    // either one resuming would show.
    EXPECT_EQ(travel(body(), 45), 0);
    EXPECT_FALSE(patroller->animator->enabled);
}

TEST_F(Patroller, LaughsAtAGameOverAndLeavesByTheEndCube) {
    start();
    patroller->NuevoGameOver();
    EXPECT_EQ(travel(body(), 8), 0);
    EXPECT_THAT(body().forward(), IsNear(kRight, 0.01f));
    EXPECT_TRUE(patroller->animator->isIn("laugh") && patroller->mSource->isPlaying());

    // The zone is laid over the spot where he stands, so he is inside it without having to walk.
    addZone(body().position(), Vec3(1), tags::CubeFinal);
    stepSeconds(0.1f);
    EXPECT_FALSE(body().isActive());
}

}  // namespace
}  // namespace vant
