/*
 * Checks how spatial queries and contact hooks behave in small worlds built through the shared
 * fixture. A test places shapes, moves them by stepping frames or walking a controller, then
 * compares what the ContactLog components wrote with the exact sequence expected. Queries have to
 * answer from the current state of the scene with no step in between, while contacts are looked at
 * after frames have been stepped.
 */
#include "physics_yard.h"

namespace vant {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Queries = PhysicsYard;
using Contacts = PhysicsYard;

std::shared_ptr<CollisionMesh> cubeMesh() {
    NavGeometry cube;
    cube.addBox({}, Vec3(1));
    return std::make_shared<CollisionMesh>(CollisionMesh{cube.positions, cube.indices});
}

TEST_F(Queries, RaysMeetEachShapeOnItsScaledSurfaceAndIgnoreItFromInside) {
    // With scale 2 the near surface lies at 10 - 1 = 9 for each shape. The X capsule shows that
    // rotation counts: turned by 90 degrees its long axis follows the ray, while its scaled radius
    // alone would give 9.6.
    const std::function<void(Object&)> shapes[] = {
        [](Object& o) { o.add<BoxCollider>(); },
        [](Object& o) { o.add<SphereCollider>(); },
        [](Object& o) { o.add<CapsuleCollider>(); },
        [](Object& o) { o.add<CapsuleCollider>(0.2f, 1.0f, Vec3(), CapsuleCollider::Direction::X); },
        [](Object& o) { o.add<CharacterController>(0.5f); },
        [](Object& o) { o.add<MeshCollider>(cubeMesh(), true); },
    };
    for (const auto& addShape : shapes) {
        Object& target = createObject("Target", {0, 0, 10}, euler(0, 90, 0));
        target.setLocalScale(Vec3(2));
        addShape(target);
        // The direction has length 5, yet the distance must be 9: it is measured in world units,
        // not in multiples of the direction.
        const auto hit = castRay({{}, {0, 0, 5}});
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, 9, 0.01f);
        EXPECT_THAT(hit->normal, IsNear(kBack, 0.02f));
        EXPECT_FALSE(castRay({}, 8.9f));
        EXPECT_FALSE(castRay({{0, 0, 9.5f}, kForward}));
        EXPECT_FALSE(castRay({{1.1f, 0, 0}, kForward}));
        // The targets share one position, so this one has to leave before the next shape is tried.
        target.setActive(false);
    }
    createObject("Surface", {0, 0, 10}).add<MeshCollider>(cubeMesh());
    EXPECT_NEAR(castRay({{0.1f, 0.2f, 0}, kForward}).value().distance, 9.5f, 1e-3f);
}

TEST_F(Queries, FilterByLayerAndTriggerAndSeeChangesOfTheSameFrame) {
    Object& hidden = block("Hidden", {0, 0, 2}, Vec3(1));
    hidden.setLayer(2);
    block("Zone", {0, 0, 4}, Vec3(1)).get<Collider>()->setTrigger(true);
    Object& holder = createObject("Holder");
    block("Wall", {0, 0, 6}, Vec3(1)).setParent(holder);
    const auto seen = [](auto... filter) { return castRay({}, 50, filter...).value().object().name; };
    EXPECT_EQ(seen(), "Zone");
    EXPECT_EQ(seen(LayerMask::all()), "Hidden");
    EXPECT_EQ(seen(kDefaultRayLayers, Triggers::Ignore), "Wall");

    // No frame is stepped from here on. Moving the parent brings the wall's front from 5.5 to 2.5,
    // ahead of the zone's at 3.5.
    holder.translate({0, 0, -3});
    EXPECT_EQ(seen(), "Wall");
    hidden.setLayer(0);
    EXPECT_EQ(seen(), "Hidden");
    EXPECT_FALSE(castLine({}, {0, 0, 1.4f}));
    // The corner of the sphere's box reaches all three, the sphere itself only the middle one.
    EXPECT_EQ(overlapSphere({1.2f, 0, 3}, 0.8f).size(), 1u);
    EXPECT_EQ(overlapSphere({0, 0, 3}, 1, LayerMask::all(), Triggers::Ignore).size(), 2u);
}

