/*
 * Walks a character controller over steps, stairs, slopes, vents, lifts and clutter, and checks
 * where its feet end up and what velocity it reports. A test lays out its boxes, adds a walker and
 * drives it with walk, which takes a velocity and a number of seconds. Where a fault could show
 * for a single physics step, the test walks one step at a time and asserts after each. Many
 * expected positions come from a body about 0.3 m in radius.
 */
#include "physics_yard.h"

namespace vant {
namespace {

using Walking = PhysicsYard;

TEST_F(Walking, ClimbsStepsUpToItsOffsetAtAnySpeedAndGirth) {
    addFloor();
    // Each combination gets a lane of its own, 3 m from the next and with a block 2 m wide, so no
    // walker meets another's block: 45 lanes, from x = -87 to x = 45.
    float lane = -90;
    for (const float radius : {0.2f, 0.3f, 0.5f}) {
        for (const float speed : {0.5f, 3.0f, 10.0f}) {
            for (const float step : {0.05f, 0.15f, 0.24f, 0.28f, 0.5f}) {
                lane += 3;
                between({lane - 1, 0, 1}, {lane + 1, step, 9});
                CharacterController& walker = addWalker({lane, 0, 0}, radius);
                // Lasting 3 / speed seconds, the walk covers 3 m at any speed if nothing stops it,
                // while a blocked walker stays short of the face at z = 1. That is why 2.7 tells
                // the two apart.
                walk(walker, kForward * speed, 3 / speed);
                const Vec3 feet = feetOf(walker);
                SCOPED_TRACE(fmt::format("radius {} speed {} step {}", radius, speed, step));
                EXPECT_NEAR(feet.y, step < walker.stepOffset ? step : 0, 0.015f);
                EXPECT_EQ(feet.z > 2.7f, step < walker.stepOffset);
            }
        }
    }
}

TEST_F(Walking, TakesStairsBothWaysAtFullPaceAndStandsStillOnThem) {
    addFloor();
    addStairs({0, 0, 1}, 4, 16);
    CharacterController& walker = addWalker({});
    walk(walker, {0.3f, 0, 2}, 2);
    EXPECT_NEAR(feetOf(walker).z, 4, 0.1f);
    EXPECT_NEAR(feetOf(walker).y, 2.1f, 0.15f);
    const Vec3 stop = feetOf(walker);
    walk(walker, {}, 2);
    // Compared exactly, because even a slow creep down the stairs would add up.
    EXPECT_EQ(feetOf(walker), stop);
    EXPECT_EQ(walker.velocity(), Vec3(0));
    for (int i = 0; i < 100; ++i) {
        walk(walker, kBack * 2.0f, kPhysicsStepSeconds);
        ASSERT_TRUE(walker.isGrounded()) << i;
    }
    EXPECT_NEAR(feetOf(walker).y, 0, 0.015f);
}

TEST_F(Walking, ClimbsGentleSlopesAndSlidesOffSteepOnes) {
    addFloor();
    block("Gentle", {0, 0, 1}, {2, 0.01f, 20}, euler(-35, 0, 0));
    block("Steep", {5, 0, 1}, {2, 0.01f, 20}, euler(-60, 0, 0));
    CharacterController& climber = addWalker({});
    walk(climber, kForward * 2.0f, 2);
    EXPECT_NEAR(feetOf(climber).z, 4, 0.1f);
    walk(climber, {}, 0.1f);
    EXPECT_EQ(climber.velocity(), Vec3(0));

    // At z = 2 the steep plate is tan 60° x 1 m = 1.73 m high, so the climber drops onto it and
    // then pushes uphill for 3 s without gaining a hold.
    climber.object().setPosition({5, 5, 2});
    walk(climber, kForward * 2.0f, 3);
    EXPECT_LT(feetOf(climber).y, 0.1f);
}

TEST_F(Walking, KeepsItsPaceAlongAWallAndAFloorMadeOfManyBoxes) {
    for (float z = 0; z < 20; ++z) {
        between({-2, -0.2f, z}, {2, 0, z + 1});
        between({0.5f, 0, z}, {0.7f, 3, z + 1});
    }
    CharacterController& walker = addWalker({0, 0, 0.5f});
    // Half a second brings the walker against the wall before its pace is measured. After that
    // only the forward 3 m/s of the push may remain, and the seams between the boxes, 1 m apart,
    // must not catch it.
    walk(walker, {3, 0, 3}, 0.5f);
    for (int i = 0; i < 250; ++i) {
        walk(walker, {3, 0, 3}, kPhysicsStepSeconds);
        ASSERT_THAT(walker.velocity(), IsNear(kForward * 3.0f, 0.15f)) << i;
    }
    between({-2, 0, 18}, {2, 3, 19});
    walk(walker, {3, 0, 3}, 2);
    EXPECT_EQ(walker.velocity(), Vec3(0));
}

TEST_F(Walking, EntersAVentOnlyCrouchedAndGrowsNoTallerThanItInside) {
    addFloor();
    // The gap between the two slabs runs from 0.12 to 1.07, so it is 0.95 m high: enough for a
    // height of 0.9, not for 1.8.
    between({-2, 0, 2}, {2, 0.12f, 6});
    between({-2, 1.07f, 2}, {2, 1.09f, 6});
    CharacterController& walker = addWalker({});
    walk(walker, kForward * 10.0f, 1);
    EXPECT_LT(feetOf(walker).z, 1.8f);

    walker.setHeight(0.9f);
    walk(walker, {}, 0.2f);
    walk(walker, kForward * 2.0f, 1);
    EXPECT_THAT(feetOf(walker), IsNear(Vec3(0, 0.12f, 3.7f), 0.15f));

    walker.setHeight(1.8f);
    walk(walker, {}, 0.5f);
    // The object's position is the middle of the body, so 0.6 means that it has grown to fill the
    // gap: 0.12 + 0.95 / 2 = 0.595. Had it stayed 0.9 m tall, this would be 0.57.
    EXPECT_NEAR(walker.object().position().y, 0.6f, 0.02f);
    EXPECT_EQ(walker.velocity(), Vec3(0));
    walk(walker, kForward * 2.0f, 2);
    EXPECT_THAT(feetOf(walker), IsNear(Vec3(0, 0, 7.7f), 0.2f));
}

TEST_F(Walking, RidesItsParentAndRecoversFromTeleportsIntoFloorAndWall) {
    addFloor();
    Object& lift = block("Lift", {0, 0.05f, 0}, {2, 0.1f, 2});
    CharacterController& walker = addWalker({0, 0.1f, 0});
    walker.object().setParent(lift);
    walk(walker, {}, 0.1f);
    for (const float speed : {3.0f, -2.0f}) {
        for (int i = 0; i < 100; ++i) {
            lift.translate(kUp * speed * kPhysicsStepSeconds);
            walk(walker, {}, kPhysicsStepSeconds);
            ASSERT_TRUE(walker.isGrounded());
            ASSERT_EQ(walker.velocity(), Vec3(0));
        }
    }
    // Up at 3 m/s and down at 2 m/s for 100 steps of 0.02 s each: 0.1 + 6 - 4 = 2.1.
    EXPECT_NEAR(feetOf(walker).y, 2.1f, 0.015f);

    between({10, 0, -5}, {10.1f, 3, 5});
    walker.object().setParent({});
    // This puts the lower half of the body under the floor and its side 0.2 m into the wall, so it
    // has to be pushed both up and left.
    walker.object().setPosition({9.9f, 0, 0});
    walk(walker, {}, 0.1f);
    EXPECT_THAT(feetOf(walker), IsNear(Vec3(9.7f, 0, 0), 0.03f));
}

TEST_F(Walking, IsNotSqueezedThroughAWallByAMover) {
    addFloor();
    between({1, 0, -5}, {1.05f, 3, 5});
    Object& press = block("Press", {-2, 1, 0}, {2, 2, 4});
    CharacterController& walker = addWalker({});
    // The press's right face starts at x = -1 and travels 2.5 m, ending beyond the wall at x = 1,
    // so the walker runs out of room between them.
    for (int i = 0; i < 100; ++i) {
        press.translate(kRight * 0.025f);
        walk(walker, {}, kPhysicsStepSeconds);
        ASSERT_LT(feetOf(walker).x, 0.71f);
        ASSERT_GT(feetOf(walker).y, 0);
    }
}

TEST_F(Walking, NeverSinksIntoOrSticksInClutterOfBoxesOrTriangles) {
    Random& random = world().random;
    addFloor(14);
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        block("Wall", euler(0, yaw, 0) * Vec3(0, 5, 6), {14, 10, 0.02f}, euler(0, yaw, 0));
    }
    for (int i = 0; i < 25; ++i) {
        const Vec3 size(random.between(0.05f, 2.0f), random.between(0.05f, 1.5f), random.between(0.05f, 2.0f));
        const Vec3 center(random.between(-6.0f, 6.0f), i % 5 ? 0 : 1.7f, random.between(-6.0f, 6.0f));
        block("Junk", center, size, euler(i % 2 ? random.between(0.0f, 90.0f) : 0, random.between(0.0f, 360.0f), 0));
    }
    CharacterController& walker = addWalker({0, 4, 0});
    for (const bool asTriangles : {false, true}) {
        if (asTriangles) {
            for (const Ref<BoxCollider>& box : findComponents<BoxCollider>()) box->enabled = false;
            createObject("Mesh").add<MeshCollider>(
                std::make_shared<CollisionMesh>(CollisionMesh{geometry.positions, geometry.indices}));
        }
        int blockedInARow = 0;
        for (int run = 0; run < 300; ++run) {
            const Vec3 start = feetOf(walker), velocity = euler(0, random.between(0.0f, 360.0f), 0) * kForward * 10.0f;
            for (int i = 0; i < 25; ++i) {
                walk(walker, velocity, kPhysicsStepSeconds);
                for (const float height : {0.3f, 0.9f, 1.5f}) {
                    // The spheres are slightly thinner than the body and lie inside it, so the one
                    // collider they may touch is the walker's own.
                    ASSERT_EQ(overlapSphere(feetOf(walker) + kUp * height, 0.295f).size(), 1u) << run << " " << height;
                }
            }
            ASSERT_TRUE((Bounds{{-6, 0, -6}, {6, 5, 6}}).contains(feetOf(walker)));
            // A free run covers 5 m. Less than 0.2 m may just be a wall ahead, but 15 such runs in
            // a row, each in a random direction, mean that the walker is stuck.
            blockedInARow = distance(start, feetOf(walker)) < 0.2f ? blockedInARow + 1 : 0;
            ASSERT_LT(blockedInARow, 15) << run;
            if (run % 10 != 0) continue;
            walk(walker, {}, 1.5f);
            ASSERT_EQ(walker.velocity(), Vec3(0)) << run;
        }
    }
}

}  // namespace
}  // namespace vant
