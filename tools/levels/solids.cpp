/*
 * Turns one line of a level plan into drawn geometry and the solids that people bump into or walk
 * on. addShape reads the size and then the surface from the cursor, and looks the line's word up
 * in kShapes. The builder found there fills a Shapes, and takes any outline points from the same
 * cursor, so the values have to be read in that order. The room then gets the finished shapes,
 * followed by a slope or bounding boxes where the word or the flags ask for them.
 */
#include "levels/solids.h"

#include <map>

namespace vant::levels {
namespace {

using Kind = LevelSolid::Kind;

// The most that one step may rise. The number of steps is rounded up, so real steps are this high
// or lower.
constexpr float kStepRise = 0.18f;
constexpr float kSlopeThickness = 0.2f;
const Placement kFacingForward{Vec3(0), {0, 180, 0}};

template <class Point>
std::vector<Point> readPoints(Cursor& values, Point (Statement::Value::*read)() const) {
    // Two points are asked for whatever follows, and more are taken only while numbers follow, so
    // reading stops in front of a flag.
    std::vector<Point> points;
    while (values.hasNumber() || points.size() < 2) points.push_back((values.next().*read)());
    return points;
}

float bevelOf(const Cursor& values) { return values.line.option("bevel", "0").number(); }

void box(Shapes& shapes, const Statement::Value& sizeValue, Cursor& values) {
    const Vec3 size = sizeValue.vec3();
    const auto top = values.line.option("top");
    shapes.taperedBox({}, size, top ? top->vec2() : Vec2(size.x, size.z), bevelOf(values),
                      values.line.option("shift", "0").vec2());
}

void cylinder(Shapes& shapes, const Statement::Value& sizeValue, Cursor& values) {
    const Vec2 size = sizeValue.vec2();
    // With a top the bevel is not read, as only the straight cylinder takes one.
    if (const auto top = values.line.option("top")) {
        shapes.cone({}, size.x, size.y, top->number());
    } else {
        shapes.cylinder({}, size.x, size.y, bevelOf(values));
    }
}

/// Stairs and ramps start at the middle of their foot and climb along +Z.
void stairs(Shapes& shapes, const Statement::Value& sizeValue, Cursor& values) {
    const Vec3 size = sizeValue.vec3();
    // This must come before the division by the number of steps, which would be 0 for a flat
    // stair. The upper limit keeps the loop to 556 steps.
    if (size.y <= 0 || size.y > 100) values.line.fail("a stair has to rise");
    // A rise of 1 gives ceil(1 / 0.18) = 6 steps, each about 0.167 high.
    const float steps = std::ceil(size.y / kStepRise), tread = size.z / steps;
    for (float step = 1; step <= steps; ++step) {
        const float top = size.y * step / steps;
        // Each block stands on the ground and reaches up to its own tread, so no gap shows beneath
        // the steps.
        shapes.box({0, top / 2, (step - 0.5f) * tread}, {size.x, top, tread});
    }
}

void ramp(Shapes& shapes, const Statement::Value& sizeValue, Cursor&) {
    const Vec3 size = sizeValue.vec3();
    // The top has no depth and is shifted by half the length, which puts it right above the far
    // edge and leaves a wedge.
    shapes.taperedBox({0, size.y / 2, size.z / 2}, size, {size.x, 0}, 0, {0, size.z / 2});
}

using Size = const Statement::Value&;
// This table also decides which words isShapeWord accepts, so a new shape needs only an entry
// here.
const std::map<std::string_view, void (*)(Shapes&, Size, Cursor&)> kShapes{
    {"box", box},
    {"cylinder", cylinder},
    {"stairs", stairs},
    {"ramp", ramp},
    {"sphere", [](Shapes& shapes, Size size, Cursor&) { shapes.ellipsoid({}, size.vec3()); }},
    {"capsule", [](Shapes& shapes, Size size, Cursor&) { shapes.capsule({}, size.vec2().x, size.vec2().y); }},
    {"picture", [](Shapes& shapes, Size size, Cursor&) { shapes.quad(kFacingForward, size.vec2()); }},
    {"disc", [](Shapes& shapes, Size size, Cursor&) { shapes.disc(kFacingForward, size.positive()); }},
    {"torus",
     [](Shapes& shapes, Size size, Cursor& values) {
         shapes.torus({}, size.vec2().x, size.vec2().y, float(values.line.option("arc", "360").count(360)));
     }},
    {"lathe",
     [](Shapes& shapes, Size size, Cursor& values) {
         shapes.lathe({Vec3(0), Vec3(0), size.vec3()}, readPoints(values, &Statement::Value::vec2));
     }},
    {"extrude",
     [](Shapes& shapes, Size size, Cursor& values) {
         shapes.extrude({}, readPoints(values, &Statement::Value::vec2), size.positive());
     }},
    {"tube", [](Shapes& shapes, Size size, Cursor& values) {
         shapes.tube(readPoints(values, &Statement::Value::vec3), size.vec2().x, size.vec2().y);
     }}};

/// A smooth slope to walk on, and upright blocks under it so that nobody walks in from the side.
void addSlopeSolids(Room& room, Vec3 size, const Mat4& frame) {
    const float slopeLength = std::hypot(size.y, size.z);
    // The negative angle tips +Z upwards. A rise of 3 over a depth of 4 gives a slope 5 long at
    // about 37 degrees.
    const Mat4 slope = composeMatrix({}, euler(-degrees(std::atan2(size.y, size.z)), 0, 0), Vec3(1));
    room.addSolid({{-size.x / 2, -kSlopeThickness, 0}, {size.x / 2, 0, slopeLength}}, Kind::Floor, frame * slope);
    // A rise of 1 gives 3 parts, and blocks at one and two thirds of the depth. A rise of 0.4 or
    // less gives none. Each block's top stays 0.05 below the slope at its front edge, so it never
    // sticks out of the walking surface.
    const float blocks = std::ceil(size.y / (2 * kSlopeThickness));
    for (float block = 1; block < blocks; ++block) {
        const Vec3 start = size * block / blocks;
        room.addSolid({{-size.x / 2, 0, start.z}, {size.x / 2, start.y - 0.05f, size.z}}, Kind::Floor, frame);
    }
}

}  // namespace

bool Cursor::hasNumber() const {
    // Looking at a copy leaves a mistyped flag unread, so that it is reported.
    return index < line.size() && Statement(line)[index].text().find_first_of("-.0123456789") == 0;
}

bool isShapeWord(std::string_view word) { return kShapes.contains(word); }

void addShape(Cursor values, const Mat4& frame, const Plan& plan, Room& room) {
    const Statement& line = values.line;
    const Statement::Value size = values.next();
    Surface surface = readSurface(line, values.next());
    surface.glow = line.option("glow", "0").number();
    surface.glowsIn = plan.lightingsOf(line);

    Shapes shapes;
    shapes.sides(line.option("sides", "8").count(64)).faceted(line.flag("faceted"));
    // A word outside the table makes at() throw std::out_of_range, so callers check with
    // isShapeWord first.
    kShapes.at(line.word)(shapes, size, values);
    const bool isSlope = line.word == "stairs" || line.word == "ramp", isFloor = line.flag("floor");
    room.addShapes(shapes, surface, frame, isSlope || isFloor);

    if (isSlope) addSlopeSolids(room, size.vec3(), frame);
    // The solid is the bounding box of the shapes, even for a round one. A line with both flags
    // gets two solids.
    if (isFloor) room.addSolid(shapes.bounds(), Kind::Floor, frame);
    if (line.flag("solid")) room.addSolid(shapes.bounds(), Kind::Furniture, frame);
}

}  // namespace vant::levels
