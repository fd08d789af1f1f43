/*
 * Builds figures, a spider robot, a figurine and effects from the scene kit on a bare floor and
 * measures them as they move. The tests step the world frame by frame and compare the positions of
 * joints, bodies and feet with heights and distances that a sound pose keeps. Walking is driven
 * from outside: moveAhead shifts the object while its animation plays.
 */
#include "scenes/kit/figures/figures.h"

#include "platform/physics.h"
#include "platform/renderer/mesh_renderer.h"
#include "scenes/kit/effects/effects.h"
#include "scenes/kit/figures/ornaments.h"
#include "scenes/kit/figures/robots.h"
#include "support/world_test.h"

namespace vant {
namespace {

class FiguresTest : public WorldTest {
protected:
    // The box is 1 high around y = -0.5, so its top lies at y = 0, from which the tests measure
    // heights.
    FiguresTest() { createObject("Floor", {0, -0.5f, 0}).add<BoxCollider>(Vec3(100, 1, 100)); }

    // Moves by one frame's share of the speed and then steps that frame: 1.2 at 60 frames a second
    // is 0.02 a call.
    void moveAhead(Object& mover, float speed) {
        mover.translate(mover.forward() * (speed / float(targetFrameRate())));
        stepFrames();
    }

    // Created before the constructor's body runs, so before the floor.
    Object& root = createObject("Figure");
};

TEST_F(FiguresTest, EveryCharacterStaysAboveTheFloorAndFinishesItsAttack) {
    for (int number = 0; number < kCharacterCount; ++number) {
        SCOPED_TRACE(number);
        Object& holder = createObject("Somebody");
        const Figure figure = addFigure(holder, Character(number));
        for (const char* state : {"walk", "run", "crouch walk", "stunned", "burn", "die", "get up"}) {
            figure.animator->play(state, 0, 0.7f);
            stepFrames();
            for (const Ref<Object>& joint : figure.renderer->joints()) {
                // A joint may dip a little below the floor, but by less than 0.15.
                EXPECT_GT(joint->position().y, -0.15f) << state << ", " << joint->name;
            }
        }

        bool done = false;
        figure.animator->event("done").add([&] { done = true; });
        // At twenty times the speed an attack of up to 20 seconds still reports "done" within the
        // one second allowed below.
        figure.animator->speed = 20;
        figure.animator->play("attack");
        EXPECT_TRUE(stepUntil([&] { return done; }, 1));
        // Taken in the frame in which the attack ends: by then the catch view must look at the
        // figure's eyes, give or take 25 degrees.
        EXPECT_LT(angleBetween(figure.catchView->forward(), figure.eyes->position() - figure.catchView->position()),
                  25);
        // The next character is built in the same place.
        destroy(holder);
    }
}

TEST_F(FiguresTest, APlantedFootStaysPutAtAnyWalkingSpeed) {
    const Figure figure = addFigure(root, Character::OfficeBoss);
    const Ref<Object> foot = root.findDescendant("FootR");
    figure.animator->play("walk");
    const float round = figure.animator->state("walk").clip().length();
    for (float speed : {1.0f, 2.5f}) {
        // Sixty frames let the walk settle at the new speed; the loop after them runs on until the
        // state's time has wrapped into the first tenth of a round.
        for (int frame = 0; frame < 60; ++frame) moveAhead(root, speed);
        while (figure.animator->stateTime() > 0.1f * round) moveAhead(root, speed);
        // For a round of 1 second the foot is noted at 0.1 or earlier and compared once 0.45 is
        // reached. In between the body travels on, so a foot that slid along with it would be far
        // outside the 0.03 allowed.
        const Vec3 planted = foot->position();
        while (figure.animator->stateTime() < 0.45f * round) moveAhead(root, speed);
        EXPECT_THAT(flat(foot->position()), IsNear(flat(planted), 0.03f)) << speed;
    }
}

TEST_F(FiguresTest, AFigureWalksFallsAsARagdollAndGetsUpWhereItLies) {
    const Figure figure = addFigure(root, Character::ChristmasBoss);
    Ragdoll& ragdoll = addRagdoll(root, Character::ChristmasBoss);
    figure.animator->state("walk").onTrigger("go");
    figure.animator->setTrigger("go");
    for (int frame = 0; frame < 60; ++frame) moveAhead(root, 1.2f);
    const float standing = figure.head->position().y;
    // The ray starts 3 to the right of the hips and runs 6 to the left, so the hips are at its
    // middle. It is cast anew from wherever they are at each call.
    const auto blocksRays = [&] { return bool(castRay({figure.hips->position() + kRight * 3.0f, kLeft}, 6)); };
    EXPECT_FALSE(blocksRays());

    ragdoll.fall({0, 0, -3});
    stepSeconds(4);
    const Vec3 lying = figure.head->position();
    EXPECT_THAT(lying.y, testing::AllOf(testing::Gt(0), testing::Lt(0.5f)));
    // Limbs that came apart at the joints would leave the head further from the hips than this.
    EXPECT_LT(distance(lying, figure.hips->position()), 0.85f) << "it holds together";
    EXPECT_TRUE(blocksRays());

    ragdoll.getUp();
    // The trigger is set while the figure still lies: one frame later it must be getting up from
    // that very pose, and only afterwards go over to walking.
    figure.animator->setTrigger("go");
    stepFrames();
    EXPECT_THAT(figure.head->position(), IsNear(lying, 0.1f)) << "it does not jump";
    EXPECT_TRUE(figure.animator->isIn("get up"));
    stepSeconds(2.5f);
    EXPECT_TRUE(figure.animator->isIn("walk"));
    EXPECT_NEAR(figure.head->position().y, standing, 0.1f);
    // The root must have come along to where the body fell, or the figure would stand up somewhere
    // else.
    EXPECT_LT(distance(flat(root.position()), flat(lying)), 0.9f);
    EXPECT_FALSE(blocksRays());
}

// Nothing calls fall or getUp here: the test switches the bodies and the animator itself, twice
// each way, to show that the figure also recovers from being limp.
TEST_F(FiguresTest, ARagdollAlsoFollowsRulesThatSwitchItsBodiesThemselves) {
    const Figure figure = addFigure(root, Character::Cyborg);
    const Refs<Body> bodies = addRagdoll(root, Character::Cyborg).bodies();
    for (bool limp : {false, true, false, true}) {
        // Animator and bodies take turns: the animator poses the figure while the bodies are
        // kinematic, and physics moves it while the animator is off.
        figure.animator->enabled = !limp;
        for (const Ref<Body>& body : bodies) body->setKinematic(!limp);
        stepSeconds(3);
        // Limp, the head must be between 0.05 and 0.65 high; standing, between 1.4 and 2.0.
        EXPECT_NEAR(figure.head->position().y, limp ? 0.35f : 1.7f, 0.3f);
    }
}

TEST_F(FiguresTest, ASpidersClawsFollowItsFeetAsItWalks) {
    addSpiderRobot(root);
    for (int frame = 0; frame < 240; ++frame) moveAhead(root, 1.2f);
    // A second at rest lets the last steps finish, so that all six feet are down when they are
    // measured.
    stepSeconds(1);
    for (int leg = 0; leg < 6; ++leg) {
        const Vec3 foot = root.findChild(fmt::format("Foot{}", leg))->position();
        const Ref<LimbReach> reach = root.findDescendant(fmt::format("Leg{}", leg))->get<LimbReach>();
        EXPECT_NEAR(foot.y, 0, 0.01f);
        // The claw is the far end of the lower segment, its length along its own forward axis,
        // turned into world space.
        EXPECT_THAT(reach->lower->pointToWorld(kForward * reach->lowerLength), IsNear(foot, 0.02f));
    }
}

TEST_F(FiguresTest, AFigurineTakesItsPoseAndThenCostsNothing) {
    addFigurine(root, Figurine::StoneDorn);
    stepFrames(2);
    // The raised right hand shows that the pose was taken before the animator was switched off.
    EXPECT_GT(root.findDescendant("HandR")->position().y, root.findDescendant("ArmR")->position().y);
    EXPECT_FALSE(root.getInChildren<Animator>()->enabled);
}

TEST_F(FiguresTest, AnEffectPlaysAllItsLayersAndOneThatHappensOnceRemovesItself) {
    const Ref<Object> explosion = instantiate(effectTemplate(Effect::Explosion));
    const Ref<Object> fire = instantiate(effectTemplate(Effect::Fire));
    stepFrames(2);
    for (const auto& layer : explosion->getAllInChildren<ParticleEmitter>()) EXPECT_GT(layer->particleCount(), 0);
    stepSeconds(8);
    // The reference turns false once its object is gone, whereas the fire, as old as the
    // explosion, must still have particles in every layer.
    EXPECT_FALSE(explosion);
    for (const auto& layer : fire->getAllInChildren<ParticleEmitter>()) EXPECT_GT(layer->particleCount(), 0);
}

}  // namespace
}  // namespace vant
