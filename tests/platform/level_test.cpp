/*
 * Compiles small levels from text and checks the result by its error messages, markers, ray hits,
 * paths, baked light and cache files. BakedLevel::load() takes a text through the whole chain: it
 * is parsed into a plan, compiled with a cache in the test's data folder, encoded, decoded and put
 * into the world. Geometry is then questioned with rays and findPath(), and light through a small
 * rendered picture or the probes. The format tests stop at the plan and the cache tests at
 * compiling.
 */
#include "platform/level.h"

#include "levels/compiler.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/renderer.h"
#include "support/test_screen.h"
#include "support/world_test.h"

namespace vant {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

levels::Plan planOf(std::string_view text) { return levels::readPlan(parseStatements(text, "cellar.txt")); }

TEST(LevelFormat, MistakesNameTheFileAndLine) {
    // Pairs of a faulty line and a part of the complaint it must raise. Indented lines belong to
    // the room "a" that the loop puts before them.
    const std::pair<const char*, const char*> cases[] = {
        {"rom b 9,9 2,2", "\"rom\""},
        {"room b 9,9", "needs at least 3"},
        {"room b 9,x 2,2", "\"x\" is not a number"},
        {"room b 9,9 0,2", "size"},
        {"room b 3,3 4,4", "overlaps the room \"a\""},
        {"room b 9,9 2,2 hieght=4", "hieght"},
        {"room b 9,9 2,2 floor=velvet:ff0000", "velvet"},
        {"room b 9,9 2,2 style=posh", "posh"},
        {"maze b 9,9", "three rows"},
        {"  door east", "no room behind"},
        {"  window east 0.2 view=night", "does not fit"},
        {"  piano 1,1", "piano"},
        {"  box 1,1 1 ff00", "not a colour"},
        {"  box 1,1 1 plain soild", "soild"},
        {"  marker twin 1,1 repeat=2,1,0", "already a marker \"twin\""},
        {"  marker m 1,1 on=Q", "no cell"},
        {"  light 1,1,1 ffffff 1 group=spare", "spare"},
        {"  text 1,1 1 ffffff \"open", "quotation"},
        {"  nest 1,1\nprop nest\n  nest 0,0", "contains itself"},
    };
    for (const auto& [line, complaint] : cases) {
        EXPECT_THAT([&] { planOf(std::string("lighting normal main\nroom a 0,0 4,4\n") + line); },
                    ThrowsMessage<ContentError>(testing::AllOf(HasSubstr("cellar.txt:3"), HasSubstr(complaint))))
            << line;
    }
}

/// Compiles and bakes a level from its text, as the build does.
class BakedLevel : public WorldTest {
protected:
    LevelData compile(std::string_view text) {
        const levels::Cache cache(options.dataFolder / "cache", {});
        return levels::compileLevel("cellar", planOf(text), cache, cache);
    }
    Level& load(std::string_view text, const LevelOptions& kinds = {}) {
        // Encoding and decoding again means that these tests also cover the file format. A level
        // that does not survive it throws in value().
        return loadLevel(std::make_shared<LevelData>(decodeLevel(encodeLevel(compile(text))).value()), kinds);
    }
    long cachedFiles() const {
        return std::ranges::distance(std::filesystem::directory_iterator(options.dataFolder / "cache"));
    }
};

TEST_F(BakedLevel, MarkersFollowRoomsWallsPropsAndRepeats) {
    const Level& level = load(R"(
prop desk reach=1
  marker seat 0,$reach 180
room a 10,20 4,4 y=2 texel=2
  desk east 3 name=desk.* reach=0.5 repeat=2,0,-2
  desk 1,1
  door north 1 name=way
room b 10,24 4,2 y=2 texel=2
)");
    // The east wall is at x 14 and its inner face at 13.9, and a reach of 0.5 leads to 13.4. The
    // first desk is at z 23 and the repeat moves the second by -2 to 21.
    EXPECT_THAT(level.marker("desk.2.seat").position, IsNear(Vec3(13.4f, 2, 21), 1e-4f));
    EXPECT_THAT(level.marker("desk.2.seat").forward(), IsNear(kRight, 1e-4f));
    EXPECT_EQ(level.markers("desk").size(), 2u);
    EXPECT_EQ(level.allMarkers().size(), 5u);
    const Marker& way = level.marker("way");
    EXPECT_THAT(way.position, IsNear(Vec3(11, 2, 24), 1e-4f));
    EXPECT_THAT(way.size, IsNear(Vec3(1.2f, 2.2f, 0.2f), 1e-4f));
    // A door looks into the room that declares it, so a point ahead of it lies in "a" and not in
    // "b".
    EXPECT_EQ(level.roomAt(way.pointAt({0, 1, 1})), "a");

    const auto namesLevelAnd = [](const char* name) {
        return ThrowsMessage<ContentError>(testing::AllOf(HasSubstr("levels/cellar"), HasSubstr(name)));
    };
    EXPECT_THAT([&] { level.marker("piano"); }, namesLevelAnd("piano"));
    EXPECT_THAT([&] { level.markers("coin"); }, namesLevelAnd("coin"));
    // Loading by name looks for a built level, and this one was just compiled in memory.
    EXPECT_THAT([&] { loadLevel("cellar"); }, namesLevelAnd("missing"));
}

TEST_F(BakedLevel, WallsBlockOpeningsLetThroughAndVentsAreTheCrouchArea) {
    load(R"(
room a 0,0 4,6 texel=2
  vent east 1
  window east 4
  box 1,0.4,4 0.8 wood solid
room b 4,0 4,6 texel=2
)",
         {.floors = {11, "Ground"}, .furniture = {13}});
    const auto firstHit = [](Vec3 from, Vec3 towards) { return castRay({from, towards}).value(); };
    // At a height of 0.5 the ray passes through the vent and crosses the second room to its far
    // wall: 8 less half the wall's thickness of 0.2. At 1.5 it is above the vent and stops at the
    // near wall.
    EXPECT_NEAR(firstHit({2, 0.5f, 1}, kRight).point.x, 7.9f, 1e-3f);
    EXPECT_NEAR(firstHit({2, 1.5f, 1}, kRight).point.x, 3.9f, 1e-3f);
    EXPECT_NEAR(firstHit({2, 1.5f, 4}, kRight).point.x, 3.9f, 1e-3f) << "a window is glazed";
    EXPECT_EQ(firstHit({2, 1, 1}, kDown).object().layer(), 11);
    EXPECT_EQ(firstHit({2, 1, 1}, kDown).object().tag, "Ground");
    EXPECT_EQ(firstHit({1, 2, 4}, kDown).object().layer(), 13);

