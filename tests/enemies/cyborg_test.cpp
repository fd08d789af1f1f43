/*
 * Sets one robot on the bare floor and checks its patrol, senses, stalking, errands, knock-out and
 * final defeat. It moves only while the player is in its territory, so a test calls enterUnseen,
 * or notices, which does so itself, before it expects any movement. What the robot is doing is
 * read from estado, and how it moves is measured with travel and visits.
 */
#include "scenes/kit/enemies/cyborg.h"

#include "enemies/enemy_test.h"
#include "flow/level/GestorHaldoracion.h"
#include "player/camera/CamController.h"

namespace vant {
namespace {

using Doing = CtrlRobot::State;
using testing::ElementsAre;

/// Its territory is the half of the floor beyond z = 2, and the player starts outside it.
class CyborgTest : public EnemyTest {
protected:
    void start(std::initializer_list<Vec3> places = {{10, 0, 17}, {15, 0, 17}}) {
        playAt(0, [&] {
            auto& base = createObject("Base").add<GestorHaldoracion>();
            robot = addCyborg(stage, base, {12, 0, 14}, points(places), {{-20, -1, 2}, {20, 4, 20}}).robot;
        });
    }

    Object& body() const { return robot->object(); }
    Vec3 hips() const { return body().findDescendant("Hips")->position(); }
    // One metre inside the territory, yet some 30 metres from the robot's patrol, far beyond its
    // sight.
    void enterUnseen() { standAt({-18, 0, 3}); }

    /// Whether it notices a player who stands there, in its own axes.
    bool notices(Vec3 offset) {
        enterUnseen();
        robot->PlayerVisible(false);
        stepSeconds(1.2f);
        robot->agent->warp({5, 0, 17});
        robot->agent->turnSpeed = 0;
        body().setAngles(kFacingBack);
        stage.player.camera->object().setAngles({});
        stage.player.camera->UpdateCameraToCurrentRotation();
        standAt(body().pointToWorld(offset));
        stepSeconds(0.1f);
        return robot->playerDetected;
    }

