/*
 * Pins down the life cycle of objects and components: when hooks run and in what order, what
 * destruction and scene changes leave behind, and how references, events and parenting behave.
 * Spies write their hooks into one trace owned by the fixture, and a test compares that trace with
 * the expected sequence. A spy can also run an action inside a hook, which is how tests destroy,
 * create or fail in the middle of a frame.
 */
#include "platform/scene_loading.h"
#include "support/world_test.h"

namespace vant {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

/// Writes "name.hook" into the trace, and does what the test asked for in that hook.
template <class Base>
class BasicSpy : public Base {
public:
    BasicSpy(Trace& trace, std::string name) : trace_(trace), name_(std::move(name)) {}

    // Keyed by the hook's name as written in the trace after the dot, such as "frame".
    std::map<std::string, std::function<void()>> during;

private:
    void note(const std::string& hook) {
        trace_.push_back(name_ + "." + hook);
        // Taking the action out of the map first makes it run once, and lets it change the map
        // while it runs.
        if (auto action = during.extract(hook)) action.mapped()();
    }
    void onWake() override { note("wake"); }
    void onEnable() override { note("enable"); }
    void onFirstFrame() override { note("first"); }
    void onPhysicsStep() override { note("physics"); }
    void onFrame() override { note("frame"); }
    void onLateFrame() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

    Trace& trace_;
    std::string name_;
};
using Spy = BasicSpy<Component>;

class Idle : public Component {};

class SceneModel : public WorldTest {
protected:
    SceneModel() { setTargetFrameRate(50); }
    // Ends the world while the trace still exists, as the spies' last hooks write into it.
    ~SceneModel() override { quitWorld(); }

    Spy& spyOn(Object& object) { return object.add<Spy>(trace, object.name); }
    Spy& spy(std::string name) { return spyOn(createObject(std::move(name))); }
    Trace taken() { return std::exchange(trace, {}); }

