/*
 * Checks the rooms of the office level against the navigation, physics and rendering that the game
 * itself uses. One test walks a path from an entrance to the markers, one looks up the text of the
 * signs, and one photographs the view from each waypoint in two lightings. The fixture loads the
 * level anew for each test, and the tests read its markers and rooms by name.
 */
#include "platform/level/level_data.h"
#include "platform/localization.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/renderer.h"
#include "puzzles/lightmaps/Manager.h"
#include "scenes/kit/stage/light_states.h"
#include "support/test_screen.h"
#include "support/world_test.h"

namespace vant {
namespace {

/// The Office's rooms alone, with no door or other thing that the scene adds.
class OfficeShape : public WorldTest {
protected:
    /// Where the player arrives in the part of the Office that holds this point.
    Vec3 entranceFor(Vec3 point) const {
        // The order matters: x is tried from the highest bound down, and y counts only where x is
        // 50 or less. A point at x = 120 fails the first test, passes the second and gets
        // "maze-start.1".
        const char* name = point.x > 135   ? "maze-start.2"
                           : point.x > 105 ? "maze-start.1"
                           : point.x > 50  ? "teleport.base"
                           : point.y < -2  ? "car-park"
                                           : "start";
        return level.marker(name).position;
    }

    Level& level = loadLevel("office");
};

TEST_F(OfficeShape, ThePlayerCanWalkUpToEveryMarkerAndNoneIsBuried) {
    constexpr float kReach = 1.6f;
    for (const Marker& marker : level.allMarkers()) {
        const bool isFurniture = level.hasMarker(marker.name + ".top");
        if (isFurniture || marker.name.starts_with("light-beam")) continue;
        // The offset is larger than the radius of the sphere below, so that a marker lying on a
        // surface does not count as buried for touching it.
        const Vec3 justOff = marker.pointAt({0, 0.06f, 0.06f});
        const std::string room = level.roomAt(justOff);
        // An assertion ends the whole test here, because the bounds of a room with no name could
        // not be looked up on the next line.
        ASSERT_NE(room, "") << marker.name;
        const float floor = level.roomBounds(room).min.y;
        // The goal lies on the floor beneath the marker, as a marker may hang high on a wall. In
        // the lift shaft it keeps its own height.
        const NavPath path =
            findPath(entranceFor(justOff), {justOff.x, room == "lift-shaft" ? justOff.y : floor, justOff.z});
        // Only an invalid path is refused. One that stops short still passes if its last corner is
        // within kReach of the marker.
        ASSERT_NE(path.status, PathStatus::Invalid) << marker.name;
        EXPECT_LT(length(flat(path.corners.back() - justOff)), kReach) << marker.name;
        EXPECT_THAT(overlapSphere(justOff, 0.01f), testing::IsEmpty()) << marker.name;
    }
}

TEST_F(OfficeShape, EverySignHasItsText) {
    for (const LevelRoom& room : level.data().rooms) {
        for (const LevelText& text : room.texts) {
            EXPECT_TRUE(!text.key.starts_with("sign.") || hasTranslation(text.key)) << text.key;
        }
    }
}

TEST_F(OfficeShape, TheViewFromEachWaypointIsCheapAndBrightEnoughInBothLightings) {
    TestScreen screen({64, 36});
    Object& eye = createObject("Eye");
    eye.add<Camera>();
    Manager& lights = addLightStates(level);
    // Averages 4 views of 16 by 9 samples, one pixel in every 4 each way. For i = 17 that is pixel
    // (4, 4). The counts are read after the capture, since they belong to the latest one.
    const auto meanColor = [&] {
        Vec3 sum{0};
        for (const float yaw : {0, 90, 180, 270}) {
            eye.setAngles({0, yaw, 0});
            stepFrames();
            const Image view = screen.capture();
            EXPECT_LT(screen.drawCounts().calls, 100);
            EXPECT_LT(screen.drawCounts().triangles, 40'000);
            for (int i = 0; i < 16 * 9; ++i) sum += view.pixel(i % 16 * 4, i / 16 * 4).rgb();
        }
        return sum / float(4 * 16 * 9);
    };
    Vec3 normal{0}, alarm{0};
    for (const Marker& waypoint : level.markers("waypoint")) {
        SCOPED_TRACE(level.roomAt(waypoint.position + kUp));
        eye.setPosition(waypoint.position + kUp * 1.6f);
        // The state advances after each measurement, so two steps must lead back to the first
        // lighting. Otherwise the next waypoint would add its colors to the wrong totals.
        for (Vec3* total : {&normal, &alarm}) {
            const Vec3 color = meanColor();
            // The brightest channel decides, so a view lit almost wholly in red can still pass.
            EXPECT_GT(std::max({color.r, color.g, color.b}), 0.12f);
            *total += color;
            lights.NextState();
        }
    }
    // Compares the balance of colors and not the brightness: if red and green are equal in the
    // normal total, red must be more than 1.3 times green in the alarm total.
    EXPECT_GT(alarm.r / alarm.g, 1.3f * normal.r / normal.g);
}

}  // namespace
}  // namespace vant
