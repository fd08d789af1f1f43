/*
 * Tests three small helpers in a bare world without the hall, the player or the managers. Input
 * goes in as raw keys or finger events, frames are stepped, and the resulting transform, wheel
 * values or label text is read back.
 */
#include "platform/physics.h"
#include "platform/ui.h"
#include "puzzles/cars/CarControl.h"
#include "puzzles/tools/MoveItem.h"
#include "puzzles/tools/SpiderController.h"
#include "support/player_input.h"
#include "support/world_test.h"

namespace vant {
namespace {

using TestersAids = WorldTest;

TEST_F(TestersAids, TheSpiderModelFollowsTheLetterKeysButNotTheOtherAxes) {
    Object& spider = createObject("Spider").add<SpiderController>().object();
    const auto holdForASecond = [&](Key key) {
        hands::hold(key);
        stepSeconds(1);
        hands::release(key);
    };

    // The arrow keys come first, while the spider is untouched, so its matrix can be compared with
    // the identity exactly.
    holdForASecond(Key::Up);
    holdForASecond(Key::Right);
    EXPECT_EQ(spider.matrix(), Mat4(1));
    holdForASecond(Key::D);
    EXPECT_NEAR(spider.angles().y, 100, 3);
    // Moves back 3 m in a second along the direction that the spider faces after its turn of about
    // 100 degrees, so the order of the two keys matters.
    holdForASecond(Key::S);
    EXPECT_THAT(spider.position(), IsNear(spider.forward() * -3.0f, 0.1f));
}

TEST_F(TestersAids, ThePlainCarDrivesOneAxleSteersTheOtherAndPosesItsWheels) {
    // The block is 2 m thick and its centre is 1 m down, so its top is at height 0.
    createObject("Ground", kDown).add<BoxCollider>(Vec3(200, 2, 200));
    Object& body = createObject("Car");
    body.add<BoxCollider>(Vec3(1.7f, 1, 4), kUp);
    body.add<Body>().mass = 600;
    const auto wheelAt = [&](float x, float z) { return Ref(body.addChild("Wheel", {x, 0.35f, z}).add<Wheel>()); };
    // The two flags are drive and steering. The rear axle gets torque and no angle, the front one
    // the reverse, as the checks of 400 and 30 show.
    const AxleInfo rear{wheelAt(-0.75f, -1.3f), wheelAt(0.75f, -1.3f), true, false};
    const AxleInfo front{wheelAt(-0.75f, 1.3f), wheelAt(0.75f, 1.3f), false, true};
    const Object& tyre = front.leftWheel->object().addChild("Tyre");
    auto& car = body.add<CarControl>();
    car.axleInfos = {rear, front};

    hands::hold(Key::W);
    hands::hold(Key::D);
    stepSeconds(2);
    EXPECT_EQ(Vec2(rear.rightWheel->motorTorque, rear.rightWheel->steerAngle), Vec2(400, 0));
    EXPECT_EQ(Vec2(front.rightWheel->motorTorque, front.rightWheel->steerAngle), Vec2(0, 30));
    EXPECT_GT(car.currentSpeed, 3);
    EXPECT_GT(body.position().x, 1);
    // The tyre is a child object that has to be posed from its wheel. Comparing it with the body's
    // own right side measures the steering alone, however far the car has turned.
    EXPECT_NEAR(angleBetween(body.right(), tyre.right()), 30, 1);
}

TEST_F(TestersAids, ThePointerTesterNamesEachStageOfADrag) {
    Object& pad = createObject("Canvas").add<Canvas>().object().addChild("Pad");
    // The right side of the assignment is evaluated first, so the label is on the pad before
    // MoveItem is, and the reference is to the same label that MoveItem writes to.
    const Label& label = *(pad.add<MoveItem>().tekst = pad.add<Label>());

    input::feed::fingerDown(0, {100, 100});
    stepFrames();
    EXPECT_EQ(label.text, "Pointer down");
    input::feed::fingerMoved(0, {200, 100});
    stepFrames();
    EXPECT_EQ(label.text, "Pointer drag");
    hands::liftFinger();
    // Unlike the two stages before, no frame is stepped here after the finger is lifted.
    EXPECT_EQ(label.text, "Pointer up");
}

}  // namespace
}  // namespace vant
