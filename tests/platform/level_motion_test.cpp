/*
 * Moves a walker, agents, a car and a camera through the sample level and checks where they end
 * up. The level gives named markers, and roomAt() tells the room of a point; tests use the markers
 * as starts and goals and the rooms as proof that nobody went through a wall. Walkers are moved
 * step by step by the test, while agents, bodies and cutscenes run on as simulated time is
 * stepped. Random choices come from the world's seeded chance(), so a run can be repeated.
 */
#include "physics_yard.h"
#include "platform/audio.h"
#include "platform/cutscene.h"
#include "platform/level.h"
#include "platform/renderer/camera.h"

namespace vant {
namespace {

/// Walking, driving and falling in the sample level, as the build makes it from its data.
class LevelMotion : public PhysicsYard {
protected:
    LevelMotion() : level(loadLevel("sample")) {}

    Vec3 at(std::string_view marker) const { return level->marker(marker).position; }
    NavAgent& agentAt(Vec3 position) { return createObject("Agent", position).add<NavAgent>(); }

    /// Runs the capsule along the navigation mesh's way to the goal. False if it does not get there.
    bool runTo(CharacterController& walker, Vec3 goal, float speed) {
        // The direction is worked out anew at each step, so a walker pushed aside still heads for
        // the corner. Corners are judged without height, for the stairs' sake, and given up after
        // 200 steps. The last check includes the height and decides.
        for (const Vec3& corner : findPath(feetOf(walker), goal).corners) {
            for (int step = 0; step < 200 && length(flat(corner - feetOf(walker))) > 0.2f; ++step) {
                walk(walker, normalized(flat(corner - feetOf(walker))) * speed, kPhysicsStepSeconds);
            }
        }
        return distance(feetOf(walker), goal) < 0.3f;
    }

