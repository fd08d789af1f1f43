/*
 * Draws interface parts on a test screen and judges the captured image by the share of bright
 * pixels in chosen areas. Expected shares follow from geometry, so no stored pictures are needed.
 * The fixture adds a main camera, and capture() sets the reference screen size before it plays a
 * frame, so that positions on the canvas can be used as pixel positions in the image.
 */
#include "platform/renderer/camera.h"
#include "platform/ui/sketch.h"
#include "support/test_screen.h"
#include "ui_fixture.h"

namespace vant {
namespace {

class UiDrawingTest : public UiTest {
protected:
    UiDrawingTest() { createObject("Camera").add<Camera>().isMain = true; }

    Image capture() {
        device::setScreen(kReferenceScreen);
        stepFrames();
        return screen.capture();
    }
    /// The share of the area's pixels in which the channel is bright.
    static float share(const Image& image, const Rect& area, float Color::*channel) {
        float lit = 0;
        for (float y = area.origin.y; y < area.max().y; ++y) {
            // The comparison adds 1 or 0, so a pixel at or below half brightness does not count at
            // all. The faded picture is therefore read as a single pixel instead.
            for (float x = area.origin.x; x < area.max().x; ++x) lit += image.pixel(x, y).*channel > 0.5f;
        }
        return lit / (area.size.x * area.size.y);
    }

    TestScreen screen;
};

TEST_F(UiDrawingTest, PicturesAreFilledRoundedFadedAndClipped) {
    const auto addPicture = [&](Object& parent, float x) -> Picture& {
        return addBox(parent, "Picture", {x, 0}, {100, 100}).add<Picture>();
    };
    // Fills 30 of 100 columns, which is 30 / 50 = 0.6 of the half measured below.
    addPicture(canvas, 0).setFillAmount(0.3f);
    Picture& dial = addPicture(canvas, 100);
    dial.fillStyle = FillStyle::Clockwise;
    // 0.625 of a turn is two and a half quarters; the quarter at low x and low y must be the half
    // one.
    dial.setFillAmount(0.625f);
    // A radius of half the width makes a circle, which covers pi / 4 of its square.
    addPicture(canvas, 200).cornerRadius = 50;
    Picture& faded = addPicture(canvas, 300);
    faded.color = {255, 255, 255, 0.5f};
    faded.object().add<FadeGroup>().alpha = 0.5f;
    // The clip is 20 high and the picture 100, so a fifth of it remains.
    addPicture(addBox(canvas, "Clip", {400, 0}, {100, 20}).add<UiClip>().object(), 0);
    addPicture(canvas, 500).sprite = Sketch().pen(0).block({0, 0}, {24, 12}).sprite();

    const Image image = capture();
    EXPECT_NEAR(share(image, {{0, 0}, {50, 100}}, &Color::r), 0.6f, 0.02f);
    EXPECT_NEAR(share(image, {{100, 0}, {50, 50}}, &Color::r), 0.5f, 0.02f);
    EXPECT_NEAR(share(image, {{100, 0}, {100, 100}}, &Color::r), 0.625f, 0.02f);
    EXPECT_NEAR(share(image, {{200, 0}, {100, 100}}, &Color::r), kPi / 4, 0.02f);
    // The picture's own alpha and its group's multiply: 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(image.pixel(350, 50).r, 0.25f, 0.02f);
    EXPECT_NEAR(share(image, {{400, 0}, {100, 100}}, &Color::r), 0.2f, 0.02f);
    EXPECT_GT(share(image, {{500, 50}, {100, 50}}, &Color::r), 0.9f);
    // Stops two rows short of the block's edge at 50, as the check allows no lit pixel.
    EXPECT_EQ(share(image, {{500, 0}, {100, 48}}, &Color::r), 0);
}

TEST_F(UiDrawingTest, TextReadsFromLeftToRightOnTheScreenAndInTheWorld) {
    const std::string text = "<color=red>MM</color><color=blue>MM</color>";
    addBox(canvas, "Label", {540, 0}, {200, 50}).add<Label>().text = text;
    createObject("Sign", {0, 0, 2}).add<Text3D>().text = text;
    Object& sheet = createObject("Sheet", {0, 0.8f, 2});
    // Shrinks the 200 by 50 canvas to 0.8 by 0.2 units in the world.
    sheet.setLocalScale(Vec3(0.004f));
    sheet.add<Canvas>(Vec2(200, 50));
    sheet.add<Label>().text = text;

    const Image image = capture();
    // One height for each text: the label, the sign and the sheet. All three are centred on x =
    // 640, so red must lie left of it and blue right; mirrored text would swap them.
    for (float y : {15.0f, 350.0f, 600.0f}) {
        SCOPED_TRACE(y);
        EXPECT_GT(share(image, {{600, y}, {38, 20}}, &Color::r), 0.2f);
        EXPECT_GT(share(image, {{642, y}, {38, 20}}, &Color::b), 0.2f);
        EXPECT_EQ(share(image, {{642, y}, {38, 20}}, &Color::r), 0);
    }
}

TEST_F(UiDrawingTest, TheFocusRingShowsForKeysButNotForPointers) {
    addButton(addPanel(), "Button", {100, 100});
    // A strip one pixel wide, 4 pixels outside the button's left edge, where the ring is drawn but
    // the button is not.
    const Rect besideButton{{96, 110}, {1, 30}};
    hands::press(Key::Down);
    EXPECT_EQ(share(capture(), besideButton, &Color::r), 1);
    hands::moveMouseTo({500, 500});
    EXPECT_EQ(share(capture(), besideButton, &Color::r), 0);
}

}  // namespace
}  // namespace vant