    Ref<CtrlRobot> robot;
};

TEST_F(CyborgTest, PatrolsOnlyWhileThePlayerIsInItsTerritoryAndNoCutscenePlays) {
    start();
    EXPECT_LT(travel(body(), 8), 0.01f);
    enterUnseen();
    EXPECT_THAT(visits(body(), robot->sitioPatrol, 3), ElementsAre(0, 1, 0));
    ASSERT_TRUE(stepUntil([&] { return robot->estado == Doing::enPose; }, 1));
    EXPECT_LE(secondsUntil([&] { return robot->estado == Doing::enPatrol; }), 3 + kSlack);

    game().ComunCine();
    // A metre away it would notice him at any other time, so only the cutscene can be holding it
    // still.
    standAt(body().position() + kBack);
    EXPECT_LT(travel(body(), 5), 0.01f);
    EXPECT_FALSE(wasLogged(LogLevel::Information, "Movidon1"));
    enterUnseen();
    game().ComunFin("");
    EXPECT_THAT(visits(body(), robot->sitioPatrol, 3), testing::SizeIs(3));
}

TEST_F(CyborgTest, WithOnePointItStaysThere) {
    start({{10, 0, 17}});
    enterUnseen();
    stepSeconds(10);
    EXPECT_THAT(body().position(), IsNear(Vec3(10, 0, 17), 1.05f));
    EXPECT_LT(travel(body(), 10), 0.05f);
}

TEST_F(CyborgTest, SeesTwelveMetresAheadAndSensesThreeAndAHalfBehind) {
    start();
    // Each pair brackets a limit. Ahead it lies between 11.3 and 12.7 metres; to the side, sight
    // ends where the offset turns from ahead to behind; and behind, it senses at 2.97 metres but
    // not at 4.03.
    EXPECT_TRUE(notices({0, 0, 11.3f}));
    EXPECT_FALSE(notices({0, 0, 12.7f}));
    EXPECT_TRUE(notices({8, 0, 1}));
    EXPECT_FALSE(notices({8, 0, -1}));
    EXPECT_TRUE(notices({2.2f, 0, -2}));
    EXPECT_FALSE(notices({3.5f, 0, -2}));
}

TEST_F(CyborgTest, StalksAtAWalkWhileWatchedAndItsCatchCostsADay) {
    start();
    for (int day = 1; day <= 2; ++day) {
        SCOPED_TRACE(day);
        ASSERT_TRUE(notices({0, 0, 7}));
        stepSeconds(1);
        EXPECT_NEAR(travel(body(), 1), 0.8f, 0.05f);
        EXPECT_EQ(music::currentClip(), "Persecucion");
        // Hiding is barred at 3 metres and the catch follows at distanceToAttackFrom. From 7
        // metres the walk to the first takes 5 seconds at 0.8 a second, about two of which are
        // already spent.
        ASSERT_TRUE(stepUntil([&] { return !stage.director->mePuedoEsconde; }, 5));
        EXPECT_NEAR(distanceToPlayer(body()), 3, 0.15f);
        ASSERT_TRUE(stepUntil([&] { return game().enCinematica; }, 5));
        EXPECT_NEAR(distanceToPlayer(body()), robot->distanceToAttackFrom, 0.15f);

        ASSERT_TRUE(stepUntil([&] { return isDying(); }, 10));
        expectPlayerRecovers();
        EXPECT_EQ(game().jugadas, day + 1);
        EXPECT_NE(music::currentClip(), "Persecucion");
        EXPECT_THAT(body().position(), IsNear(robot->sitioPatrol.front()->position(), 6));
    }
}

TEST_F(CyborgTest, GoesToLookWhereItIsSentAndThenWalksOn) {
    start();
    enterUnseen();
    stepSeconds(5);
    const Vec3 place{15, 0, 10};
    robot->PuntoInvestigo(createObject("Noise", place));
    EXPECT_EQ(robot->estado, Doing::enInvestigar);
    ASSERT_TRUE(stepUntil([&] { return robot->estado != Doing::enInvestigar; }, 20));
    EXPECT_THAT(body().position(), IsNear(place, 1.05f));
    EXPECT_THAT(visits(body(), robot->sitioPatrol, 2), testing::SizeIs(2));
}

TEST_F(CyborgTest, ADollFellsItForTwentyThreeSecondsFromTheLastHitAndItSeesAgainAfterwards) {
    start();
    ASSERT_TRUE(notices({0, 0, 9}));
    throwDollAt(body());
    EXPECT_NE(music::currentClip(), "Persecucion");
    enterUnseen();
    stepSeconds(10);
    EXPECT_LT(hips().y, 0.4f);
    // The second doll starts the knock-out again, although 10 seconds have passed, whereas
    // KODinamita on a robot that is down is ignored.
    throwDollAt(body());
    robot->KODinamita();
    EXPECT_FALSE(wasLogged(LogLevel::Information, "DeadDinamita"));

    // Slightly under 23, because throwDollAt goes on stepping for a moment after the doll has
    // struck.
    EXPECT_NEAR(secondsUntil([&] { return !robot->resbalando; }), 22.9f, 0.15f);
    EXPECT_LT(travel(body(), 1.9f), 0.01f);
    EXPECT_GT(hips().y, 0.7f);
    EXPECT_TRUE(stepUntil([&] { return robot->estado == Doing::enPatrol; }, 4));
    EXPECT_TRUE(notices({0, 0, 9}));
}

TEST_F(CyborgTest, TheWeaponDefeatsItForGoodEvenWhereItLies) {
    for (const bool knockedDown : {false, true}) {
        SCOPED_TRACE(knockedDown);
        restartWorld();
        // Cleared in both rounds, so that the 1 read below can come only from this round's shot.
        prefs::setInt(prefKeys::weaponOk, 0);
        start();
        enterUnseen();
        if (knockedDown) robot->KODinamita();
        stepSeconds(3);
        shootAt(hips() + kUp * 0.15f);
        EXPECT_EQ(prefs::getInt(prefKeys::weaponOk), 1);

        stepSeconds(4);
        throwDollAt(body());
        robot->AnulaRuta();
        robot->EmpiezaMoverte();
        // 45 seconds outlast the knock-out by a doll, so a robot that was merely stunned would
        // have risen and moved.
        EXPECT_LT(travel(body(), 45), 0.01f);
        EXPECT_EQ(robot->estado, Doing::enReset);
        EXPECT_LT(hips().y, 0.4f);
    }
}

}  // namespace
}  // namespace vant