    Ref<Level> level;
};

TEST_F(LevelMotion, ACapsuleRammedAboutForTenMinutesNeverPassesThroughOrSticks) {
    constexpr float kSpeed = 10;
    const char* const places[] = {"in-duct", "store", "stair-top", "start", "stair-foot", "corridor"};
    CharacterController& walker = addWalker(at("start"));
    for (int round = 0; gameTime() < 600; ++round) {
        const std::string_view place = places[round % std::size(places)];
        // The walker travels crouched between places, as the way may lead through the duct, and
        // stands up after arriving, except in the duct itself.
        walker.setHeight(0.9f);
        walker.stepOffset = 0.15f;
        ASSERT_TRUE(runTo(walker, at(place), kSpeed)) << place << testing::PrintToString(feetOf(walker));

        const float height = place == "in-duct" ? 0.9f : 1.8f;
        walker.setHeight(height);
        walker.stepOffset = 0.25f;
        for (int dash = 0; dash < 12; ++dash) {
            const Vec3 velocity = euler(0, chance().between(0, 360), 0) * kForward * kSpeed;
            for (int step = 0; step < 25; ++step) {
                const Vec3 before = walker.object().position();
                walk(walker, velocity, kPhysicsStepSeconds);
                const Vec3 center = walker.object().position();
                // Catches a jump through a thin wall, after which the capsule could stand free on
                // the other side and pass the overlap check below.
                ASSERT_FALSE(castLine(before, center));
                // These are the centres of the capsule's two round ends, at 0.6 above and below
                // the middle for a height of 1.8, and at 0.15 for 0.9. The probe is 0.005 slimmer
                // than the radius of 0.3, so touching a wall is allowed. The one hit expected is
                // the walker itself.
                for (const float end : {0.3f - height / 2, height / 2 - 0.3f}) {
                    ASSERT_EQ(overlapSphere(center + kUp * end, 0.295f).size(), 1u) << testing::PrintToString(center);
                }
            }
        }
        walk(walker, {}, 1);
        ASSERT_EQ(walker.velocity(), Vec3(0));
        ASSERT_THAT(level->roomAt(walker.object().position()), testing::Not(testing::AnyOf("", "sealed")));
    }
}

TEST_F(LevelMotion, AgentsPassInTheDoorwayGoRoundItsLeafClimbTheStairAndCannotReachTheSealedRoom) {
    const Vec3 inStudy(5, 0, 1.2f);
    // Measured before the leaf exists, to compare with the way round it.
    const float freeWay = findPath(inStudy, at("corridor")).length();
    const Vec3 leaf(5.45f, 1, 2.03f);
    createObject("Leaf", leaf).add<NavObstacle>(Vec3(1, 2, 0.05f));
    // The two swap places through the same doorway, so they must give way to each other.
    NavAgent &leaving = agentAt(inStudy), &entering = agentAt(at("corridor"));
    leaving.setDestination(at("corridor"));
    entering.setDestination(inStudy);
    EXPECT_GT(leaving.remainingDistance(), freeWay + 0.5f);
    stepSeconds(2);
    EXPECT_THAT(leaving.object().position(), IsNear(at("corridor"), 0.05f));
    EXPECT_THAT(entering.object().position(), IsNear(inStudy, 0.05f));

    leaving.setDestination(at("stair-top"));
    entering.setDestination(at("sealed"));
    // A goal that cannot be reached still gives a path, which ends as near as the agent can get.
    EXPECT_EQ(entering.pathStatus(), PathStatus::Partial);
    stepSeconds(5);
    EXPECT_THAT(leaving.object().position(), IsNear(at("stair-top"), 0.05f));
    EXPECT_NE(level->roomAt(entering.object().position() + kUp), "sealed");
}

TEST_F(LevelMotion, ACarDrivesSteersAndIsStoppedByTheWall) {
    Body& car = addCar(at("start") + Vec3(-0.5f, 0, 0.3f), euler(0, 90, 0));
    control(car, 800, 30);
    stepSeconds(5);
    EXPECT_GT(car.object().position().x, 3.3f);
    // The car starts at 90 degrees, facing along x, and the steering must have turned it by more
    // than 10. An upward part above 0.98 below means a lean of less than about 11 degrees.
    EXPECT_GT(deltaAngle(90, car.object().angles().y), 10);
    EXPECT_EQ(level->roomAt(car.centerOfMass()), "study");
    EXPECT_GT(car.object().up().y, 0.98f);
}

TEST_F(LevelMotion, ACutsceneFliesTheCameraFromRoomToRoomAndFiresEachSignalAndSoundOnce) {
    const Vec3 rest = at("store") + kUp;
    Object& eye = createObject("Eye", rest);
    eye.add<Camera>();
    eye.add<CameraRig>();
    std::vector<std::string> roomsAtSignals;
    const auto noteRoom = [&] { roomsAtSignals.push_back(level->roomAt(eye.position())); };
    auto& player = createObject("Cutscene").add<CutscenePlayer>();
    player.cutscene = Cutscene(4)
                          .shot(0, {.from = at("start") + kUp, .to = at("corridor") + kUp, .lookAt = rest})
                          .signal(0.5f, noteRoom)
                          .sound(1, "beep1")
                          .signal(2.4f, noteRoom)
                          .shot(2.5f, {.from = at("stair-top") + kUp, .lookAt = at("stair-foot")})
                          .sound(3, "error", level->objectAt("stair-foot"))
                          .signal(4, noteRoom);
    // The first shot runs from 0 to 2.5 seconds, so the signal at 2.4 comes just before its end in
    // the corridor. The one at 4 falls on the very end and must still see the stairwell, before
    // the camera goes back to its rest in the store.
    player.play();

    EXPECT_NEAR(secondsUntil([] { return audio::isPlaying("beep1"); }), 1, 0.03f);
    // Counted from the first sound at 1 second, so 2 more lead to the sound at 3.
    EXPECT_NEAR(secondsUntil([] { return audio::isPlaying("error"); }), 2, 0.03f);
    stepSeconds(3);
    EXPECT_THAT(roomsAtSignals, testing::ElementsAre("study", "corridor", "stairwell"));
    EXPECT_EQ(audio::timesPlayed("beep1"), 1);
    EXPECT_EQ(audio::timesPlayed("error"), 1);
    EXPECT_EQ(eye.position(), rest);
}

TEST_F(LevelMotion, TwoRunsWithOneSeedEndInTheSameState) {
    const auto play = [&](uint64_t seed) {
        // The seed must be set before the restart that uses it. The restart ends the old world, so
        // the level is loaded again and the walker and movers are made afresh in each run.
        options.seed = seed;
        restartWorld();
        level = loadLevel("sample");
        CharacterController& walker = addWalker(at("start"));
        Refs<Object> movers{walker.object()};
        for (int round = 0; round < 10; ++round) {
            Body& item = loose<BoxCollider>("Item", at("corridor") + kUp * 2.0f, Vec3(0.2f));
            item.addImpulse(chance().direction() * 8.0f);
            NavAgent& agent = agentAt(at("store"));
            agent.object().add<CapsuleCollider>(0.3f, 1.8f, kUp);
            agent.setDestination(at(round % 2 ? "start" : "stair-top") + flat(chance().insideUnitSphere()));
            movers.insert(movers.end(), {item.object(), agent.object()});
            walk(walker, chance().direction() * 4.0f, 1);
        }
        std::vector<Mat4> poses;
        for (const Ref<Object>& mover : movers) poses.push_back(mover->matrix());
        return poses;
    };
    const std::vector<Mat4> first = play(7);
    // A different seed must give different poses, or the equality below would say nothing. The run
    // with 8 in between also shows that nothing carries over from one world to the next.
    EXPECT_FALSE(play(8) == first);
    EXPECT_TRUE(play(7) == first);
}

}  // namespace
}  // namespace vant