    EXPECT_EQ(findPath({2, 0, 3}, {6, 0, 3}).status, PathStatus::Complete);
    // The vent is the one way between the rooms, so leaving out the crouch area cuts the path
    // short.
    EXPECT_EQ(findPath({2, 0, 3}, {6, 0, 3}, ~maskOfArea(levels::kCrouchArea)).status, PathStatus::Partial);
}

TEST_F(BakedLevel, AMazeIsWalkedAsItIsDrawn) {
    const Level& level = load(R"(
maze m 0,0 texel=2
  |#####
  |#   #
  |# # #
  |#S#E#
  |#####
  marker start 0,0 on=S
  marker end 0,0 on=E
)");
    const Vec3 start = level.marker("start").position, end = level.marker("end").position;
    // E is in the lower row of cells and has the small z of 1.1: the drawing's bottom line is the
    // near side, and z grows upwards.
    EXPECT_THAT(end, IsNear(Vec3(3.5f, 0, 1.1f), 1e-4f));
    EXPECT_TRUE(castLine(start + kUp, end + kUp));
    const NavPath path = findPath(start, end);
    EXPECT_EQ(path.status, PathStatus::Complete);
    // The two cells are less than 3.5 apart in a straight line, so a length above 4 means that the
    // path goes round the inner wall.
    EXPECT_GT(path.length(), 4);
}

