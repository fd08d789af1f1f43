/*
 * Builds a car that can be driven and the zone where the drive ends. addCar assembles model,
 * colliders, wheels, controller and door, and enters the car in the CarGestion lists. From then on
 * the controller's enabled flag decides everything: Driving compares it with the last frame's
 * value, frees or fixes the body when it changes, and works the brakes and the camera while it is
 * set. Using the door calls the manager and does not touch the controller directly.
 */
#include "scenes/kit/puzzles/cars.h"

#include "common/layers.h"
#include "common/tags.h"
#include "flow/game/GameGestor.h"
#include "flow/level/CarGestion.h"
#include "platform/cutscene/script.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/physics/between_steps.h"
#include "platform/physics/body.h"
#include "platform/physics/queries.h"
#include "platform/physics/wheel.h"
#include "player/camera/CamController.h"
#include "player/input/InputManager.h"
#include "puzzles/cars/AxleInfo.h"
#include "puzzles/shared/game_access.h"
#include "scenes/kit/figures/shadow.h"
#include "scenes/kit/puzzles/parts.h"

namespace vant {
namespace {

constexpr float kWheelRadius = 0.33f;
constexpr float kTrack = 0.8f, kWheelbase = 1.3f;
constexpr float kMass = 900;
// Brake torque for each wheel: the first holds a parked car, the second slows one whose driver
// gives no throttle.
constexpr float kParkedBrake = 1500, kCoastingBrake = 140;
/// Where the view follows from, and what it looks at, in the car's space. Low enough for a car park's ceiling.
constexpr Vec3 kChaseView{0, 2.15f, -4.6f}, kChaseTarget{0, 1.1f, 3};
constexpr float kChaseSharpness = 5;
// What stops the camera and the way out of the car. Prop is left out because the car is on that
// layer itself, and a line cast from inside it could otherwise end at its own colliders.
constexpr LayerMask kWalls =
    LayerMask::of({layers::Default, layers::Suelo, layers::QuietSurface, layers::SecondQuietSurface});

/// What driving needs beside the controller: brakes, lamps, a view that follows, and a place to get out.
class Driving : public Component {
public:
    Ref<SimpleCarController> controller;
    Ref<Object> headlamps;

private:
    void onLateFrame() override {
        const bool isDriven = controller->enabled;
        // The exchange stores the new state and yields the old one, so setOff and park run once
        // per change. Both start out false, so a car that was never driven is never parked, and
        // its player is not moved.
        if (std::exchange(wasDriven_, isDriven) != isDriven) isDriven ? setOff() : park();
        if (!isDriven) return;
        // Once the car has reached the exit, the ending has the car and the camera.
        if (gameManager().enCinematica) return brake(kParkedBrake);
        // Forward and reverse both release the brakes; only a throttle of exactly 0 lets the car
        // coast to a stop.
        brake(InputManager::Instance->GetMoveVector().y == 0 ? kCoastingBrake : 0);
        follow(kChaseSharpness * frameTime());
    }

    void setOff() {
        object().get<Body>()->setKinematic(false);
        object().get<NavObstacle>()->enabled = false;
        headlamps->setActive(true);
        audio::playAt("CarStart", object());
        // A share of 1 puts the view straight behind the car, without a swing from the heading of
        // an earlier drive.
        follow(1);
    }

    // The controller is already disabled here, so the last motor torque and steering angle would
    // stay on the wheels if they were not set to 0. The body is halted while it is still dynamic,
    // and only then fixed in place.
    void park() {
        brake(kParkedBrake);
        for (const AxleInfo& axle : controller->axleInfos) axle.drive(0, 0);
        object().get<Body>()->halt();
        object().get<Body>()->setKinematic(true);
        object().get<NavObstacle>()->enabled = true;
        headlamps->setActive(false);
        audio::playAt("CarDoor", object());
        // Tried in this order: the -x side, the +x side, behind, in front. The sides are 0.9 m
        // from the middle, so a point at 1.5 m leaves 0.2 m beyond the 0.4 m test sphere. If no
        // place is free, the player stays where he got in.
        for (const Vec3& side : {Vec3(-1.5f, 0, 0), Vec3(1.5f, 0, 0), Vec3(0, 0, -2.7f), Vec3(0, 0, 2.7f)}) {
            if (tryToStandAt(object().pointToWorld(side + kUp * 0.95f))) return;
        }
    }

