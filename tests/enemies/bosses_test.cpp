/*
 * Plays the office, lord, Christmas and dark bosses on a stage and checks their catches,
 * knock-outs, resets, shield and hearing. Starting a boss fills mind while the stage is furnished,
 * and body, animator and isLying all go through mind, so nothing else may be called before it.
 * Four tests share expectCatches and differ in the time to death that they pass. Where a duration
 * is measured after some seconds have already been stepped, those seconds are added back to the
 * result.
 */
#include "enemies/bosses/ChangeSkin.h"
#include "enemies/enemy_test.h"
#include "platform/renderer.h"
#include "player/camera/CamController.h"
#include "scenes/kit/enemies/christmas_boss.h"
#include "scenes/kit/enemies/dark_boss.h"
#include "scenes/kit/enemies/lord.h"
#include "scenes/kit/items/items.h"

namespace vant {
namespace {

const Placement kLair{{14, 0, 16}, {0, 90, 0}};

/// Each boss keeps to a corner from which he cannot see the player's start.
class Bosses : public EnemyTest {
protected:
    // The lair is itself the first way point, so a round brings the boss home. The lord, who is
    // given no lair, is still expected back there after a catch.
    static Refs<Object> round() { return wayPoints({kLair.position, {18, 0, 18}, {18, 0, 12}}); }

    void startOfficeBoss(int difficulty = 2) {
        playAt(difficulty, [&] { mind = addOfficeBoss(stage, kLair, round()).hunter.mind; });
    }
    void startDarkBoss() {
        playAt(2, [&] { mind = addDarkBoss(stage, kLair, round()).hunter.mind; });
    }
    // The hammer must exist before the boss, who takes it by reference; a stapler serves for it
    // here. JumpSanta can be looked up only after playAt, because mind is set while furnish runs.
    JumpSanta& startChristmasBoss(int difficulty) {
        const auto furnish = [&] {
            hammer = addThrowable(Throwable::Stapler, {}).object();
            mind = addChristmasBoss(stage, kLair, round(), *hammer).hunter.mind;
        };
        playAt(difficulty, furnish, LevelKind::Christmas);
        return *body().get<JumpSanta>();
    }

    Object& body() const { return mind->object(); }
    Animator& animator() const { return *body().get<Animator>(); }
    // Goes by the height of the head alone, so it holds whatever the state or the animation says.
    bool isLying() const { return body().findDescendant("Head")->position().y < 0.5f; }

    /// Lets him catch the player twice over, so that whatever the first catch leaves behind shows in the second.
    void expectCatches(float secondsToDeath) {
        for (int day = 1; day <= 2; ++day) {
            SCOPED_TRACE(day);
            standAt({0, 0, -8});
            // He stands at z -2 and is turned towards -Z, which puts the player at z -8 six metres
            // straight ahead of him.
            mind->agent->warp({0, 0, -2});
            body().setAngles(kFacingBack);
            // Enters the pose afresh, so that both rounds begin in the same state wherever his
            // patrol had got to.
            mind->TransitionToState(mind->StPose);
            ASSERT_TRUE(stepUntil([&] { return mind->golpeando; }, 8));
            EXPECT_NEAR(distanceToPlayer(body()), mind->enemyStats.attackRange - 0.2f, 0.25f);
            EXPECT_FALSE(hasControl());
            EXPECT_EQ(player().tag, tags::Untagged);

            stepSeconds(1);
            const Object& camera = stage.player.camera->object();
            const Vec3 face = body().getInChildren<JointedRenderer>()->object().findDescendant("Eyes")->position();
            EXPECT_LT(distance(camera.position(), face), 1.1f);
            EXPECT_LT(angleBetween(camera.forward(), face - camera.position()), 25);

            // The 1 is the second stepped above for the camera checks: with 2.4 to death, about
            // 1.4 should be left to wait here.
            EXPECT_NEAR(1 + secondsUntil([&] { return isDying(); }), secondsToDeath, kSlack);
            ASSERT_TRUE(stepUntil([&] { return !mind->golpeando; }, 1));
            EXPECT_THAT(body().position(), IsNear(kLair.position, 0.1f));
            expectPlayerRecovers();
            // The count reads 2 after the first catch and 3 after the second, so a catch costs
            // exactly one.
            EXPECT_EQ(game().jugadas, day + 1);
            EXPECT_TRUE(stepUntil([&] { return length(mind->agent->velocity()) > 1; }, 15));
        }
    }