TEST_F(BakedLevel, LightCastsSoftShadowsBouncesKeepsToItsRoomAndSwitchesByGroup) {
    Level& level = load(R"(
lighting normal main
lighting alarm emergency
room a 0,0 4,4 floor=ffffff wall=20ff20 ambient=000000 texel=0.25
  light 2,2.8,2 ffffff 5 size=1,0,1 group=main
  light 1,2.8,1 ff0000 5 group=emergency
  box 3,1.4,2 2,0.05,1.6 808080
room sealed 4,0 2,4 floor=ffffff ambient=000000 texel=0.25
)");
    TestScreen screen({16, 16});
    Camera& camera = createObject("Camera", {}, euler(90, 0, 0)).add<Camera>();
    camera.background = colors::magenta;
    const auto floorAt = [&](float x, float z) {
        // The camera looks straight down from 0.3, which is below the shelf at 1.4, so the shelf
        // cannot hide the floor.
        camera.object().setPosition({x, 0.3f, z});
        stepFrames();
        return screen.capture().pixel(8, 8);
    };
    // The lamp reaches from x 1.5 to 2.5 and the shelf begins at 2. From the floor at 1.2 the
    // whole lamp is in view, at 2 about half of it, and at 3 nothing.
    const Color lit = floorAt(1.2f, 2), edge = floorAt(2, 2), shadow = floorAt(3, 2);
    EXPECT_GT(lit.r, 0.6f);
    EXPECT_LT(shadow.r, lit.r / 2);
    EXPECT_THAT(edge.r, testing::AllOf(testing::Gt(shadow.r + 0.1f), testing::Lt(lit.r - 0.05f)));
    EXPECT_GT(shadow.g, shadow.r + 0.08f) << "the green walls throw light into the shadow";
    // Just 0.05 inside the sealed room, where light leaking through the wall would show first.
    EXPECT_THAT(floorAt(4.15f, 0.5f), IsColor(colors::black));
    EXPECT_GT(bakedLightAt({1, 0.5f, 2}).lightOn(kUp).r, 1.5f * bakedLightAt({3.2f, 0.5f, 2}).lightOn(kUp).r);

    level.setLighting("alarm");
    // The alarm lights the emergency group alone, whose lamp is red: red stays and green goes, in
    // the light map and in the probes.
    EXPECT_GT(floorAt(1.2f, 2).r, 0.5f);
    EXPECT_LT(floorAt(1.2f, 2).g, 0.05f);
    EXPECT_LT(bakedLightAt({1, 0.5f, 2}).lightOn(kUp).g, 0.05f);
}

TEST_F(BakedLevel, TheMoonLightsAYardButNotTheRoomBesideItAndARampLeadsUp) {
    load(R"(
moon 60,0 ffffff 0.3
room yard 0,0 4,10 sky=000000 ambient=000000 texel=1
  ramp 1,2 1.6,1.5,5 concrete
  box 1,0.75,8.4 1.6,1.5,2.8 concrete floor
  window east 5 size=0.3,0.3
room shed 4,0 4,10 ambient=000000 texel=1
)");
    EXPECT_NEAR(bakedLightAt({3, 1, 5}).lightOn(kUp).r, 0.6f, 0.08f);
    EXPECT_LT(bakedLightAt({7, 1, 2}).lightOn(kUp).r, 0.05f);

    // The ramp climbs 1.5 over the 5 from z 2 to 7, so at 4.5 it is half way up, at 0.75. The box
    // carries on from z 7 with its top at 1.5.
    EXPECT_NEAR(castRay({{1, 3, 4.5f}, kDown}).value().point.y, 0.75f, 0.01f);
    const NavPath path = findPath({3, 0, 9}, {1, 1.5f, 9});
    EXPECT_EQ(path.status, PathStatus::Complete);
    EXPECT_NEAR(path.corners.back().y, 1.5f, 0.15f);
}

TEST_F(BakedLevel, OnlyWhatAnEditTouchesIsBakedAgain) {
    const std::string rooms = "room a 0,0 3,3 texel=2\n  door east\nroom b 3,0 3,3 texel=2\n";
    compile(rooms);
    const long before = cachedFiles();
    compile(rooms + "  marker m 1,1");
    // A marker changes neither geometry nor light, so the bake finds everything in the cache.
    EXPECT_EQ(cachedFiles(), before);
    compile(rooms + "  box 1,1,1 0.3 wood");
    EXPECT_EQ(cachedFiles(), before + 1);
    compile(rooms + "  light 1,2,1 ffffff 3");
    // The lamp is in "b", but its light passes the door, so both rooms are baked anew: two files
    // on top of the one that the box added.
    EXPECT_EQ(cachedFiles(), before + 3) << "a lamp also lights the next room";
}

TEST_F(BakedLevel, ADamagedFileIsRefused) {
    const std::string bytes = encodeLevel(compile("room a 0,0 2,2 texel=2"));
    ASSERT_TRUE(decodeLevel(bytes));
    // Cuts the file at growing lengths: 0, 1, 2, 3, 4, 6, 8, 11 and so on. Short beginnings are
    // tried closely and long ones sparsely, which keeps the number of decodes small.
    for (size_t kept = 0; kept < bytes.size(); kept += 1 + kept / 4) EXPECT_FALSE(decodeLevel(bytes.substr(0, kept)));
}

}  // namespace
}  // namespace vant