    Trace trace;
};

TEST_F(SceneModel, ASceneWakesPlatformFirstThenInOrderOfAddingAndPlaysAFrameInOrder) {
    registerScene({"level", [&] {
                       Object& parent = createObject("b");
                       spyOn(parent.addChild("a"));
                       Spy& b = spyOn(parent);
                       b.callLater("call", 0, [&] { trace.push_back("call"); });
                       // Added last and disabled, it must still wake first, and it gets no enable
                       // or frame hooks.
                       parent.add<BasicSpy<PlatformComponent>>(trace, "platform").enabled = false;
                       // Nothing wakes while the scene is still being built.
                       EXPECT_THAT(trace, IsEmpty());
                   }});
    sceneLoaded().add([&](const std::string& name) { trace.push_back("loaded " + name); });
    loadScene("level");
    stepFrames();
    EXPECT_THAT(trace,
                ElementsAre("platform.wake", "a.wake", "a.enable", "b.wake", "b.enable", "loaded level", "a.first",
                            "b.first", "a.physics", "b.physics", "a.frame", "b.frame", "call", "a.late", "b.late"));
}

TEST_F(SceneModel, AnInactiveObjectWakesWhenFirstActivatedAndHasOneFirstFrame) {
    Object& parent = createObject("parent");
    parent.setActive(false);
    Spy& child = spyOn(parent.addChild("child"));
    stepFrames();
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_FALSE(findObject("child"));
    EXPECT_FALSE(findComponent<Spy>());
    EXPECT_EQ(findComponent<Spy>(Search::IncludingInactive), Ref(child));

    parent.setActive(true);
    // The child has woken and been enabled inside setActive(), so this adds a disable. It is off
    // before the frame starts and gets no first frame yet.
    child.enabled = false;
    stepFrames();
    EXPECT_THAT(taken(), ElementsAre("child.wake", "child.enable", "child.disable"));

    child.enabled = true;
    stepFrames();
    parent.setActive(false);
    // Leaving the inactive parent makes the child active again. It gets a second frame, but its
    // first-frame hook must not repeat.
    child.object().setParent({});
    stepFrames();
    EXPECT_EQ(std::ranges::count(trace, "child.first"), 1);
    EXPECT_EQ(std::ranges::count(trace, "child.frame"), 2);
}

TEST_F(SceneModel, WhatIsDestroyedDuringAHookGetsOnlyItsLastHooksAndGoesAtTheEndOfTheFrame) {
    Spy& killer = spy("killer");
    const Ref<Spy> victim = spy("victim");
    const Ref<Object> rescued = victim->object().addChild("rescued");
    stepFrames();
    // The victim comes after the killer, so its own frame hook is still due and must be skipped.
    // Destroying it twice counts once, and a child moved out afterwards is spared. The many new
    // components must not disturb the hook that is adding them.
    killer.during["frame"] = [&] {
        destroy(victim->object());
        destroy(victim->object());
        rescued->setParent({});
        for (int i = 0; i < 100; ++i) killer.object().add<Idle>();
    };
    killer.during["late"] = [&] { EXPECT_TRUE(victim); };
    // Something destroyed during the final hooks still goes in the same frame.
    victim->during["destroy"] = [&] { destroy(killer.object()); };
    trace.clear();
    stepFrames();
    EXPECT_THAT(trace, ElementsAre("killer.physics", "victim.physics", "killer.frame", "killer.late", "victim.disable",
                                   "victim.destroy", "killer.disable", "killer.destroy"));
    EXPECT_FALSE(victim);
    EXPECT_TRUE(rescued);
}

TEST_F(SceneModel, AReferenceStaysEmptyWhenItsSlotIsReusedAndFollowingItIsOnlyAnError) {
    const Ref<Object> gone = createObject("gone");
    destroy(gone);
    stepFrames();
    Spy& clumsy = spy("clumsy");
    spy("next");
    EXPECT_FALSE(gone);

    // The failure ends this one hook. The next object's frame and the spy's own late hook still
    // run.
    clumsy.during["frame"] = [&] { gone->setActive(false); };
    stepFrames();
    expectError("on 'clumsy' failed: followed an empty reference");
    EXPECT_THAT(trace, testing::IsSupersetOf({"next.frame", "clumsy.late"}));
}

TEST_F(SceneModel, TheOldSceneEndsWholeBeforeTheNewOneWakesAndKeptObjectsStay) {
    Spy& first = spy("first");
    Spy& second = spy("second");
    const Ref<Object> kept = createObject("kept").addChild("child");
    keepAcrossScenes(*kept);
    // The first spy has already had its destroy hook, yet it must still be reachable: the old
    // objects go together after all their hooks. What is created here belongs to the old scene and
    // goes with it.
    second.during["destroy"] = [&, other = Ref(first)] {
        EXPECT_TRUE(other);
        createObject("left behind");
    };
    std::atomic<int> prepared = 0;
    const auto build = [&] {
        // The scene is built after both preparations have finished. The counter is atomic so that
        // they may run on other threads.
        EXPECT_EQ(prepared, 2);
        spy("new").enabled = false;
    };
    registerScene({"next", build, [&] { return std::vector<Preparation>(2, [&] { ++prepared; }); }});

    const SceneLoad load = loadSceneInBackground("next");
    std::vector<float> progress;
    ASSERT_TRUE(stepUntil([&] {
        if (load.isDone()) return true;
        // Clearing on each unfinished check leaves just the hooks of the frame that completed the
        // load.
        trace.clear();
        progress.push_back(load.progress());
        return false;
    }));
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    // Progress waits at 0.9 until the switch itself.
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
    EXPECT_THAT(trace, ElementsAre("first.disable", "second.disable", "first.destroy", "second.destroy", "new.wake"));
    EXPECT_TRUE(kept);
    EXPECT_FALSE(findObject("left behind"));

    loadScene("nowhere");
    stepFrames();
    expectError("no scene named 'nowhere'");
    EXPECT_EQ(currentSceneName(), "next");
}

TEST_F(SceneModel, ATemplateWakesAtOnceButOnlyAfterItIsWired) {
    const Template shot{"shot",
                        [&](Object& object) {
                            Spy& made = spyOn(object);
                            // This runs after the builder has returned but before instantiate()
                            // does, and the tag must already be set by then.
                            made.during["wake"] = [&] { trace.push_back(object.tag); };
                        },
                        "Bullet"};
    const Ref<Object> made = instantiate(shot, {1, 2, 3});
    EXPECT_THAT(trace, ElementsAre("shot.wake", "Bullet", "shot.enable"));
    EXPECT_EQ(findWithTag("Bullet"), made);
    destroy(made, 2);
    EXPECT_NEAR(secondsUntil([&] { return !made; }), 2, 0.03);
}

TEST_F(SceneModel, ListenersGoWithTheirOwnersAndSurviveEachOthersFailures) {
    Event<bool> switched;
    Object& lamp = createObject("lamp");
    Object& gone = createObject("gone");
    // This listener has no owner and fails on each call. It comes first, so the others prove that
    // they are still reached.
    switched.add([] { Ref<Object>()->setLayer(1); });
    switched.add(gone, [&] { trace.push_back("gone"); });
    switched.add(lamp, &Object::setActive);
    // The bound 7 is passed in place of the event's own value, whereas setActive above receives
    // that value.
    switched.add(lamp, &Object::setLayer, 7);
    destroy(gone);
    stepFrames();

    switched(false);
    expectError("followed an empty reference");
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_FALSE(lamp.isActive());
    EXPECT_EQ(lamp.layer(), 7);

    // Drops both of the lamp's listeners; otherwise the next call would switch it on.
    switched.remove(lamp);
    switched(true);
    expectError("followed an empty reference");
    EXPECT_FALSE(lamp.isActive());
}

TEST_F(SceneModel, ReparentingKeepsTheWorldPoseAndChildrenFollow) {
    Object& cart = createObject("cart", {5, 0, 0}, euler(0, 90, 0));
    cart.setLocalScale(Vec3(2));
    Object& rider = createObject("rider", {7, 1, 0}, euler(10, 20, 30));
    rider.setParent(cart);
    EXPECT_THAT(rider.position(), IsNear(Vec3(7, 1, 0), 1e-4f));
    // The rider is 2 along world X, which is the cart's forward, and 1 up. Halved by the cart's
    // scale that gives z = 1 and y = 0.5. With the cart's turn undone, the same local place is 5 +
    // 0, 1, 2 in the world.
    EXPECT_THAT(rider.localPosition(), IsNear(Vec3(0, 0.5f, 1), 1e-4f));
    EXPECT_THAT(rider.angles(), IsNear(Vec3(10, 20, 30), 1e-3f));
    EXPECT_THAT(rider.scale(), IsNear(Vec3(1), 1e-4f));

    cart.setAngles({0, 0, 0});
    EXPECT_THAT(rider.position(), IsNear(Vec3(5, 1, 2), 1e-4f));

    // The rider is already the cart's child, so this would close a loop.
    cart.setParent(rider);
    expectError("cannot become a child");
}

TEST(Space, YawTurnsRightPitchLooksDownAndAnglesReadBackWithinATurn) {
    EXPECT_THAT(euler(0, 90, 0) * kForward, IsNear(kRight, 1e-5f));
    EXPECT_THAT(euler(90, 0, 0) * kForward, IsNear(kDown, 1e-5f));
    EXPECT_THAT(toEuler(lookRotation({-1, 0, 0})), IsNear(Vec3(0, 270, 0), 1e-3f));
    // Angles read back from 0 up to but not including 360. A pitch of 120 comes back as 60 with
    // yaw and roll turned by 180, the same rotation. Straight down, yaw and roll turn about one
    // axis, and the reading puts it all into yaw.
    const std::pair<Vec3, Vec3> readings[] = {{{-30, -90, -10}, {330, 270, 350}},
                                              {{120, 0, 0}, {60, 180, 180}},
                                              {{90, 40, 0}, {90, 40, 0}},
                                              {{0, 360, 0}, {0, 0, 0}}};
    for (const auto& [given, read] : readings) EXPECT_THAT(toEuler(euler(given)), IsNear(read, 0.05f));
}

}  // namespace
}  // namespace vant