TEST_F(Queries, AMalformedMeshIsAnErrorAndNoCrash) {
    createObject("Bad", {5, 0, 0})
        .add<MeshCollider>(std::make_shared<CollisionMesh>(CollisionMesh{{Vec3()}, {0, 1, 2}}));
    EXPECT_FALSE(castRay({}));
    expectError("malformed");
}

TEST_F(Contacts, ATriggerNeedsABodyOrControllerAndTellsBothSidesEvenWhenDisabled) {
    Object& zone = block("Zone", {0, 1, 3}, Vec3(2));
    zone.get<Collider>()->setTrigger(true);
    auto& zoneLog = zone.add<ContactLog>();
    zoneLog.enabled = false;
    addFloor();
    CharacterController& walker = addWalker({});
    auto& walkerLog = walker.object().add<ContactLog>();

    walk(walker, kForward * 3.0f, 2);
    EXPECT_THAT(zoneLog.lines, ElementsAre("enter Walker", "exit Walker"));
    EXPECT_THAT(walkerLog.lines, ElementsAre("enter Zone", "exit Zone"));
    // With its radius of 0.3 the walker overlaps the zone from z = 1.7 to 4.3, which is 2.6 m at 3
    // m/s, or about 43 steps.
    EXPECT_NEAR(zoneLog.stays, 2.6f / 3 / kPhysicsStepSeconds, 2);
}

TEST_F(Contacts, EveryEnterGetsOneExitHoweverTheContactEnds) {
    setLayersTouch(0, 7, false);
    // Layer 7 no longer touches layer 0, so changing layer ends the contact. Unparenting the hand
    // or destroying the parent's body leaves a collider without a body, which a trigger does not
    // count.
    const std::function<void(Object&)> endings[] = {
        [](Object& o) { o.translate(kUp * 9.0f); },
        [](Object& o) { o.get<Collider>()->enabled = false; },
        [](Object& o) { o.setActive(false); },
        [](Object& o) { o.setLayer(7); },
        [](Object& o) { o.setParent({}); },
        [](Object& o) { destroy(o); },
        [](Object& o) { destroyComponent(o.get<Collider>()); },
        [](Object& o) { destroyComponent(o.parent()->get<Body>()); },
    };
    Vec3 place;
    for (const auto& end : endings) {
        place.x += 10;
        Object& zone = block("Zone", place, Vec3(2));
        zone.get<Collider>()->setTrigger(true);
        auto& zoneLog = zone.add<ContactLog>();
        Object& visitor = createObject("Visitor", place);
        visitor.add<Body>(true);
        auto& bodyLog = visitor.add<ContactLog>();
        Object& hand = visitor.addChild("Hand");
        hand.add<SphereCollider>();
        stepFrames(2);
        end(hand);
        stepFrames(3);
        // The zone hears the name of the collider's object, not of the body's. The log beside the
        // body hears of its child's contacts, even after the hand or the body is gone.
        EXPECT_THAT(zoneLog.lines, ElementsAre("enter Hand", "exit Hand")) << place.x;
        EXPECT_THAT(bodyLog.lines, ElementsAre("enter Zone", "exit Zone")) << place.x;
    }
}

TEST_F(Contacts, AZoneThatSwitchesItselfOffFiresForOnlyOneOfTwoVisitors) {
    struct Trap : Component {
        int sprung = 0;
        void onTriggerEnter(Collider& other) override {
            ++sprung;
            // Both balls start inside the zone, so a second enter may already be due when this
            // runs, and it must be dropped. Deactivating the zone, not destroying it, keeps the
            // trap reference valid for the final check.
            object().setActive(false);
            destroy(other.object());
        }
    };
    Object& zone = block("Zone", {}, Vec3(4));
    zone.get<Collider>()->setTrigger(true);
    const Trap& trap = zone.add<Trap>();
    for (const float x : {-1.0f, 1.0f}) loose<SphereCollider>("Ball", {x, 0, 0});
    stepFrames(5);
    EXPECT_EQ(trap.sprung, 1);
}

