/*
 * Plays routines and delayed calls through simulated frames and checks which of them get on, and
 * when. The routines of one small component write a word into a trace after their waits, and the
 * fixture hands its own trace to the actors it makes, so the order of the words is the order of
 * resumption. Time passes when a test steps it, so a test starts its routines, steps frames or
 * seconds, and then compares the whole trace.
 */
#include "platform/scene_loading.h"
#include "support/world_test.h"

namespace vant {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class Actor : public Component {
public:
    explicit Actor(Trace& sharedTrace) : trace(sharedTrace) {}

    // Refers to the fixture's list, so entries of several actors interleave in one order and can
    // still be read after an actor is destroyed.
    Trace& trace;
    // Stays unassigned on purpose: following it is what makes a routine fail in the empty
    // reference test.
    Ref<Object> neverSet;

    Routine noteAfter(float delay, std::string note) {
        co_await seconds(delay);
        trace.push_back(note);
    }
    // "ran on" shows that the body continued after the action without a wait between them,
    // "resumed" that the routine was still alive a frame later.
    Routine doThenWait(std::function<void()> action) {
        co_await nextFrame();
        action();
        trace.push_back("ran on");
        co_await nextFrame();
        trace.push_back("resumed");
    }
    Routine nested() {
        co_await noteAfter(1, "inner");
        trace.push_back("outer");
    }
    Routine everyKindOfWait() {
        co_await nextFrame();
        trace.push_back("frame");
        co_await endOfFrame();
        trace.push_back("end of frame");
        co_await until([this] { return object().name == "ready"; });
        trace.push_back("condition");
        co_await unscaledSeconds(0.5f);
        trace.push_back("unscaled");
        co_await seconds(0);
        trace.push_back("scaled");
    }
};

class Scheduler : public WorldTest {
protected:
    Actor& addActor() { return createObject("actor").add<Actor>(trace); }

