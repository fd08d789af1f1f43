/*
 * Drops, throws, joins and drives rigid bodies, then checks where they end up and whether they
 * come to rest. The fixture builds a closed room, loose items and a jointed ragdoll; the tests
 * push these and step the world until they settle. Expected values assume a physics step of 0.02
 * s, during which a force acts once. Several tests draw from the world's random generator, so the
 * order of the draws belongs to the outcome.
 */
#include "physics_yard.h"

namespace vant {
namespace {

class Bodies : public PhysicsYard {
protected:
    /// Six metres each way, with thin walls.
    void addCell() {
        // Each axis gets two walls 0.04 m thick with centres 3.02 m from the middle, so their
        // inner faces lie at exactly 3 m and the floor's top at y = 0. The other sides are 6.2 m
        // long so that walls overlap at the edges and leave no gap.
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 size(6.2f), offset;
            size[axis] = 0.04f;
            offset[axis] = 3.02f;
            for (const float side : {-1.0f, 1.0f}) block("Wall", kUp * 3.0f + offset * side, size);
        }
    }

    Body& addItem(int kind, Vec3 position) {
        switch (kind % 5) {
            case 0: return loose<BoxCollider>("Card", position, Vec3(0.09f, 0.006f, 0.06f));
            case 1: return loose<BoxCollider>("Cube", position, Vec3(0.3f));
            case 2: return loose<SphereCollider>("Ball", position, 0.05f);
            case 3: return loose<CapsuleCollider>("Rod", position, 0.02f, 0.4f);
        }
        // Kind 4 leaves the switch and gets a second collider on a child, which puts the centre of
        // mass off the handle's middle.
        Body& hammer = loose<BoxCollider>("Hammer", position, Vec3(0.04f, 0.04f, 0.4f));
        hammer.object().addChild("Head", {0, 0, 0.2f}).add<BoxCollider>(Vec3(0.2f, 0.08f, 0.08f));
        return hammer;
    }

    // The sign of the length gives the direction from the pivot: -0.45 makes a capsule 0.55 m high
    // whose centre hangs 0.225 m below it. The extra 0.1 m lets neighbouring limbs overlap at the
    // joint.
    Body& addLimb(Body& parent, Vec3 pivot, float length, float mass, float minAngle, float maxAngle, float swing) {
        Object& limb = parent.object().addChild("Limb", pivot);
        limb.add<CapsuleCollider>(0.08f, std::abs(length) + 0.1f, Vec3(0, length / 2, 0));
        Body& body = limb.add<Body>(true);
        body.mass = mass;
        Joint& joint = limb.add<Joint>();
        // The parent's body is both the joint's other end and the owner of the object the limb
        // hangs under, so a limb's local position is its pivot.
        joint.connectedBody = parent;
        joint.minAngle = minAngle;
        joint.maxAngle = maxAngle;
        joint.swingAngle = swing;
        return body;
    }

    Refs<Body> addRagdoll(Vec3 hipsPosition) {
        // Lives until the function returns and so spans the adding of all bones and the setting of
        // their joints.
        const Wiring wiring;
        Body& hips = loose<BoxCollider>("Hips", hipsPosition, Vec3(0.35f, 0.2f, 0.2f));
        hips.mass = 12;
        Body& chest = addLimb(hips, {0, 0.05f, 0}, 0.45f, 20, -20, 40, 20);
        addLimb(chest, {0, 0.5f, 0}, 0.2f, 4, -30, 30, 30);
        for (const float side : {-1.0f, 1.0f}) {
            // The inner call makes the upper part and the outer one hangs the lower part at its
            // end. Knees bend from 0 to 130 degrees and elbows from -130 to 0, without swing.
            addLimb(addLimb(hips, {side * 0.1f, -0.05f, 0}, -0.45f, 8, -90, 20, 25), {0, -0.45f, 0}, -0.4f, 4, 0, 130,
                    0);
            addLimb(addLimb(chest, {side * 0.2f, 0.4f, 0}, -0.3f, 2, -120, 50, 70), {0, -0.3f, 0}, -0.3f, 1, -130, 0,
                    0);
        }
        // Eleven bodies: hips, chest, head and four for each side. Tests rely on the hips being
        // first.
        return hips.object().getAllInChildren<Body>();
    }