    // The sphere must touch neither wall nor prop, and a line from above the car's origin must
    // reach the place unhindered. The line matters beside a thin wall, where the far side may have
    // room but is not a place to get out. The player is moved only if both hold.
    bool tryToStandAt(Vec3 place) const {
        const bool isFree =
            overlapSphere(place, 0.4f, kWalls | LayerMask::of({layers::Prop}), Triggers::Ignore).empty() &&
            !castLine(object().position() + kUp, place, kWalls, Triggers::Ignore);
        if (isFree) gameManager().elPlayer->setPosition(place);
        return isFree;
    }

    void brake(float torque) const {
        for (const AxleInfo& axle : controller->axleInfos)
            axle.leftWheel->brakeTorque = axle.rightWheel->brakeTorque = torque;
    }

    // The share is the part of the remaining turn made in this call. At 60 frames a second it is 5
    // / 60, about 0.08, so the view lags a little in bends; a share of 1 turns it fully.
    void follow(float share) {
        const Pose car = drawnPose(*object().get<Body>());
        // Flattened, so the view does not pitch or roll with the car on a slope.
        heading_ = slerp(heading_, lookRotation(flat(car.rotation * kForward)), share);
        const Vec3 roof = car.position + kUp * 1.7f;
        Vec3 place = car.position + heading_ * kChaseView;
        // The line starts above the roof and runs to the wished place. At a wall the camera moves
        // up to the hit and 0.25 m back along its normal, so it does not sit in the surface.
        if (const auto wall = castLine(roof, place, kWalls, Triggers::Ignore))
            place = wall->point + wall->normal * 0.25f;
        Object& view = CamController::instance->object();
        view.setPosition(place);
        view.lookAt(car.position + heading_ * kChaseTarget);
    }

