/*
 * Gives the physics tests a recorder for contact hooks and a fixture that builds floors, walls,
 * stairs, walkers and cars. Scenery made through block() goes both into the physics world and into
 * a list of boxes for navigation, so the two describe the same place. Walkers and cars are physics
 * objects alone. Tests create the scene first, then drive it with walk(), control() or plain frame
 * steps.
 */
#pragma once

#include "platform/navigation.h"
#include "platform/physics.h"
#include "support/world_test.h"

namespace vant {

/// Writes down the contacts of its object, as "enter Wall" and the like.
class ContactLog : public Component {
public:
    struct Impact {
        Vec3 point;
        Vec3 normal;
        Vec3 relativeVelocity;
    };

    std::vector<std::string> lines;
    std::vector<Impact> impacts;
    int stays = 0;

    void onTriggerEnter(Collider& other) override { note("enter", other); }
    void onTriggerStay(Collider&) override { ++stays; }
    void onTriggerExit(Collider& other) override { note("exit", other); }
    void onTriggerEnter2D(Collider2D& other) override { note("enter", other); }
    void onTriggerExit2D(Collider2D& other) override { note("exit", other); }
    void onCollisionEnter(const Collision& collision) override {
        note("hit", collision.other);
        impacts.push_back({collision.point, collision.normal, collision.relativeVelocity});
    }
    void onCollisionExit(const Collision& collision) override { note("part", collision.other); }

private:
    void note(const std::string& what, const Component& other) { lines.push_back(what + " " + other.object().name); }
};

/// A world of boxes, in which a frame is one physics step.
class PhysicsYard : public WorldTest {
protected:
    // walk() relies on this rate: it makes one move of a physics step's length per frame.
    PhysicsYard() { setTargetFrameRate(50); }

    /// Scenery, for physics and for the navigation mesh.
    Object& block(std::string name, Vec3 center, Vec3 size, Quat rotation = {}, int area = 0) {
        Object& object = createObject(std::move(name), center, rotation);
        object.add<BoxCollider>(size);
        // A copy in world space: moving, resizing or destroying the object later does not change
        // the geometry.
        geometry.addBox(center, size, rotation, area);
        return object;
    }
    Object& between(Vec3 low, Vec3 high, int area = 0) {
        // The size is a plain difference, so low must not exceed high on any axis.
        return block("Wall", (low + high) / 2.0f, high - low, {}, area);
    }
    Object& addFloor(float width = 200) { return block("Floor", {0, -0.1f, 0}, {width, 0.2f, width}); }
    /// Steps that rise towards +Z.
    void addStairs(Vec3 foot, float width, int steps, float rise = 0.18f, float run = 0.28f) {
        // Each step is a solid block from the foot's height up to its tread. Three default steps
        // end 0.54 up and 0.84 along.
        for (int i = 0; i < steps; ++i) {
            between(foot + Vec3(-width / 2, 0, float(i) * run),
                    foot + Vec3(width / 2, float(i + 1) * rise, float(i + 1) * run));
        }
    }
    template <class Shape, class... Args>
    Body& loose(std::string name, Vec3 position, Args... shape) {
        Object& object = createObject(std::move(name), position);
        object.add<Shape>(shape...);
        return object.add<Body>();
    }
    CharacterController& addWalker(Vec3 feet, float radius = 0.3f, float height = 1.8f) {
        // The object's position is the middle of the controller: feet at 0 and a height of 1.8 put
        // it at 0.9. feetOf() undoes this.
        auto& walker = createObject("Walker", feet + kUp * (height / 2)).add<CharacterController>(radius, height);
        walker.stepOffset = 0.25f;
        return walker;
    }
    /// Moves as a player does: pressed onto the ground, and falling when off it.
    void walk(CharacterController& walker, Vec3 velocity, float duration) {
        // Rounding keeps 0.2 s at ten steps even if the division comes out just below 10.
        for (long i = std::lround(duration / kPhysicsStepSeconds); i > 0; --i) {
            // The caller's y is overwritten. On the ground the speed is -10; in the air gravity
            // adds to the last value, which carries over between calls and is shared by all
            // walkers of the fixture.
            velocity.y = fallSpeed_ = walker.isGrounded() ? -10 : fallSpeed_ + kGravity.y * kPhysicsStepSeconds;
            walker.move(velocity * kPhysicsStepSeconds);
            stepFrames();
        }
    }
    static Vec3 feetOf(const CharacterController& walker) {
        return walker.object().position() - kUp * (walker.height() / 2);
    }

    /// A driven rear axle, then a steering front one.
    Body& addCar(Vec3 position, Quat rotation = {}) {
        Object& car = createObject("Car", position, rotation);
        car.add<BoxCollider>(Vec3(1.7f, 1.1f, 4), Vec3(0, 0.85f, 0));
        // The order matters: control() takes wheels 0 and 1 as the rear axle and 2 and 3 as the
        // front, so it needs a car with all four.
        for (const float z : {-1.3f, 1.3f}) {
            for (const float x : {-0.75f, 0.75f}) car.addChild("Wheel", {x, 0.35f, z}).add<Wheel>();
        }
        Body& body = car.add<Body>();
        body.mass = 1200;
        return body;
    }
    static void control(Body& car, float torque, float steering) {
        const Refs<Wheel> wheels = car.object().getAllInChildren<Wheel>();
        wheels[0]->motorTorque = wheels[1]->motorTorque = torque;
        wheels[2]->steerAngle = wheels[3]->steerAngle = steering;
    }

    NavGeometry geometry;

private:
    float fallSpeed_ = 0;
};

}  // namespace vant