    Ref<StateController> mind;
    Ref<Object> hammer;
};

TEST_F(Bosses, TheOfficeBossKillsInTwoPointFourSeconds) {
    startOfficeBoss();
    expectCatches(2.4f);
}

TEST_F(Bosses, TheLordKillsInTwoPointFourSeconds) {
    playAt(2, [&] { mind = addLord(stage, round()).hunter.mind; });
    stage.director->ActivaLord();
    stepFrames(2);
    expectCatches(2.4f);
    // One blow for each round of expectCatches: a sound doubled within a catch, or missing from
    // the second, fails here.
    EXPECT_EQ(audio::timesPlayed("GolpeLord"), 2);
}

TEST_F(Bosses, TheChristmasBossKillsInFourPointSevenFiveSeconds) {
    startChristmasBoss(2);
    expectCatches(4.75f);
}

TEST_F(Bosses, TheDarkBossKillsInEightPointNineFiveSeconds) {
    startDarkBoss();
    stage.director->ActivaDark();
    expectCatches(8.95f);
    EXPECT_EQ(audio::timesPlayed("denteo"), 2);
    EXPECT_TRUE(body().get<Jumpscare>()->Cuerpo->isActive());
}

TEST_F(Bosses, ADollFellsTheOfficeBossForHisKnockOutTimeAndASecondChangesNothing) {
    startOfficeBoss(3);
    throwDollAt(body());
    EXPECT_EQ(mind->currentState, mind->StDefeated);
    stepSeconds(5);
    EXPECT_TRUE(isLying());
    // A hit while he lies must neither raise toques to 2 nor start the knock-out again. The time
    // below is therefore counted from the doll, with the 5 seconds already spent added back.
    stage.director->HitBoss();
    EXPECT_EQ(body().get<ChangeSkin>()->toques, 1);

    EXPECT_NEAR(5 + secondsUntil([&] { return mind->aiActive; }), mind->enemyStats.timepoKo, 0.3f);
    stepSeconds(2);
    EXPECT_FALSE(isLying());
    EXPECT_TRUE(stepUntil([&] { return animator().isIn("walk") && length(mind->agent->velocity()) > 1; }, 5));
}

TEST_F(Bosses, ANewDayPutsTheOfficeBossBackInHisLairForgettingThePlayerUnlessHeLiesFelled) {
    startOfficeBoss(3);
    // Without a wait in his pose he sets off at once. An ASSERT leaves only this lambda, which is
    // why the callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    const auto walkAway = [&] {
        mind->waitInPose = 0;
        ASSERT_TRUE(stepUntil([&] { return distance(body().position(), kLair.position) > 2; }, 10));
    };
    ASSERT_NO_FATAL_FAILURE(walkAway());
    // Set by hand, so that the check after the reset proves that it was cleared, not that it was
    // never set.
    mind->playerDetected = true;
    stage.director->putEveryoneBackAtTheStart();
    EXPECT_THAT(body().position(), IsNear(kLair.position, 0.1f));
    EXPECT_FALSE(mind->playerDetected);

