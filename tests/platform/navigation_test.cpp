/*
 * Bakes a walkable mesh from box geometry and sends agents over it, checking both the plan and the
 * walk. A test first adds its own boxes to the yard's geometry, then bakes, then adds agents and
 * obstacles, since the mesh is built from the geometry as it stands at that moment. Obstacles
 * added later cut holes into the baked mesh instead. Many conditions passed to stepUntil also hold
 * expectations, so these are checked all along the way and not just at the end.
 */
#include "physics_yard.h"

namespace vant {
namespace {

// As a mask this area is 1 << 6 = 64, the value an agent reports while it stands in one.
constexpr int kCrouchArea = 6;

/// Two rooms either side of a wall at z = 0, with a doorway one metre wide at x = 0.
class Navigation : public PhysicsYard {
protected:
    Navigation() {
        addFloor(20);
        // Two side walls and a lintel leave a gap from x = -0.5 to 0.5 and up to y = 2.1.
        between({-10, 0, -0.1f}, {-0.5f, 3, 0.1f});
        between({0.5f, 0, -0.1f}, {10, 3, 0.1f});
        between({-0.5f, 2.1f, -0.1f}, {0.5f, 3, 0.1f});
    }

    // Call it after the last change to the geometry; boxes added later are not in the mesh.
    void bake() { createObject("Ground").add<NavSurface>(bakeNavigation(geometry)); }
    NavAgent& addAgent(Vec3 position) { return createObject("Agent", position).add<NavAgent>(); }
    // Having no path is not enough, because an agent also has none when planning failed, so the
    // distance to the destination is checked as well. An agent with a stopping distance above 0.05
    // does not pass.
    bool arrives(NavAgent& agent, float limit = 30) {
        return stepUntil([&] { return !agent.hasPath(); }, limit) &&
               distance(agent.object().position(), agent.destination()) < 0.05f;
    }
};

TEST_F(Navigation, AnAgentPlansAtOnceWalksThroughTheDoorwayAndStopsShort) {
    bake();
    NavAgent& agent = addAgent({-4, 0, -3});
    agent.stoppingDistance = 1;
    const Vec3 goal(-4, 0, 3);
    ASSERT_TRUE(agent.setDestination(goal));
    EXPECT_EQ(agent.pathStatus(), PathStatus::Complete);
    // The way leads round the wall's end: about 4.5 m to the doorway, 0.8 m through it and 4.5 m
    // back, where the straight line would be 6 m. The stopping distance is not taken off.
    EXPECT_NEAR(agent.remainingDistance(), 10.1f, 0.3f);
    // The first corner keeps clear of the wall's end at x = -0.5 and its face at z = -0.1.
    EXPECT_THAT(agent.steeringTarget(), IsNear(Vec3(-0.3f, 0, -0.4f), 0.3f));

    stepSeconds(0.8f);
    EXPECT_NEAR(length(agent.velocity()), agent.speed, 0.01f);
    EXPECT_LT(angleBetween(agent.object().forward(), agent.velocity()), 1);
    agent.stopped = true;
    // Stopping takes effect at once, before any step, and the path is kept for later.
    EXPECT_EQ(agent.velocity(), Vec3(0));
    const Vec3 halt = agent.object().position();
    stepSeconds(1);
    EXPECT_EQ(agent.object().position(), halt);

    agent.stopped = false;
    const auto hasArrived = [&] {
        // The probe sits one metre above the feet, so touching a wall or the doorway's sides on
        // any step fails.
        EXPECT_THAT(overlapSphere(agent.object().position() + kUp, 0.2f), testing::IsEmpty());
        EXPECT_NEAR(agent.object().position().y, 0, 0.011f);
        return !agent.hasPath();
    };
    ASSERT_TRUE(stepUntil(hasArrived, 5));
    // With a stopping distance of 1 the agent must halt inside that circle, yet at most 2 cm deep
    // in it.
    EXPECT_THAT(distance(agent.object().position(), goal), testing::AllOf(testing::Le(1), testing::Gt(0.98f)));
    EXPECT_EQ(agent.remainingDistance(), 0);
    EXPECT_EQ(agent.velocity(), Vec3(0));
    // The destination remains the goal itself, not the place where the agent halted.
    EXPECT_THAT(agent.destination(), IsNear(goal, 0.02f));
}

TEST_F(Navigation, EndsOffTheMeshMoveOntoItAndUnreachableOnesGivePartialPaths) {
    // These two walls and the floor's rim close off the corner from (5, 5) to (10, 10).
    between({5, 0, 5}, {5.2f, 3, 10});
    between({5, 0, 5}, {10, 3, 5.2f});
    // The cupboard's top is barred, so a goal inside it has to move to the floor beside it.
    between({-8, 0, 4}, {-6, 2.2f, 6}, kNotWalkable);
    // The top is walkable but 0.75 m up, too high to step onto, so it forms an island of its own.
    between({2, 0, -6}, {4, 0.75f, -4});
    bake();
    // Goals are moved to the mesh within a limited distance: 1.5 m beyond the rim at x = 10 still
    // works, 3 m does not.
    const std::pair<Vec3, PathStatus> cases[] = {
        {{3, 0.9f, -0.15f}, PathStatus::Complete},  // against a wall
        {{-7, 1, 5}, PathStatus::Complete},         // inside a cupboard
        {{4.31f, 0.9f, -5}, PathStatus::Complete},  // beside a platform
        {{3, 0.8f, -5}, PathStatus::Partial},       // on it
        {{7, 0, 7}, PathStatus::Partial},           // in the sealed room
        {{11.5f, 0, -5}, PathStatus::Complete},     // a little beyond the rim
        {{13, 0, -5}, PathStatus::Invalid},
    };
    NavAgent& agent = addAgent({-3, 0, -3});
    for (const auto& [goal, status] : cases) {
        agent.setDestination(goal);
        EXPECT_EQ(agent.pathStatus(), status) << testing::PrintToString(goal);
        EXPECT_EQ(findPath({-3, 0.9f, -3}, goal).status, status);
        // A partial path is still a path to walk; an invalid one leaves the agent with none, even
        // though the goal before it had given one.
        EXPECT_EQ(agent.hasPath(), status != PathStatus::Invalid);
    }
    agent.setDestination({7, 0, 7});
    ASSERT_TRUE(stepUntil([&] { return !agent.hasPath(); }));
    EXPECT_EQ(agent.pathStatus(), PathStatus::Partial);
    // Beside the sealed walls the farthest sensible halt is their outer corner, near (4.7, 4.7)
    // and about 3.25 m from the goal.
    EXPECT_LT(distance(agent.object().position(), Vec3(7, 0, 7)), 3.5f);

    // The floor ends at x = 10, some 50 m away, so a search radius of 5 finds nothing and 500
    // does. The mesh itself ends about 0.3 m short of rims and walls.
    EXPECT_FALSE(nearestNavPoint({60, 0, -5}, 5));
    EXPECT_THAT(nearestNavPoint({60, 0, -5}, 500).value().position, IsNear(Vec3(9.7f, 0, -5), 0.1f));
    EXPECT_THAT(nearestNavEdge({-5, 0, -1}).value().position, IsNear(Vec3(-5, 0, -0.4f), 0.1f));
}

TEST_F(Navigation, ALeafCarvesAtOnceSealsTheDoorwayShutAndIsWalkedRoundOpen) {
    bake();
    Object& hinge = createObject("Leaf", {-0.5f, 0, 0});
    // The box is shifted by half its width, so it hangs from the hinge at x = -0.5 and fills the
    // doorway as far as x = 0.5.
    auto& leaf = hinge.add<NavObstacle>(Vec3(1, 2.1f, 0.05f), Vec3(0.5f, 1.05f, 0));
    NavAgent& agent = addAgent({-2, 0, -0.6f});
    agent.setDestination({-2, 0, 0.6f});
    EXPECT_EQ(agent.pathStatus(), PathStatus::Partial);
    // Both switching states are tested without a step between, so the mesh has to follow before
    // the next search. This gives the open path's length to compare with.
    leaf.carving = false;
    const NavPath free = findPath({-2, 0, -0.6f}, {-2, 0, 0.6f});
    EXPECT_EQ(free.status, PathStatus::Complete);

    leaf.carving = true;
    stepFrames();
    hinge.setAngles({0, -90, 0});
    // The leaf now stands along z from 0 to 1 at x = -0.5. The steps let the hole follow it before
    // the agent plans.
    stepSeconds(0.2f);
    agent.setDestination({-2, 0, 0.6f});
    // The goal lies behind the open leaf, so the way has to go round its tip.
    EXPECT_GT(agent.remainingDistance(), free.length() + 0.6f);
    const auto hasArrived = [&] {
        const Vec3 place = agent.object().position();
        // Clamping z gives the leaf's nearest point: at z = 1.4 the distance is taken to its tip
        // at z = 1.
        EXPECT_GT(distance(place, Vec3(-0.5f, 0, std::clamp(place.z, 0.0f, 1.0f))), 0.15f);
        return !agent.hasPath();
    };
    ASSERT_TRUE(stepUntil(hasArrived));
    EXPECT_TRUE(arrives(agent));
}

TEST_F(Navigation, ADoorwayWithAnOpenLeafIsPassableHoweverItLiesOnTheGrid) {
    for (int i = 0; i < 40; ++i) {
        // Each round needs a fresh world and empty geometry, or earlier floors, walls and leaves
        // would add up.
        restartWorld();
        geometry = {};
        // Rounds 0 to 19 alternate between 0 and 90 degrees, later ones use odd angles.
        const Quat turn = euler(0, i < 20 ? float(i % 2) * 90 : float(i) * 7, 0);
        // Two rounds share a shift, as i / 2 is a whole division: round 5 moves by 0.05 m and
        // round 39 by 0.475 m on both axes.
        const auto at = [&](Vec3 place) { return Vec3(0.025f, 0, 0.025f) * float(i / 2) + turn * place; };
        geometry.addBox({0, -0.1f, 0}, {6, 0.2f, 6});
        for (const float x : {-3.5f, 3.5f}) geometry.addBox(at({x, 1.5f, 0}), {6, 3, 0.2f}, turn);
        bake();
        // The leaf covers x from 0.44 to 0.5, which narrows the one metre opening to 0.94 m.
        createObject("Leaf", at({0.47f, 1, 0.5f}), turn).add<NavObstacle>(Vec3(0.06f, 2, 1));
        EXPECT_EQ(findPath(at({1.5f, 0, -1}), at({1.5f, 0, 1})).status, PathStatus::Complete) << i;
    }
}

TEST_F(Navigation, AnAgentPlansAgainWhenAHoleOpensOnItsWayOrUnderIt) {
    bake();
    NavAgent& agent = addAgent({-8, 0, -5});
    agent.setDestination({8, 0, -5});
    stepSeconds(0.5f);
    // One hole opens under the agent's feet, the other spans 3 m across its straight way.
    createObject("Under", agent.object().position()).add<NavObstacle>();
    createObject("Ahead", {0, 0, -5}).add<NavObstacle>(Vec3(3));
    Vec3 last = agent.object().position();
    const auto isPassing = [&] {
        // The exchange hands back the previous place and stores the new one, so this measures a
        // single step. Leaving the hole must not be a leap.
        EXPECT_LT(distance(std::exchange(last, agent.object().position()), agent.object().position()), 0.15f);
        return last.x > 0;
    };
    ASSERT_TRUE(stepUntil(isPassing));
    // The block reaches 1.5 m to either side of z = -5, and the agent has to pass with some room
    // to spare.
    EXPECT_GT(std::abs(last.z + 5), 1.6f);
    EXPECT_TRUE(arrives(agent));
}

TEST_F(Navigation, AgentsGiveWayInTheOpenAndNeverWedgeInTheDoorway) {
    bake();
    NavAgent &east = addAgent({-4, 0, -8}), &west = addAgent({4, 0, -8});
    east.setDestination({4, 0, -8});
    west.setDestination({-4, 0, -8});
    const auto havePassed = [&] {
        EXPECT_GT(distance(east.object().position(), west.object().position()), 0.55f);
        return !east.hasPath() && !west.hasPath();
    };
    EXPECT_TRUE(stepUntil(havePassed, 4));

    // This agent has no goal and stands in the middle of the doorway the crowd must use.
    addAgent({});
    Refs<NavAgent> crowd;
    for (int i = 0; i < 8; ++i) {
        // Four columns 0.7 m apart start on both sides, and each goal is the start mirrored
        // through the doorway: (-0.3, 3) goes to (0.3, -3).
        const Vec3 start(float(i / 2) * 0.7f - 1, 0, i % 2 ? 3 : -3);
        crowd.push_back(addAgent(start));
        crowd.back()->setDestination(-start);
    }
    stepSeconds(3.5f);
    // Nearly all the time was spent above; the 0.1 s here leaves no room for a straggler.
    for (const Ref<NavAgent>& agent : crowd) EXPECT_TRUE(arrives(*agent, 0.1f));
}

TEST_F(Navigation, AnAgentWaitsShortOfWhomItGivesWayToWhileHeStandsAheadAndNotWhenHeIsBehind) {
    bake();
    NavAgent& agent = addAgent({-4, 0, -8});
    Object& bystander = createObject("Bystander", {0, 0, -8});
    agent.givesWayTo = bystander;
    agent.clearance = 1.2f;
    agent.setDestination({4, 0, -8});
    stepSeconds(3);
    // It halts at x = -1.2, its clearance short of the bystander at 0.
    EXPECT_NEAR(agent.object().position().x, -agent.clearance, 0.1f);
    EXPECT_EQ(agent.velocity(), Vec3(0));
    EXPECT_TRUE(agent.hasPath()) << "it waits, and does not give up";

    // Two metres to the side is beyond the clearance, so the way is free again.
    bystander.setPosition({0, 0, -6});
    EXPECT_TRUE(arrives(agent, 5));
    // He is now 0.5 m from the agent, well within the clearance, but away from where it is
    // heading.
    bystander.setPosition({4.5f, 0, -8});
    agent.setDestination({-4, 0, -8});
    EXPECT_TRUE(arrives(agent, 5)) << "he is behind it";
}

TEST_F(Navigation, LowPassagesAreWalkableOnlyAsAnAreaOfTheirOwnWhichMasksCanBar) {
    // Each block leaves 1 m of height and runs from the floor's rim to the dividing wall, so there
    // is no way round. The volume below marks just the right-hand passage.
    for (const float x : {-5.0f, 5.0f}) between({x - 1, 1, -10}, {x + 1, 3, 0});
    geometry.volumes.push_back({{5, 0.5f, -5}, {2, 1, 10}, 0, kCrouchArea});
    bake();
    EXPECT_EQ(findPath({0, 0, -5}, {-8, 0, -5}).status, PathStatus::Partial);
    EXPECT_EQ(findPath({0, 0, -5}, {8, 0, -5}, maskOfArea(0)).status, PathStatus::Partial);
    NavAgent& agent = addAgent({0, 0, -5});
    // The result is a mask, so area 0 reads as 1.
    EXPECT_EQ(agent.areaUnderfoot(), 1u);
    agent.setDestination({8, 0, -5});
    ASSERT_TRUE(stepUntil([&] { return agent.object().position().x > 5; }, 5));
    EXPECT_EQ(agent.areaUnderfoot(), 64u);
    EXPECT_TRUE(arrives(agent));
}

TEST_F(Navigation, ADisabledAgentIgnoresOrdersButAWarp) {
    bake();
    NavAgent& agent = addAgent({0, 0, -5});
    agent.setDestination({0, 0, 5});
    agent.enabled = false;
    EXPECT_FALSE(agent.setDestination({3, 0, -5}));
    EXPECT_FALSE(agent.isOnMesh());
    agent.warp({4, 0.5f, 4});
    stepSeconds(1);
    agent.enabled = true;
    stepSeconds(1);
    // Warping while disabled sets the position as given, and enabling does not pull it down to the
    // mesh. The warp below, with the agent enabled, does.
    EXPECT_EQ(agent.object().position(), Vec3(4, 0.5f, 4));

    EXPECT_TRUE(agent.warp({4, 0.5f, 4}));
    EXPECT_THAT(agent.object().position(), IsNear(Vec3(4, 0, 4), 0.02f));
    EXPECT_FALSE(agent.warp({40, 0, 4}));
    // The failed warp leaves the agent without mesh underfoot, so even a goal on the floor is
    // refused.
    EXPECT_FALSE(agent.setDestination({}));
    EXPECT_EQ(agent.pathStatus(), PathStatus::Invalid);
}

TEST_F(Navigation, AgentsOfAnySpeedReachEveryGoalAmongPillarsAndUpAStair) {
    Random& random = world().random;
    addStairs({8.5f, 0, -8}, 1.2f, 16);
    between({-9, 2.7f, -3.52f}, {9.5f, 2.88f, -0.5f});
    for (int i = 0; i < 24; ++i) {
        // Six columns and four rows: pillar 13 stands at (-5, 1, 2). They are 2 m high and end
        // below the upper floor at 2.7 m.
        const Vec3 center(float(i % 6) * 3 - 8, 1, float(i / 6) * 4 - 6);
        block("Pillar", center, {0.8f, 2, 0.5f}, euler(0, random.between(0.0f, 90.0f), 0), kNotWalkable);
    }
    bake();
    NavAgent& agent = addAgent({0, 0, -1});
    agent.autoBraking = false;
    for (int trip = 0; trip < 120; ++trip) {
        agent.speed = std::array{2.0f, 4.0f, 35.0f}[trip % 3];
        // Three speeds against every fourth trip bring each speed upstairs within 12 trips.
        const bool upstairs = trip % 4 == 0;
        agent.setDestination(
            {random.between(-9.0f, 7.0f), upstairs ? 2.9f : 0, upstairs ? -2 : random.between(-9.0f, 9.0f)});
        ASSERT_EQ(agent.pathStatus(), PathStatus::Complete) << trip;
        const auto hasArrived = [&] {
            const Vec3 place = agent.object().position();
            // The ray starts 0.5 m above the feet, so a hit at 0.5 means standing on the ground;
            // 0.2 m allows for the steps of the stair.
            EXPECT_NEAR(castRay({place + kUp * 0.5f, kDown}).value().distance, 0.5f, 0.2f) << trip;
            return !agent.hasPath();
        };
        // The time allowed follows from the plan: 20 m at speed 4 gets 5 + 4 = 9 s.
        ASSERT_TRUE(stepUntil(hasArrived, agent.remainingDistance() / agent.speed + 4)) << trip;
        ASSERT_TRUE(arrives(agent)) << trip;
    }
}

TEST_F(Navigation, BadInputIsAnErrorAndLeavesAgentsOffTheMesh) {
    std::vector<uint8_t> baked = bakeNavigation(geometry);
    // A single flipped bit has to be noticed when the surface is added. It is reported as an
    // error, and the agent simply finds no mesh.
    baked[baked.size() / 2] ^= 1;
    createObject("Ground").add<NavSurface>(baked);
    expectError("damaged");
    EXPECT_FALSE(addAgent({}).setDestination({1, 0, 0}));
    stepFrames();

    // The index points far beyond the few vertices of the yard.
    geometry.indices.back() = 100000;
    EXPECT_THROW(bakeNavigation(geometry), std::invalid_argument);
}

}  // namespace
}  // namespace vant
