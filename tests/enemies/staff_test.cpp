// The lord's round, the secretary, the small enemy, the vacuums and the workers.

#include "enemies/enemy_test.h"
#include "enemies/extras/GestorSustos.h"
#include "enemies/extras/SpeedVisible.h"
#include "player/movement/ControlPlayer.h"
#include "scenes/kit/enemies/lord.h"
#include "scenes/kit/enemies/secretary.h"
#include "scenes/kit/enemies/small_enemies.h"
#include "scenes/kit/enemies/workers.h"

namespace vant {
namespace {

using testing::ElementsAre;

// Holds whichever enemy a test has placed. mind is assigned inside the callback given to playAt,
// so body() and animator() may be used only after that callback has run.
class Staff : public EnemyTest {
protected:
    // The round comes as a function so that its way points are created inside the callback, while
    // the level is being furnished, and not when the arguments are evaluated.
    JumpSecre& startSecretary(int difficulty, const Placement& seat, const std::function<Refs<Object>()>& round) {
        playAt(difficulty, [&] { mind = addSecretary(stage, seat, round()).hunter.mind; });
        return *body().get<JumpSecre>();
    }
    JumpSecre& startSecretary(int difficulty) {
        return startSecretary(difficulty, {{0, 0, 4}, kFacingBack}, [] { return wayPoints({{0, 0, -9}, {9, 0, 9}}); });
    }

    Object& body() const { return mind->object(); }
    Animator& animator() const { return *body().get<Animator>(); }