TEST_F(Contacts, NothingIsFastEnoughToSkipAThinTriggerButATeleportOrAWallKeepsClearOfIt) {
    Object& beam = block("Beam", {0, 0, 5}, {4, 4, 0.02f});
    beam.get<Collider>()->setTrigger(true);
    auto& log = beam.add<ContactLog>();
    const auto shoot = [&] {
        Body& shot = loose<SphereCollider>("Shot", {}, 0.05f);
        // At 70 m/s the shot covers 1.4 m a step and goes from 4.2 to 5.6, so no step ends inside
        // the beam at 5. The path between has to be tested too.
        shot.setVelocity(kForward * 70.0f);
        stepFrames(8);
        destroy(shot.object());
    };

    shoot();
    CharacterController& walker = addWalker({});
    walker.move(kForward * 10.0f);
    stepFrames(3);
    EXPECT_THAT(std::exchange(log.lines, {}), ElementsAre("enter Shot", "exit Shot", "enter Walker", "exit Walker"));

    // Setting the position from z = 10 to -3 jumps across the beam without touching it. The move
    // that follows must count from the new place, not the old one.
    walker.object().setPosition({1, 0, -3});
    walker.move(kForward);
    // The wall's near face at 4.75 stops the shot before the beam's at 4.99.
    block("Wall", {0, 0, 4.8f}, {4, 4, 0.1f});
    shoot();
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(Contacts, AnImpactIsReportedOnceWithItsPointNormalAndSpeed) {
    auto& floorLog = addFloor().add<ContactLog>();
    Body& ball = loose<SphereCollider>("Ball", {3, 1.1f, 4}, 0.1f);
    auto& log = ball.object().add<ContactLog>();
    stepSeconds(4);
    ASSERT_THAT(log.lines, ElementsAre("hit Floor"));
    EXPECT_THAT(log.impacts[0].point, IsNear(Vec3(3, 0, 4), 0.05f));
    EXPECT_THAT(log.impacts[0].normal, IsNear(kUp, 0.01f));
    // A drop of 1.1 - 0.1 = 1 m ends at sqrt(2 * 9.81) = 4.43 m/s. It points up because it is the
    // floor's velocity as seen from the ball; the normal too points towards the receiver.
    EXPECT_THAT(log.impacts[0].relativeVelocity, IsNear(kUp * 4.43f, 0.2f));
    EXPECT_THAT(floorLog.impacts.at(0).normal, IsNear(kDown, 0.01f));

    setLayersTouch(0, 7, false);
    ball.object().setLayer(7);
    stepSeconds(1);
    EXPECT_THAT(log.lines, ElementsAre("hit Floor", "part Floor"));
    EXPECT_LT(ball.object().position().y, -2);
}

TEST_F(Contacts, ABodyFeelsTheControllerThatLeansOnItUntilItLeaves) {
    addFloor();
    Body& crate = loose<BoxCollider>("Crate", {0, 0.5f, 2});
    stepSeconds(3);
    auto& log = crate.object().add<ContactLog>();
    CharacterController& walker = addWalker({});
    walk(walker, kForward * 3.0f, 1);
    EXPECT_THAT(crate.object().position(), IsNear(Vec3(0, 0.5f, 2), 0.01f));
    // Turning kinematic ends the contact with the floor, but the walker's goes on without a second
    // hit.
    crate.setKinematic(true);
    walk(walker, {}, 1);
    EXPECT_THAT(log.lines, ElementsAre("hit Walker", "part Floor"));
    walk(walker, kBack, 0.2f);
    EXPECT_EQ(log.lines.back(), "part Walker");
}

TEST_F(Contacts, AFlatCatcherMeetsTriggersAndStopsAtWalls) {
    Object& catcher = createObject("Catcher");
    catcher.add<Collider2D>(Vec2(1), false);
    catcher.add<Body2D>().velocity = {2, 0};
    auto& log = catcher.add<ContactLog>();
    // Depth is ignored, so z = 7 is still met. The next one is 1.1 up, more than the two half
    // heights together.
    createObject("Parcel", {2, 0.5f, 7}).add<Collider2D>();
    createObject("Too high", {2, 1.1f, 0}).add<Collider2D>();
    auto& idleLog = findObject("Too high")->add<ContactLog>();
    createObject("Rim", {5, 0, 0}).add<Collider2D>(Vec2(1), false);
    stepSeconds(4);
    EXPECT_THAT(log.lines, ElementsAre("enter Parcel", "exit Parcel"));
    EXPECT_THAT(idleLog.lines, IsEmpty());
    // The rim's face is at 4.5 and the catcher's half width is 0.5; unhindered it would have
    // reached 8.
    EXPECT_NEAR(catcher.position().x, 4, 1e-3f);
}

}  // namespace
}  // namespace vant