    Trace trace;
};

TEST_F(Scheduler, TimedWaitsKeepTheirSecondsAndNest) {
    Actor& actor = addActor();
    actor.start(actor.nested());
    EXPECT_NEAR(secondsUntil([&] { return !trace.empty(); }), 1, 1e-3);
    // The wait above stops at the first entry, so finding both words shows that the outer routine
    // resumes in the same step in which the inner one ends.
    EXPECT_THAT(trace, ElementsAre("inner", "outer"));
}

TEST_F(Scheduler, APauseHoldsOnlyScaledWaitsAndCalls) {
    Actor& actor = addActor();
    setTimeScale(0);
    actor.start(actor.everyKindOfWait());
    // Even a delay of 0 is held at time scale 0, both for this call and for the seconds(0) at the
    // end of the routine.
    actor.callLater("note", 0, [&] { trace.push_back("call"); });
    stepFrames();
    EXPECT_THAT(trace, ElementsAre("frame", "end of frame"));
    actor.object().name = "ready";
    // Long enough for the unscaled half second, while scaled time still stands.
    stepSeconds(5);
    EXPECT_THAT(trace, ElementsAre("frame", "end of frame", "condition", "unscaled"));

    trace.clear();
    setTimeScale(1);
    stepFrames();
    EXPECT_THAT(trace, ElementsAre("call", "scaled"));
}

TEST_F(Scheduler, StoppingByNameStopsAllOfThatNameOnThatComponent) {
    Actor& actor = addActor();
    Actor& other = addActor();
    actor.start("blink", actor.noteAfter(1, "first"));
    // Stopped while it waits inside its inner routine, so neither "inner" nor "outer" may appear.
    actor.start("blink", actor.nested());
    actor.start(actor.noteAfter(1, "unnamed"));
    other.start("blink", other.noteAfter(1, "other"));
    actor.stopRoutines("blink");
    stepSeconds(2);
    EXPECT_THAT(trace, ElementsAre("unnamed", "other"));
}

TEST_F(Scheduler, ARoutineThatEndsItselfRunsOnToItsNextWait) {
    registerScene({"empty", [] {}});
    const std::pair<const char*, std::function<void(Actor&)>> ways[] = {
        {"stops itself", [](Actor& actor) { actor.stopAllRoutines(); }},
        {"deactivates its object", [](Actor& actor) { actor.object().setActive(false); }},
        {"destroys its object", [](Actor& actor) { destroy(actor.object()); }},
        {"destroys its component", [](Actor& actor) { destroyComponent(actor); }},
        {"loads a scene", [](Actor&) { loadScene("empty"); }},
    };
    for (const auto& [way, end] : ways) {
        trace.clear();
        // A new actor for each way, as the last one was left stopped, inactive or destroyed.
        Actor& actor = addActor();
        actor.start(actor.doThenWait([&, end = end] { end(actor); }));
        stepFrames(5);
        EXPECT_THAT(trace, ElementsAre("ran on")) << way;
    }
}

TEST_F(Scheduler, DisablingKeepsRoutinesAndDeactivatingKeepsOnlyCalls) {
    Actor& disabled = addActor();
    Actor& hidden = addActor();
    disabled.start(disabled.noteAfter(1, "disabled routine"));
    hidden.start(hidden.noteAfter(1, "hidden routine"));
    hidden.callLater("note", 2, [&] { trace.push_back("hidden call"); });
    disabled.enabled = false;
    hidden.object().setActive(false);
    stepSeconds(3);
    EXPECT_THAT(trace, ElementsAre("disabled routine", "hidden call"));
}

TEST_F(Scheduler, ARoutineRunOnAnotherComponentEndsWithItsOwn) {
    Actor& runner = addActor();
    Actor& author = addActor();
    // The body uses the members of author although runner started it, so it has to end with author
    // even while runner lives on.
    const RoutineHandle routine = runner.start(author.noteAfter(1, "too late"));
    EXPECT_TRUE(routine.isRunning());
    destroy(author.object());
    stepSeconds(2);
    EXPECT_FALSE(routine.isRunning());
    EXPECT_THAT(trace, ElementsAre());
}

TEST_F(Scheduler, AnEmptyReferenceEndsOnlyTheRoutineThatFollowedIt) {
    Actor& actor = addActor();
    actor.start(actor.doThenWait([&] { actor.neverSet->setActive(true); }));
    actor.start(actor.noteAfter(0.5f, "unharmed"));
    stepSeconds(1);
    expectError("on 'actor' failed: followed an empty reference");
    EXPECT_THAT(trace, ElementsAre("unharmed"));
}

TEST_F(Scheduler, RepeatingCallsStackKeepTheirCadenceAndCancelByName) {
    Actor& actor = addActor();
    int ticks = 0, tocks = 0;
    // At 47 frames a second 0.1 s is no whole number of frames. Counting each interval from the
    // frame that ran the last call would stretch it to 5 frames, or 0.106 s, and give about 940
    // ticks in place of 1000 for each of the two calls.
    setTargetFrameRate(47);
    actor.callRepeating("tick", 0.1f, 0.1f, [&] { ++ticks; });
    actor.callRepeating("tick", 0.1f, 0.1f, [&] { ++ticks; });
    actor.callRepeating("tock", 1, 1, [&] {
        // Cancels from inside the call itself; the count must then stay at 3 for the remaining 97
        // seconds.
        if (++tocks == 3) actor.cancelCalls("tock");
    });
    stepSeconds(100.05f);
    EXPECT_EQ(ticks, 2000);
    EXPECT_EQ(tocks, 3);
    EXPECT_TRUE(actor.isCallPending("tick"));

    destroy(actor.object());
    stepSeconds(1);
    EXPECT_EQ(ticks, 2000);
}

TEST_F(Scheduler, TheCaptureRateFixesAFramesLengthAndAHitchIsCapped) {
    world().step(3);
    EXPECT_FLOAT_EQ(frameTime(), 0.1f);
    setCaptureFrameRate(25);
    // A capture rate of 25 makes the frame 1 / 25 = 0.04 s long, however little time the step is
    // given.
    world().step(0.001f);
    EXPECT_FLOAT_EQ(frameTime(), 0.04f);
}

}  // namespace
}  // namespace vant