    Ref<StateController> mind;
};

TEST_F(Staff, TheLordWalksHisStopsInOrderAndBusiesHimselfAtAnEvent) {
    Refs<Object> round;
    playAt(0, [&] {
        round = wayPoints({{4, 0, 12}, {10, 0, 12}});
        round.emplace_back(addWayPoint({{7, 0, 16}, {0, 90, 0}}, 0.5f, GestorIA::kPanelEvent));
        mind = addLord(stage, round).hunter.mind;
    });
    EXPECT_FALSE(body().isActive());
    stage.director->ActivaLord();
    // Six arrivals are two full rounds of three stops. The last arrival is at index 2, the stop
    // that carries the panel event, so the checks below begin with him standing there.
    EXPECT_THAT(visits(body(), round, 6), ElementsAre(0, 1, 2, 0, 1, 2));

    stepSeconds(1.5f);
    EXPECT_TRUE(stage.director->evPanel);
    EXPECT_TRUE(animator().isIn("work"));
    EXPECT_THAT(body().position(), IsNear(round[2]->position(), 0.1f));
    // The stop was placed with a turn of 90 degrees about y, which makes its forward kRight. He
    // has to take over the stop's heading as well as its position.
    EXPECT_THAT(body().forward(), IsNear(kRight, 0.01f));
    standAt({7, 0, 11});
    stage.director->FotoLord();
    EXPECT_TRUE(showsHint("photo3ok"));

    // With the player marked as detected, a second event must clear the panel flag without raising
    // the boxes flag.
    mind->playerDetected = true;
    stage.director->CheckSpecial(GestorIA::kBoxesEvent);
    EXPECT_FALSE(stage.director->evPanel || stage.director->evCajas);
}

TEST_F(Staff, TheSecretaryTypesUntilSheIsSentToThePrinter) {
    startSecretary(0);
    stepSeconds(3);
    EXPECT_TRUE(animator().isIn("type"));

    stage.director->impresora = createObject("Printer", {8, 0, 4});
    stage.director->ActivaSecre();
    // The printer stands at x = 8, so passing x = 6 shows that she is on her way there before the
    // printing starts.
    ASSERT_TRUE(stepUntil([&] { return body().position().x > 6; }, 8));
    stage.director->SecreImprime();
    // The two calls of travel follow one another in game time: two seconds of standing still, then
    // fourteen in which she has to set off again.
    EXPECT_EQ(travel(body(), 2), 0);
    EXPECT_TRUE(animator().isIn("idle"));
    EXPECT_GT(travel(body(), 14), 2);
    EXPECT_TRUE(animator().isIn("walk"));
}

TEST_F(Staff, HerSprayParalysesOnceInFifteenSecondsAndCostsNoDay) {
    const JumpSecre& secretary = startSecretary(2);
    const ControlPlayer& movement = *stage.player.movement;
    mind->FinPoseMuevete();
    ASSERT_TRUE(stepUntil([&] { return movement.conSpray; }, 3));
    // Taken at the first paralysis, so the interval below runs from the start of one spray to the
    // start of the next.
    const float sprayed = gameTime();
    stepSeconds(1);
    EXPECT_TRUE(secretary.Spray->isActive());
    ASSERT_TRUE(stepUntil([&] { return !mind->golpeando; }, 1.5f));
    EXPECT_FALSE(secretary.Spray->isActive());

    // The first paralysis has to end before the second is awaited, or the next wait would be met
    // at once by the spray that is still working.
    ASSERT_TRUE(stepUntil([&] { return !movement.conSpray; }, 6));
    ASSERT_TRUE(stepUntil([&] { return movement.conSpray; }, 15));
    // The tolerance equals the margin, so the accepted gap runs from 15 to 17.6 seconds and a
    // second spray before 15 seconds fails.
    EXPECT_NEAR(gameTime() - sprayed, 15 + 1.3f, 1.3f);
    EXPECT_GT(audio::timesPlayed("Spray"), 2);
    EXPECT_EQ(game().jugadas, 1);
}

TEST_F(Staff, AShotStunsHerForTenSecondsEvenInMidAttack) {
    startSecretary(2);
    mind->FinPoseMuevete();
    ASSERT_TRUE(stepUntil([&] { return mind->golpeando; }, 3));
    shootAt(body().position() + kUp);
    EXPECT_TRUE(animator().isIn("stunned"));
    standAt({-15, 0, -15});
    // Accepts 9.7 to 10 seconds, counted from after the shot and the move of the player.
    EXPECT_NEAR(secondsUntil([&] { return mind->currentState == mind->StPatrol; }), 9.85f, 0.15f);
    EXPECT_GT(travel(body(), 2), 1);
}

TEST_F(Staff, HerKissLastsSixSecondsAndCountsOnlyOnScreen) {
    // The factor mirrors the scene about the player at the origin: with 1 she kisses at z = 8 in
    // front of him, with -1 at z = -8 behind his back.
    for (const float side : {1.0f, -1.0f}) {
        restartWorld();
        const JumpSecre& secretary = startSecretary(0, {0, 0, 4 * side}, [&] {
            Object& stop = addWayPoint({0, 0, 8 * side}, 0.1f, GestorIA::kKissEvent);
            addSweetheart(stage, stop);
            return Refs<Object>{stop, addWayPoint({12, 0, 8})};
        });
        mind->FinPoseMuevete();
        ASSERT_TRUE(
            stepUntil([&] { return wasLogged(LogLevel::Information, "Dale Beso") && animator().isIn("kiss"); }, 6));
        stepSeconds(1);
        EXPECT_EQ(secretary.besando, side > 0);
        EXPECT_TRUE(stage.director->mTriger->isIn("kiss"));
        EXPECT_THAT(body().position(), IsNear(stage.director->mTriger->object().position(), 0.7f));
        // One second of the kiss has already been stepped, so 4.9 more gives about 5.9 of the six
        // seconds.
        EXPECT_NEAR(secondsUntil([&] { return mind->currentState == mind->StPatrol; }), 4.9f, 0.15f);
        EXPECT_FALSE(secretary.besando);
    }
}

TEST_F(Staff, TheSmallEnemyScurriesPastThePlayerAndChattersAfterTwentyFiveSeconds) {
    Refs<Object> round;
    playAt(3, [&] {
        round = wayPoints({{-4, 0, 1}, {4, 0, 1}});
        mind = addSmallEnemy(stage, {0, 0, 4}, round).mind;
    });
    EXPECT_THAT(visits(body(), round, 3), ElementsAre(0, 1, 0));
    ASSERT_TRUE(stepUntil([] { return audio::isPlaying("SmallChatter"); }));
    // Measured on the game clock from the start of play, not from the last visit, so the three
    // visits above have to fit into the 25 seconds.
    EXPECT_NEAR(gameTime(), 25, 0.2f);
    // His lane at z = 1 passes a metre from the player, who must neither lose control nor count as
    // seen.
    EXPECT_TRUE(hasControl() && stage.director->mePuedoEsconde);
}

TEST_F(Staff, AVacuumRunsPausesThreeSecondsAfterABumpAndParks) {
    const Vec3 dock{4, 0, 4};
    Refs<Object> round;
    playAt(0, [&] {
        round = wayPoints({{10, 0, 4}, {10, 0, 14}});
        mind = addVacuumEnemy(stage, dock, round, 2);
    });
    EXPECT_LT(travel(body(), 2), 0.01f);
    stage.director->ViveRoomba();
    EXPECT_THAT(visits(body(), round, 3), ElementsAre(0, 1, 0));
    // Gives it time to turn from stop 0 towards stop 1, so that the next second is a straight run
    // along z at the speed of 2 passed to addVacuumEnemy.
    stepSeconds(1.5f);
    EXPECT_NEAR(travel(body(), 1), 2, 0.05f);
    EXPECT_THAT(body().forward(), IsNear(kForward, 0.05f));
    EXPECT_TRUE(audio::isPlaying("VacuumPatrol"));

    stage.director->Roomba.front()->Choque();
    // The pause lasts 3 seconds: nothing moves for 2.9, and the following second still holds about
    // 0.9 of driving, some 1.8 m at speed 2. The tag is off during the pause and back after it.
    EXPECT_EQ(travel(body(), 2.9f), 0);
    EXPECT_EQ(body().tag, tags::Untagged);
    EXPECT_GT(travel(body(), 1), 1);
    EXPECT_EQ(body().tag, tags::Robot);

    stage.director->FinRombas();
    stepSeconds(2);
    // The lane at x = 10 is 6 m from the dock, while two seconds at patrol speed would cover 4 m,
    // so parking cannot be an ordinary drive home.
    EXPECT_THAT(body().position(), IsNear(dock, 0.1f));
    EXPECT_FALSE(audio::isPlaying("VacuumPatrol"));
}

TEST_F(Staff, AWorkerDriftsBetweenHisPosesUntilHeIsWoken) {
    Figure worker;
    playAt(0, [&] { worker = addOfficeWorker(0, {0, 0, 4}); });
    std::set<int> poses;
    // The comma expression records the current pose on every check and then tests the size of the
    // set, so the wait ends once four different values have turned up.
    EXPECT_TRUE(
        stepUntil([&] { return poses.insert(worker.animator->integer("idleAnimID")), poses.size() == 4; }, 200));

    shootAt({0, 1, 4});
    EXPECT_TRUE(worker.animator->isIn("sit stunned"));
    worker.animator->setTrigger("enPie");
    stepSeconds(3);
    EXPECT_FALSE(worker.trance->isActive());
    EXPECT_GT(worker.eyes->position().y, 1.45f);
}

TEST_F(Staff, AnEnemyHurriesOnlyWhileFarAwayAndOffScreen) {
    playAt(0, [&] {
        mind = addOfficeBoss(stage, {0, 0, -15}, wayPoints({{0, 0, -15}})).hunter.mind;
        keepPosing(*mind);
        auto& hurry = body().add<SpeedVisible>();
        hurry.player = player();
        hurry.navMeshAgent = mind->agent;
        hurry.mState = mind;
    });
    // The player looks along +z from the origin. At -15 and -11 the boss is far and behind him, so
    // he hurries; at -9 he is behind but too near, and at 15 far but in view. The limit lies
    // between 9 and 11 m.
    for (const auto& [z, speed] : {std::pair{-15.0f, 35.0f}, {-9.0f, 3.5f}, {-11.0f, 35.0f}, {15.0f, 3.5f}}) {
        mind->agent->warp({0, 0, z});
        stepSeconds(1.1f);
        EXPECT_EQ(mind->agent->speed, speed) << z;
    }
}

TEST_F(Staff, AScareShowsForFourSeconds) {
    Object& scare = createObject("Scare");
    // Hidden first, so that Activa has to show it: if it stayed hidden, the wait below would end
    // at once instead of after four seconds.
    scare.setActive(false);
    createObject("Scares").add<GestorSustos>().Activa(scare);
    EXPECT_NEAR(secondsUntil([&] { return !scare.isActive(); }), 4, kSlack);
}

}  // namespace
}  // namespace vant
