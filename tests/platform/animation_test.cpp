/*
 * Checks clips, the animator's states and triggers, the look-at constraint and tweens on a small
 * cabinet with a drawer. Time moves in fixed frames, sixty to the second, so poses and event
 * counts can be worked out beforehand. Clips move an object relative to the pose it was built in,
 * and events are collected in heard in the order they are raised.
 */
#include "platform/animation.h"

#include "platform/tween.h"
#include "support/world_test.h"

namespace vant {
namespace {

using testing::ElementsAre;

class AnimationTest : public WorldTest {
protected:
    Object& cabinet = createObject("Cabinet", {5, 0, 0});
    // Built from cabinet, so it has to be declared after it.
    Object& drawer = cabinet.addChild("Frame").addChild("Drawer", {0, 1, 0});
    std::vector<std::string> heard;

    void listen(auto& source, std::initializer_list<std::string> events) {
        // The handler copies the name, because the list it comes from is gone by the time the
        // event is raised.
        for (const std::string& name : events) source.event(name).add([this, name] { heard.push_back(name); });
    }
    // The drawer's offset is added to its built position: (0, 1, 0) becomes (0, 1, 1) after one
    // second.
    static Clip slideOut() { return Clip("Out", 1).moveTo("Frame/Drawer", {0, 0, 1}, Ease::Linear).atEnd("out"); }
};

TEST_F(AnimationTest, AClipPlaysEitherWayFromTheBuiltPoseAndRaisesEachEventOnce) {
    auto& player = cabinet.add<ClipPlayer>().add(slideOut().at(0, "in").at(0.5f, "half"));
    listen(player, {"in", "half", "out"});
    player.play("Out", 2);
    // A quarter of a second at speed 2 is half of the clip, hence z = 0.5.
    stepSeconds(0.25f);
    EXPECT_THAT(drawer.localPosition(), IsNear(Vec3(0, 1, 0.5f), 0.001f));
    stepSeconds(1);
    EXPECT_EQ(drawer.localPosition(), Vec3(0, 1, 1));
    EXPECT_FALSE(player.isPlaying());

    // Backwards it starts from the end, so the events come in reverse, including those that sit
    // exactly on the two ends.
    player.play("Out", -1);
    stepSeconds(2);
    EXPECT_EQ(drawer.localPosition(), Vec3(0, 1, 0));
    EXPECT_THAT(heard, ElementsAre("in", "half", "out", "out", "half", "in"));
}

TEST_F(AnimationTest, ALoopRaisesItsEventsEveryRoundEvenWithinOneFrame) {
    auto& player = cabinet.add<ClipPlayer>();
    player.add(Clip("Spin", 1).looping().at(0.25f, "tick").turn("Drawer", [](float t) { return Vec3(0, 360 * t, 0); }));
    listen(player, {"tick"});
    // One frame covers 3.5 seconds of clip, so the tick at 0.25 is passed in four rounds: 0.25,
    // 1.25, 2.25 and 3.25. The half round left over turns the drawer by 180 degrees. It is found
    // by its bare name although it lies below Frame.
    player.play("Spin", 3.5f * 60);
    stepFrames();
    EXPECT_EQ(heard.size(), 4u);
    EXPECT_THAT(drawer.forward(), IsNear(kBack, 0.01f));
}

TEST_F(AnimationTest, MissingClipsStatesAndChildrenAreErrorsThatNameThem) {
    cabinet.add<ClipPlayer>().play("Wobble");
    expectError("Wobble");
    auto& animator = cabinet.add<Animator>();
    animator.addState(slideOut().turnTo("Lid", {90, 0, 0}));
    animator.play("Explode");
    expectError("Explode");
    stepSeconds(1.1f);
    expectError("Lid");
    // The missing Lid does not stop the clip's other track, which still takes the drawer to its
    // end.
    EXPECT_EQ(drawer.localPosition().z, 1);
}

TEST_F(AnimationTest, ATriggerWaitsForItsTransitionAndDoesNotRestartThePlayingState) {
    auto& animator = cabinet.add<Animator>();
    animator.addState("Shut");
    animator.addState(slideOut()).onTrigger("open", 0);
    animator.addTransition({.from = "Out", .to = "Shut", .trigger = "close", .atEnd = true, .fade = 1});
    listen(animator, {"out"});

    animator.setTrigger("open");
    animator.resetTrigger("open");
    // No transition from Shut uses this trigger, so it stays set and is used up later, when Out
    // has ended.
    animator.setTrigger("close");
    stepFrames(2);
    EXPECT_TRUE(animator.isIn("Shut"));

    animator.speed = 2;
    // Fifteen frames at speed 2 are half of the clip. The trigger is set again on each of them, so
    // a restart would keep z near 0.
    for (int frame = 0; frame < 15; ++frame) {
        animator.setTrigger("open");
        stepFrames();
    }
    EXPECT_NEAR(drawer.localPosition().z, 0.5f, 0.001f);
    // The other half takes 0.25 seconds at speed 2, plus a frame or so. The animator counts as
    // being in Shut from the start of the fade.
    EXPECT_NEAR(secondsUntil([&] { return animator.isIn("Shut"); }), 0.27f, 0.03f);
    EXPECT_FALSE(animator.isTriggerSet("close"));
    stepSeconds(0.5f);
    // The fade lasts its one second whatever the animator's speed, so half a second later z is
    // half-way from 1 to 0.
    EXPECT_NEAR(drawer.localPosition().z, 0.5f, 0.05f) << "half-way through the fade back to the built pose";
    stepSeconds(0.6f);
    EXPECT_EQ(drawer.localPosition().z, 0);
    // A second "out" would mean that a leftover "open" had sent the drawer out again.
    EXPECT_THAT(heard, ElementsAre("out"));
}

TEST_F(AnimationTest, AnEntryBehaviourCanChooseTheNextStateByAParameter) {
    auto& animator = cabinet.add<Animator>();
    // The handler is added after the state, yet the first state must still raise it: states are
    // entered on a frame, not in addState().
    animator.addState("Choose").entered.add([&] { animator.setInteger("pose", 2); });
    for (int pose : {1, 2}) {
        animator.addState(std::to_string(pose));
        const auto chosen = [pose](const Animator& self) { return self.integer("pose") == pose; };
        animator.addTransition({.from = "Choose", .to = std::to_string(pose), .when = chosen});
    }
    stepFrames();
    // One frame is enough to enter Choose, run its handler and take the transition that now
    // applies.
    EXPECT_EQ(animator.stateName(), "2");
}

TEST_F(AnimationTest, ADisabledAnimatorLeavesItsObjectsAloneAndGoesOnWhereItWas) {
    auto& animator = cabinet.add<Animator>();
    animator.addState(slideOut());
    stepSeconds(0.5f);
    animator.enabled = false;
    drawer.setLocalPosition({7, 7, 7});
    stepSeconds(2);
    EXPECT_EQ(drawer.localPosition(), Vec3(7, 7, 7));
    animator.enabled = true;
    // The two seconds spent disabled do not count: 0.5 + 0.25 gives 0.75. The position set
    // meanwhile is overwritten, not built upon.
    stepSeconds(0.25f);
    EXPECT_THAT(drawer.localPosition(), IsNear(Vec3(0, 1, 0.75f), 0.001f));
}

TEST_F(AnimationTest, AGaitCarriesItsObjectOrKeepsPaceWithIt) {
    auto& animator = cabinet.add<Animator>();
    animator.addState(Clip("Walk", 0.5f).looping().travelling(1).atEnd("step")).pacedByMovement();
    listen(animator, {"step"});
    for (int frame = 0; frame < 200; ++frame) {
        cabinet.translate(kRight * (2.0f / 60));
        stepFrames();
    }
    // Each round covers 0.5 s at 1 m/s, half a metre. The cabinet was moved 200 * 2/60 = 6.67 m,
    // which holds 13 whole rounds; by time alone, 3.33 s would give 6.
    EXPECT_EQ(heard.size(), 13u) << "one for each half metre";

    // Now the clip moves the object instead: three seconds at one metre a second along its forward
    // axis.
    animator.rootMotion = true;
    stepSeconds(3);
    EXPECT_NEAR(cabinet.position().z, 3, 0.01f);
}

TEST_F(AnimationTest, ALookAtConstraintTurnsByItsWeightWithoutAddingUp) {
    auto& constraint = drawer.add<LookAtConstraint>();
    constraint.source = createObject("Visitor", drawer.position() + kRight);
    for (const auto& [weight, yaw] : {std::pair(0.5f, 45.0f), {1, 90}, {0, 0}}) {
        constraint.weight = weight;
        // Ten frames for each weight: a turn applied on top of the last frame's would have gone
        // well past 45 degrees.
        stepFrames(10);
        EXPECT_NEAR(deltaAngle(drawer.angles().y, yaw), 0, 0.1f) << weight;
    }
}

TEST_F(AnimationTest, ATweenPassesItsNodesAtAnEvenSpeedAndCanBePausedOrStopped) {
    int arrivals = 0;
    const std::vector<Vec3> nodes{{0, 0, 0}, {1, 0, 0}, {4, 0, 0}};
    moveAlong(cabinet, nodes, 2, Ease::Linear, [&] { ++arrivals; });
    stepSeconds(1);
    pauseTweens(cabinet);
    stepSeconds(5);
    // The path is 1 + 3 = 4 long, so after half the time x is 2. Giving each stretch an equal
    // share of the time would put it at 1.
    EXPECT_THAT(cabinet.position(), IsNear(Vec3(2, 0, 0), 0.01f));
    resumeTweens(cabinet);
    stepSeconds(1.5f);
    EXPECT_EQ(cabinet.position(), nodes.back());
    EXPECT_EQ(arrivals, 1);

    moveAlong(cabinet, nodes, 2, Ease::In, [&] { ++arrivals; });
    stepSeconds(1);
    stopAllTweens();
    stepSeconds(2);
    // Ease::In has covered a quarter of the way at half time, so x is 1. Stopping leaves the
    // cabinet there and does not report an arrival.
    EXPECT_THAT(cabinet.position(), IsNear(Vec3(1, 0, 0), 0.01f));
    EXPECT_EQ(arrivals, 1);
}

}  // namespace
}  // namespace vant