    ASSERT_NO_FATAL_FAILURE(walkAway());
    throwDollAt(body());
    stepSeconds(1);
    // Taken a second after the hit and compared a second after the reset, so that a late move back
    // to the lair would show too.
    const Vec3 fell = body().position();
    stage.director->putEveryoneBackAtTheStart();
    stepSeconds(1);
    EXPECT_TRUE(isLying());
    EXPECT_EQ(mind->currentState, mind->StDefeated);
    EXPECT_THAT(body().position(), IsNear(fell, 0.1f));
}

TEST_F(Bosses, TheThirdShotChangesTheOfficeBossesSkinASecondLater) {
    startOfficeBoss(3);
    const ChangeSkin& skin = *body().get<ChangeSkin>();
    for (int hit = 0; hit < 3; ++hit) {
        // Each shot waits until he is up again, so that three separate knock-outs are counted.
        ASSERT_TRUE(stepUntil([&] { return mind->aiActive; }));
        shootAt(body().position() + kUp);
        ASSERT_TRUE(mind->knockedOut);
        // Holds after the third shot as well, since shootAt steps only 0.2 seconds; the new skin
        // is due within the further second below, when toques is also back at 0.
        EXPECT_NE(skin.miMaterial->sharedMaterial(), skin.avatar);
    }
    stepSeconds(1);
    EXPECT_EQ(skin.miMaterial->sharedMaterial(), skin.avatar);
    EXPECT_EQ(skin.toques, 0);
}

TEST_F(Bosses, TheDarkBossSleepsUntilHeIsWokenAndThenBlinksForThreeSeconds) {
    startDarkBoss();
    const MaterialPtr skin = body().get<Jumpscare>()->targetMaterial;
    // Two metres away for 15 seconds: his stillness is sleep, not want of a player nearby.
    standAt(kLair.position + kRight * 2.0f);
    EXPECT_LT(travel(body(), 15), 0.01f);
    EXPECT_TRUE(animator().isIn("crouch"));
    EXPECT_FALSE(skin->hasKeyword(kEmissionKeyword));
    standAt({});

    stage.director->ActivaDark();
    int changes = 0;
    bool wasLit = true;
    for (int frame = 0; frame < 300; ++frame) {
        stepFrames();
        changes += std::exchange(wasLit, skin->hasKeyword(kEmissionKeyword)) != wasLit;
    }
    EXPECT_NEAR(changes, 31, 1);
    EXPECT_TRUE(wasLit);
    // The skin was left lit, as checked just above, so the reset has a keyword to clear. He must
    // go on walking afterwards.
    stage.director->ResetDark();
    EXPECT_FALSE(skin->hasKeyword(kEmissionKeyword));
    EXPECT_GT(travel(body(), 4), 1);
}

TEST_F(Bosses, ADollStunsTheDarkBoss) {
    startDarkBoss();
    stage.director->ActivaDark();
    stepSeconds(3);
    throwDollAt(body());
    EXPECT_TRUE(animator().isIn("stunned"));
    EXPECT_NEAR(secondsUntil([&] { return mind->aiActive; }), mind->enemyStats.timepoKo, 0.3f);
    EXPECT_TRUE(stepUntil([&] { return length(mind->agent->velocity()) > 1; }, 5));
}

TEST_F(Bosses, TheIceShieldKeepsTheTimesOfTheDifficulty) {
    const struct {
        int difficulty;
        float up, down;
    } cases[] = {{0, 5, 20}, {1, 15, 30}, {2, 25, 25}, {3, 35, 20}};
    for (const auto& [difficulty, up, down] : cases) {
        SCOPED_TRACE(difficulty);
        // Game time and the count of sounds are compared as absolute values, so each case needs a
        // world of its own.
        restartWorld();
        const JumpSanta& santa = startChristmasBoss(difficulty);
        player().setLayer(layers::Default);
        ASSERT_TRUE(stepUntil([&] { return santa.escudoActive; }));
        EXPECT_NEAR(gameTime(), down, 0.2f);
        const float forming = secondsUntil([&] { return santa.Hielo.front()->isActive(); });
        EXPECT_NEAR(forming, 0.41f, 0.05f);
        EXPECT_NEAR(forming + secondsUntil([&] { return !santa.Hielo.front()->isActive(); }), up, kSlack);
        EXPECT_EQ(audio::timesPlayed("broken"), 1);
    }
}

TEST_F(Bosses, FireFellsTheChristmasBossOnlyWithoutHisShieldAndDropsHisHammerOnce) {
    JumpSanta& santa = startChristmasBoss(0);
    const float shieldTimer = santa.currentShieldTimer;
    santa.RagdollSI();
    stepSeconds(1);
    // A second fire while he already burns must change nothing: the hammer still falls 3.1 seconds
    // after the first one.
    santa.RagdollSI();
    EXPECT_TRUE(animator().isIn("burn"));
    EXPECT_NEAR(1 + secondsUntil([&] { return hammer->isActive(); }), 3.1f, kSlack);
    EXPECT_TRUE(showsHint("Santa/hitDropped"));
    EXPECT_FALSE(hammer->parent());
    EXPECT_THAT(hammer->position(), IsNear(body().position(), 0.3f));
    stepSeconds(3);
    EXPECT_TRUE(isLying());
    // Counted from the fall of the hammer, so from the first fire the whole knock-out lasts 3.1 +
    // 1.1 + timepoKo.
    EXPECT_NEAR(3 + secondsUntil([&] { return !santa.ragdollActive; }), 1.1f + mind->enemyStats.timepoKo, kSlack);
    // The shield's timer stands still while he is down; otherwise it would have moved by several
    // seconds.
    EXPECT_NEAR(santa.currentShieldTimer, shieldTimer, 0.05f);
    EXPECT_TRUE(stepUntil([&] { return animator().isIn("walk") && !isLying(); }, 5));
    EXPECT_NEAR(body().position().y, 0, 0.1f);

    ASSERT_TRUE(stepUntil([&] { return santa.escudoActive; }));
    santa.RagdollSI();
    EXPECT_TRUE(showsHint("Santa/hitShield"));
    EXPECT_FALSE(santa.ragdollActive);

    ASSERT_TRUE(stepUntil([&] { return !santa.escudoActive; }));
    // Hidden by hand, so that a second drop would make it active again and be caught below.
    hammer->setActive(false);
    santa.RagdollSI();
    stepSeconds(6);
    EXPECT_TRUE(isLying());
    EXPECT_FALSE(hammer->isActive());
}

TEST_F(Bosses, TheChristmasBossFollowsTheFirstNoiseOnlyInHisZoneAndAtTheHarderDifficulties) {
    startChristmasBoss(2);
    player().setLayer(layers::Default);
    GestorIA& director = *stage.director;
    const Vec3 noise{8, 0, 8};
    // Sets the director's two conditions directly and reports whether the noise was taken up. The
    // refusals have to be tried first, because the accepted noise leaves him in StInvest and would
    // make a later refusal read as true.
    const auto hears = [&](int difficulty, bool inside) {
        director.dificil = difficulty;
        director.estaDentro = inside;
        director.Investiga(noise);
        return mind->currentState == mind->StInvest;
    };
    EXPECT_FALSE(hears(1, true));
    EXPECT_FALSE(hears(2, false));
    EXPECT_TRUE(hears(2, true));

    // A second noise on the way must not divert him: he still ends at the first, and stays there
    // 24 seconds before he patrols again.
    director.Investiga({18, 0, 0});
    ASSERT_TRUE(stepUntil([&] { return mind->currentState == mind->StPose; }, 15));
    EXPECT_THAT(body().position(), IsNear(noise, 1.05f));
    EXPECT_NEAR(secondsUntil([&] { return mind->currentState == mind->StPatrol; }), 24, 0.2f);
}

}  // namespace
}  // namespace vant