    // True for an empty list as well.
    static bool allRest(const Refs<Body>& bodies) {
        return std::ranges::all_of(bodies, [](const Ref<Body>& body) { return body->isResting(); });
    }
};

TEST_F(Bodies, ThrownItemsNeverLeaveTheRoomAndComeToRestOnItsFloor) {
    addCell();
    Random& random = world().random;
    Refs<Body> items;
    for (int i = 0; i < 40; ++i) {
        // Starting within 2.5 m of the room's centre leaves at least 0.5 m to the walls, so no
        // item begins inside one.
        Body& item = addItem(i, kUp * 3.0f + random.insideUnitSphere() * 2.5f);
        item.addImpulse(random.direction() * random.between(2.0f, 80.0f));
        item.addSpinImpulse(random.insideUnitSphere() * 0.05f);
        items.push_back(item);
    }
    EXPECT_TRUE(stepUntil([&] { return allRest(items); }, 25));
    for (const Ref<Body>& item : items) {
        // The height of 0.6 m allows for items that came to rest on others.
        EXPECT_TRUE((Bounds{{-3, 0, -3}, {3, 0.6f, 3}}).contains(item->centerOfMass()))
            << item->object().name << testing::PrintToString(item->centerOfMass());
        // Resting means a velocity of exactly zero, not merely a small one.
        EXPECT_EQ(item->velocity(), Vec3(0));
    }
}

TEST_F(Bodies, AFastShotHitsASheetOfTrianglesAtFullSpeed) {
    // A single triangle without thickness. At 200 m/s the shot covers 4 m per step, so checking
    // its place just at the steps would find it at z = 4 and then 8, past the sheet at 7.3.
    const CollisionMesh sheet{{{-5, -5, 0}, {5, -5, 0}, {0, 5, 0}}, {0, 1, 2}};
    createObject("Sheet", {0, 0, 7.3f}).add<MeshCollider>(std::make_shared<CollisionMesh>(sheet));
    Body& shot = loose<SphereCollider>("Shot", {}, 0.03f);
    shot.useGravity = false;
    shot.setVelocity(kForward * 200.0f);
    auto& log = shot.object().add<ContactLog>();
    stepSeconds(0.5f);
    ASSERT_EQ(log.impacts.size(), 1u);
    // The impact has to report the speed before the collision, not what is left after it.
    EXPECT_NEAR(length(log.impacts[0].relativeVelocity), 200, 1);
    EXPECT_LT(shot.object().position().z, 7.3f);
}

TEST_F(Bodies, PushesDependOnMassDistanceAndLocks) {
    Body& body = loose<SphereCollider>("Ball", {});
    body.mass = 2;
    // Halts the body first so that pushes do not add up, and reads the velocity without stepping,
    // so each push must count at once.
    const auto velocityAfter = [&](const std::function<void()>& push) {
        body.halt();
        push();
        return body.velocity();
    };
    // An impulse is divided by the mass, 4 / 2 = 2. A force also counts for just one step: 100 *
    // 0.02 / 2 = 1.
    EXPECT_THAT(velocityAfter([&] { body.addImpulse({4, 0, 0}); }), IsNear(Vec3(2, 0, 0), 1e-4f));
    EXPECT_THAT(velocityAfter([&] { body.addForce({100, 0, 0}); }), IsNear(Vec3(1, 0, 0), 1e-4f));
    // Half the force arrives here, 400 * 0.5 * 0.02 / 2 = 2, pointing away from the blast. From
    // the body's own centre all of it arrives and goes upwards, and beyond the radius of 4 none
    // does.
    EXPECT_THAT(velocityAfter([&] { body.addExplosionForce(400, {2.5f, 0, 0}, 4); }), IsNear(Vec3(-2, 0, 0), 1e-3f));
    EXPECT_THAT(velocityAfter([&] { body.addExplosionForce(400, {}, 4); }), IsNear(Vec3(0, 4, 0), 1e-3f));
    EXPECT_EQ(velocityAfter([&] { body.addExplosionForce(400, {9, 0, 0}, 4); }), Vec3(0));
    // Pushing forward above the centre tips the ball over forwards, which is a positive turn about
    // x.
    body.addImpulseAt(kForward, kUp);
    EXPECT_GT(body.angularVelocity().x, 0);
    body.lockedPosition.x = true;
    // The impulse would give 1 on both axes, but the lock takes away the x part.
    EXPECT_THAT(velocityAfter([&] { body.addImpulse({2, 2, 0}); }), IsNear(kUp, 1e-4f));

    body.setKinematic(true);
    // A kinematic body ignores impulses and gravity alike.
    body.addImpulse(kUp);
    stepSeconds(1);
    EXPECT_EQ(body.velocity(), Vec3(0));
    EXPECT_EQ(body.object().position(), Vec3(0));
}

TEST_F(Bodies, ARestingBodyRidesALiftFallsWhenThatGoesAndCanBeTeleported) {
    addFloor();
    Object& lift = block("Lift", {0, 0.9f, 0}, {3, 0.2f, 3});
    Body& crate = loose<BoxCollider>("Crate", {0, 1.2f, 0}, Vec3(0.3f));
    ASSERT_TRUE(stepUntil([&] { return crate.isResting(); }));
    for (int i = 0; i < 100; ++i) {
        // A hundred steps of 0.02 s move the lift 1 m sideways and 2 m up. Its top goes from 1 to
        // 3 m, so the crate's centre ends at 3.15.
        lift.translate(Vec3(0.5f, 1, 0) * kPhysicsStepSeconds);
        stepFrames();
    }
    ASSERT_TRUE(stepUntil([&] { return crate.isResting(); }));
    EXPECT_THAT(crate.object().position(), IsNear(Vec3(1, 3.15f, 0), 0.1f));

    // The crate is at rest by now and has to wake when its support vanishes; the same goes for the
    // teleport below.
    destroy(lift);
    stepSeconds(4);
    EXPECT_NEAR(crate.object().position().y, 0.15f, 0.005f);
    crate.object().setPosition({20, 2, 20});
    stepSeconds(2);
    EXPECT_THAT(crate.object().position(), IsNear(Vec3(20, 0.15f, 20), 0.02f));
}

TEST_F(Bodies, ChildCollidersJoinAndLeaveTheShape) {
    addFloor();
    Body& table = loose<BoxCollider>("Table", {0, 1, 0}, Vec3(1, 0.1f, 1));
    auto& pedestal = table.object().addChild("Pedestal", {0, -0.4f, 0}).add<BoxCollider>(Vec3(0.6f, 0.8f, 0.6f));
    stepSeconds(4);
    // The pedestal reaches 0.8 m below the table's centre and carries it at that height. As a
    // trigger it carries nothing, and the top sinks to half its own thickness.
    EXPECT_NEAR(table.object().position().y, 0.8f, 0.01f);
    pedestal.setTrigger(true);
    stepSeconds(4);
    EXPECT_NEAR(table.object().position().y, 0.05f, 0.01f);
    EXPECT_TRUE(table.isResting());
}

TEST_F(Bodies, AJointBendsOnlyAsFarAsItsLimitsInTheSenseOfItsAxis) {
    Ref<Body> arm;
    wire([&] {
        arm = addLimb(createObject("Post").add<Body>(true), {}, -0.5f, 1, -10, 60, 0);
        // Without gravity the torque alone decides which limit the arm leans on.
        arm->useGravity = false;
        arm->setKinematic(false);
    });
    for (const auto& [torque, angle] : {std::pair(1.0f, 60.0f), {-1.0f, -10.0f}}) {
        for (int i = 0; i < 100; ++i) {
            // The y and z parts try to force the arm sideways, which a swing of 0 must not allow.
            arm->addTorque({torque, 0.3f, 0.3f});
            stepFrames();
        }
        EXPECT_LT(angleBetween(arm->object().rotation(), rotationAbout(kRight, angle)), 3) << angle;
        EXPECT_THAT(arm->object().position(), IsNear(Vec3(), 0.01f));
    }
}

TEST_F(Bodies, ARagdollCollapsesInOnePieceFromAnyPoseAndRests) {
    addCell();
    const Refs<Body> bones = addRagdoll({0, 1.05f, 0});
    Object& character = createObject("Character");
    // This capsule stands around the ragdoll. Bones that collided with their own character would
    // be flung out, which the speed limit below would reveal.
    character.add<CapsuleCollider>(0.4f, 2.0f, kUp);
    bones[0]->object().setParent(character);
    std::vector<Vec3> pivots;
    // Taken after the hips have got their parent, because local positions are measured from it.
    for (const Ref<Body>& bone : bones) pivots.push_back(bone->object().localPosition());
    for (int fall = 0; fall < 6; ++fall) {
        for (size_t i = 0; i < bones.size(); ++i) {
            // The bones are held still while they are posed and let go after a frame in the new
            // pose. Their angles grow with each fall, up to 60 degrees, and the last start is 2.75
            // m to the side, close to the wall at 3 m.
            bones[i]->setKinematic(true);
            bones[i]->object().setLocalPosition(pivots[i]);
            bones[i]->object().setLocalAngles(world().random.insideUnitSphere() * (12.0f * float(fall)));
        }
        bones[0]->object().translate(kRight * (0.55f * float(fall)));
        stepFrames();
        for (const Ref<Body>& bone : bones) bone->setKinematic(false);
        bones[1]->addImpulse(kForward * 20.0f);
        float fastest = 0;
        const auto hasSettled = [&] {
            // The peak is gathered on each step, since a joint that bursts apart may be slow again
            // by the end.
            for (const Ref<Body>& bone : bones) fastest = std::max(fastest, length(bone->velocity()));
            return allRest(bones);
        };
        EXPECT_TRUE(stepUntil(hasSettled, 15)) << fall;
        EXPECT_LT(fastest, 9) << fall;
        EXPECT_LT(bones[0]->object().position().y, 0.55f) << fall;
        for (size_t i = 1; i < bones.size(); ++i) {
            // A bone whose local position has left its pivot has been pulled out of its joint. The
            // hips have no joint and are skipped.
            EXPECT_THAT(bones[i]->object().localPosition(), IsNear(pivots[i], 0.02f));
            EXPECT_GT(bones[i]->centerOfMass().y, 0.05f);
        }
    }
}

TEST_F(Bodies, ACarDrivesSteersStaysUprightBrakesAndCoastsToAStop) {
    addFloor(1000);
    Body& car = addCar({});
    const Object& object = car.object();
    ASSERT_TRUE(stepUntil([&] { return car.isResting(); }, 5));
    EXPECT_THAT(object.position(), IsNear(Vec3(), 0.01f));

    control(car, 800, 0);
    stepSeconds(4);
    EXPECT_THAT(car.velocity(), IsNear(kForward * 12.0f, 1.5f));
    EXPECT_NEAR(object.position().x, 0, 0.05f);
    EXPECT_NEAR(object.getInChildren<Wheel>()->worldPose().position.y, 0.35f, 0.02f);

    control(car, 800, 30);
    stepSeconds(1);
    // A sideways part of 0.6 means the car has turned by about 37 degrees.
    EXPECT_GT(object.forward().x, 0.6f);
    for (int i = 0; i < 300; ++i) {
        stepFrames();
        // An upward part of 0.98 allows a tilt of about 11 degrees.
        ASSERT_GT(object.up().y, 0.98f);
        ASSERT_LT(angleBetween(car.velocity(), object.forward()), 30) << "it has spun out";
    }
    control(car, -800, 0);
    // The product is the speed along the car's nose, so below -3 it has braked and is already
    // reversing.
    EXPECT_LT(secondsUntil([&] { return dot(car.velocity(), object.forward()) < -3; }), 3);
    control(car, 0, 0);
    EXPECT_TRUE(stepUntil([&] { return car.isResting(); }, 6));
}

TEST_F(Bodies, ACarClimbsARampAndStaysParkedOnIt) {
    addFloor();
    // Tilted by 7 degrees, the slab leaves the floor at z = 5 and is 1 m high some 8 m further on.
    block("Ramp", {0, 0, 5}, {6, 0.01f, 60}, euler(-7, 0, 0));
    Body& car = addCar({});
    control(car, 800, 0);
    ASSERT_TRUE(stepUntil([&] { return car.object().position().y > 1; }, 8));
    control(car, 0, 0);
    EXPECT_TRUE(stepUntil([&] { return car.isResting(); }, 8));
    // Rolling back down before coming to rest would fail here.
    EXPECT_GT(car.object().position().y, 1);
}

TEST_F(Bodies, AnyChangeInTheMiddleOfAPileUpIsSafeAndLeavesNoContactOpen) {
    addCell();
    Object& zone = block("Zone", kUp, {6, 2, 6});
    zone.get<Collider>()->setTrigger(true);
    const auto& log = zone.add<ContactLog>();
    Refs<Object> things;
    const auto any = [&] { return things[chance().integer(0, int(things.size()))]; };
    for (int step = 0; step < 1500; ++step) {
        // References to destroyed objects turn null and are dropped first. Destroying a parent
        // takes its children along, so several can go at once.
        std::erase(things, nullptr);
        // A refill adds 11 bones and one item, so two rounds bring the list from 0 to 24.
        if (things.size() < 20) {
            for (const Ref<Body>& bone : addRagdoll(kUp * 2.0f)) things.push_back(bone->object());
            things.push_back(addItem(step, kUp * 3.0f).object());
        }
        const Ref<Object> thing = any(), other = any();
        const Ref<Body> body = thing->get<Body>();
        const Ref<Collider> collider = thing->get<Collider>();
        switch (chance().integer(0, 12)) {
            case 0: destroy(thing); break;
            case 1: destroyComponent(body); break;
            case 2: thing->setActive(!thing->isActiveSelf()); break;
            case 3: collider->enabled = !collider->enabled; break;
            case 4: collider->setTrigger(!collider->isTrigger()); break;
            // Hanging a thing under something that is already within it would close a loop, so it
            // is detached instead.
            case 5: thing->setParent(other->isWithin(*thing) ? nullptr : other); break;
            case 6: thing->setLocalScale(Vec3(chance().between(0.8f, 1.2f))); break;
            case 7: thing->setPosition(kUp * 2.0f + chance().insideUnitSphere()); break;
            default:
                // The body may have been removed in an earlier round. The four draws left over, 8
                // to 11, all end up here.
                if (body) body->setKinematic(!body->isKinematic());
        }
        stepFrames();
        // Whatever this round destroyed is still in the list as null until the next one.
        for (const Ref<Object>& each : things) ASSERT_TRUE(!each || std::isfinite(length(each->position())));
    }
    for (const Ref<Object>& thing : things) destroy(thing);
    // The frame gives the zone a chance to report the exits of everything just destroyed.
    stepFrames();
    const auto count = [&](const char* what) {
        return std::ranges::count_if(log.lines, [&](const std::string& line) { return line.starts_with(what); });
    };
    EXPECT_GT(count("enter"), 100);
    // Each contact that began must have ended, however its object was switched off, moved or
    // removed.
    EXPECT_EQ(count("exit"), count("enter"));
}

TEST_F(Bodies, TwoRunsEndInExactlyTheSameState) {
    const auto play = [&] {
        restartWorld();
        addCell();
        Refs<Body> bodies = addRagdoll({0, 1.5f, 0});
        for (const Ref<Body>& bone : bodies) bone->setKinematic(false);
        for (int i = 0; i < 30; ++i) bodies.push_back(addItem(i, kUp * 3.0f + world().random.insideUnitSphere()));
        stepSeconds(3);
        std::vector<Vec3> places;
        for (const Ref<Body>& body : bodies) places.push_back(body->object().position());
        return places;
    };
    const std::vector<Vec3> first = play();
    // Holes in the heap put the second run's objects at addresses in another order.
    std::vector<std::vector<char>> clutter;
    // Sizes run from 16 to 915 bytes: block 100 takes 16 + 3700 % 900 = 116.
    for (size_t i = 0; i < 4000; ++i) clutter.emplace_back(16 + i * 37 % 900);
    // 7919 shares no factor with 4000, so this frees 2000 different blocks scattered over the
    // list.
    for (size_t i = 0; i < 2000; ++i) clutter[i * 7919 % clutter.size()] = std::vector<char>();
    // The positions are compared exactly, without tolerance, so even a different order of adding
    // up forces would show.
    EXPECT_EQ(play(), first);
}

}  // namespace
}  // namespace vant