    Quat heading_;
    bool wasDriven_ = false;
};

Shapes bodyModel(uint32_t color) {
    constexpr uint32_t kGlass = 0x18242e;
    Shapes model;
    model.paint(color).taperedBox({0, 0.58f, 0}, {1.74f, 0.56f, 4.1f}, {1.66f, 3.9f}, 0.09f);
    model.box({0, 1.39f, -0.33f}, {1.34f, 0.06f, 1.5f}, 0.025f);
    model.paint(kGlass).taperedBox({0, 1.11f, -0.25f}, {1.56f, 0.52f, 2.4f}, {1.3f, 1.46f}, 0.02f, {0, -0.08f});
    model.paint(paints::charcoal)
        .box({0, 0.36f, 0}, {1.78f, 0.16f, 4.2f}, 0.05f)
        .box({0, 0.62f, 2.02f}, {0.76f, 0.16f, 0.04f}, 0.01f);
    model.paint(paints::paper)
        .box({0, 0.37f, 2.1f}, {0.42f, 0.1f, 0.012f})
        .box({0, 0.58f, -2.03f}, {0.42f, 0.1f, 0.02f});
    // Written for the +x side and repeated on the other. The front of the car is at +z: the pale
    // lamps are at z 2 and the red ones at -1.99.
    model.mirrored([&] {
        model.sides(6).paint(color).limb({0.77f, 0.86f, 0.93f}, {0.65f, 1.38f, 0.39f}, 0.035f, 0.035f);
        model.limb({0.78f, 0.86f, -0.3f}, {0.66f, 1.38f, -0.3f}, 0.035f, 0.035f)
            .limb({0.77f, 0.86f, -1.42f}, {0.65f, 1.38f, -1.05f}, 0.05f, 0.04f);
        model.box({0.9f, 0.95f, 0.75f}, {0.16f, 0.1f, 0.06f}, 0.02f);
        model.paint(paints::steel)
            .box({0.845f, 0.75f, -0.12f}, {0.03f, 0.03f, 0.16f})
            .box({0.845f, 0.75f, -0.95f}, {0.03f, 0.03f, 0.16f});
        model.paint(0xe8e4c8).box({0.6f, 0.66f, 2}, {0.32f, 0.13f, 0.06f}, 0.02f);
        model.paint(0x9c1c16).box({0.6f, 0.7f, -1.99f}, {0.32f, 0.12f, 0.06f}, 0.02f);
        model.sides(14).paint(paints::black);
        for (const float z : {kWheelbase, -kWheelbase}) model.cylinder({{0.8f, 0.38f, z}, {0, 0, 90}}, 0.38f, 0.17f);
    });
    return model;
}

// The lit lamps are 1 cm larger and 1 cm further out than the painted ones in bodyModel, so they
// cover them while active and uncover them when switched off. One wide spot in the middle serves
// for both headlamps.
Object& addHeadlamps(Object& car) {
    Shapes lit;
    lit.mirrored([&] {
        lit.glow(0xfff6d8).box({0.6f, 0.66f, 2.01f}, {0.33f, 0.14f, 0.06f}, 0.02f);
        lit.glow(0xff3020).box({0.6f, 0.7f, -2}, {0.33f, 0.13f, 0.06f}, 0.02f);
    });
    Object& lamps = addPart(car, "Headlamps", lit);
    Light& beam = addShine(lamps, {0, 0.9f, 2.1f}, 0xfff6d8, 16, 1.3f);
    beam.kind = Light::Kind::Spot;
    beam.spotAngle = 75;
    lamps.setActive(false);
    return lamps;
}

// The hub stands one radius above the car's origin, so the tyre just meets the floor. The group is
// turned by 90 degrees to lay the cylinders' axis across the car.
Wheel& addWheel(Object& car, float x, float z) {
    Object& hub = car.addChild("Wheel", {x, kWheelRadius, z});
    Shapes tyre;
    tyre.group({{}, {0, 0, 90}}, [&] {
        tyre.sides(16).paint(0x1a1b1e).cylinder({}, kWheelRadius, 0.24f, 0.04f);
        tyre.sides(6).faceted().paint(paints::steel).cylinder({}, 0.19f, 0.25f, 0.02f);
    });
    addPart(hub, "Tyre", tyre);
    auto& wheel = hub.add<Wheel>();
    wheel.radius = kWheelRadius;
    return wheel;
}

}  // namespace

SimpleCarController& addCar(CarGestion& manager, const Placement& at, uint32_t color) {
    const Wiring wiring;
    // The driver's body stays where he got in, and must not stand in the car's way.
    setLayersTouch(layers::Driver, layers::Prop, false);

    // The list grows at the end of this function, so the first car finds it empty and becomes
    // "Car1".
    Object& car = placeObject("Car" + std::to_string(manager.CtrlCoches.size() + 1), at);
    car.setLayer(layers::Prop);
    showModel(car, bodyModel(color));
    addShadow(car, 1).setLocalScale({1.9f, 1, 3.6f});
    // The lower box ends 0.28 m above the floor, which leaves the weight to the wheels. Low
    // friction lets the car slide along a wall it scrapes.
    car.add<BoxCollider>(Vec3(1.8f, 0.6f, 4.1f), Vec3(0, 0.58f, 0)).friction = 0.1f;
    car.add<BoxCollider>(Vec3(1.4f, 0.5f, 2), Vec3(0, 1.15f, -0.3f));
    car.add<NavObstacle>(Vec3(1.8f, 1.4f, 4.1f), Vec3(0, 0.7f, 0));
    auto& body = car.add<Body>(true);
    body.mass = kMass;
    body.linearDamping = 0.45f;  // Holds it to a speed that suits a car park.
    body.angularDamping = 1;

    auto& controller = car.add<SimpleCarController>();
    controller.axleInfos = {{addWheel(car, -kTrack, kWheelbase), addWheel(car, kTrack, kWheelbase), true, true},
                            {addWheel(car, -kTrack, -kWheelbase), addWheel(car, kTrack, -kWheelbase), true, false}};
    controller.maxMotorTorque = 280;
    controller.maxSteeringAngle = 34;
    controller.Force = 250000;
    controller.Radius = 6;
    // Parked until somebody enables the controller; Driving notices that on its next late frame.
    controller.enabled = false;
    auto& driving = car.add<Driving>();
    driving.controller = controller;
    driving.headlamps = addHeadlamps(car);

    auto& door = makeUsable(
        car,
        {.prompt = "Car/try", .needs = eInventoryItems::SIEMPREBLOCK, .refusal = "Car/notThisOne", .sound = "CarDoor"});
    door.ActivationEvent.add(manager, &CarGestion::ActivaCar);
    door.ActivationFailureEvent.add([car = Ref(car)] { audio::playAt("DoorLocked", car); });
    // Door and controller are added together, so the same index in both lists means the same car.
    manager.TarnActCoches.push_back(door);
    manager.CtrlCoches.push_back(controller);
    return controller;
}

// The zone is tagged Cafetera although its name is "CarExit", so a search by tag has to use the
// former.
Object& addCarExit(const Placement& at, Vec3 size) {
    Object& exit = addZone(at, size, tags::Cafetera);
    exit.name = "CarExit";
    return exit;
}

}  // namespace vant
