/*
 * Reads the doors, windows, vents and plain gaps in a room's walls and builds what fills or edges
 * them. readOpening checks one line, cuts the opening to what both rooms' walls can hold, and
 * files the same opening under the facing wall of each room. buildOpening is later called for one
 * room and wall at a time and builds that room's share, from the middle of the wall inwards. All
 * rooms must be laid out before the first opening is read, since the room behind is found by its
 * position.
 */
#include <map>

#include "levels/shell.h"

namespace vant::levels {
namespace {

constexpr float kFrameWidth = 0.08f;
// Makes frames stand 3 cm out from the wall's face.
constexpr float kFrameDepth = kHalfWall + 0.03f;
constexpr float kWidestPane = 1.5f;
constexpr float kMullionWidth = 0.05f;
constexpr float kStandingHeight = 1.7f;
/// How far to either side of a low opening one already has to crouch.
constexpr float kCrouchApproach = 0.5f;

struct Defaults {
    const char* size;
    const char* bottom;
    const char* frame;
};

// "open" is far larger than any wall, and readOpening cuts it down, so by default it takes up the
// whole wall.
const std::map<std::string_view, Defaults> kOpenings{{"door", {"1.2,2.2", "0", "3a3632"}},
                                                     {"window", {"2.4,1.4", "1", "2a2e34"}},
                                                     {"vent", {"1.1,1.2", "0", "70767c"}},
                                                     {"open", {"1000,1000", "0", "none"}}};

/// The room that has a wall back to back with `wall` at that place, and which of its walls that is.
std::optional<std::pair<size_t, int>> roomBehind(const Plan& plan, const Wall& wall, float along, float y) {
    for (size_t index = 0; index < plan.rooms.size(); ++index) {
        const Bounds& box = plan.rooms[index].bounds;
        // Tests a point just past the wall's middle, on the far side, where only a room behind the
        // wall can be.
        if (!box.contains(wall.point(along, y, -kHalfWall))) continue;
        for (int side = 0; const Wall& other : Wall::around(box)) {
            // The facing wall must look the other way and share this wall's middle plane to within
            // 1 cm. `side` counts along Wall::around, and readOpening uses it to index that room's
            // openings.
            if (other.normal() == -wall.normal() && std::abs(other.middle - wall.middle) < 0.01f) {
                return std::pair(index, side);
            }
            ++side;
        }
    }
    return {};
}

Rect clippedTo(const Rect& area, const Room& room, const Wall& wall) {
    const Bounds inside = room.inside();
    // Sideways the limit is the inner faces of the adjoining walls. Where the two areas do not
    // meet, the size comes out negative, which readOpening rejects.
    const Vec2 low = glm::max(area.origin, Vec2(inside.min[wall.axis()], inside.min.y));
    return {low, glm::min(area.max(), Vec2(inside.max[wall.axis()], inside.max.y)) - low};
}

void buildFrame(Room& room, const Wall& wall, const Opening& opening) {
    const Vec2 low = opening.area.origin, high = opening.area.max(), size = opening.area.size;
    const auto bar = [&](Vec2 origin, Vec2 extent, float depth) {
        addBlock(room, wall.slab({origin, extent}, 0, depth), *opening.frame);
    };
    const Vec2 lintel{size.x + 2 * kFrameWidth, kFrameWidth};
    // The bars lie around the opening rather than in it, so the clear width and height stay as
    // written.
    bar({low.x - kFrameWidth, low.y}, {kFrameWidth, size.y}, kFrameDepth);
    bar({high.x, low.y}, {kFrameWidth, size.y}, kFrameDepth);
    bar({low.x - kFrameWidth, high.y}, lintel, kFrameDepth);
    // Above the floor the opening gets a sill, deeper under glass. At floor level it gets a strip
    // only 6 mm high instead.
    if (low.y > room.bounds.min.y + 0.01f) {
        bar(low - kFrameWidth, lintel, opening.isGlazed ? kFrameDepth + 0.04f : kHalfWall + 0.005f);
    } else {
        bar(low, {size.x, 0.006f}, 0.04f);
    }
    // A window 2.4 m wide has ceil(2.4 / 1.5) = 2 panes and one mullion in the middle. One of 3.2
    // m has three panes and two mullions.
    const int panes = opening.isGlazed ? int(std::ceil(size.x / kWidestPane)) : 1;
    for (int i = 1; i < panes; ++i) {
        bar({low.x + size.x * float(i) / float(panes) - kMullionWidth / 2, low.y}, {kMullionWidth, size.y}, 0.05f);
    }
}

void buildBareSides(Room& room, const Lining& lining, const Wall& wall, const Rect& area) {
    const Vec2 low = area.origin, high = area.max();
    const bool reachesFloor = low.y < room.bounds.min.y + 0.01f;
    // The lower end of this room's half of the wall's thickness, whichever way the wall faces.
    const float from = std::min(wall.middle, wall.middle + wall.inward * kHalfWall);
    for (const float inward : {1.0f, -1.0f}) {
        const float edge = inward > 0 ? low.x : high.x;
        const Wall side{wall.axis(), edge - inward * kHalfWall, inward};
        const std::vector<Opening> beyond{{{{from - 1, high.y}, {2, 1000}}}, {{{from - 1, low.y - 1000}, {2, 1000}}}};
        buildWallFace(room, lining, side, from, from + kHalfWall, beyond);
    }
    if (high.y < room.bounds.max.y - 0.01f) {
        addSheet(room, wall.slab({{low.x, high.y}, {area.size.x, 0}}, 0, kHalfWall), kDown, lining.wall);
    }
    if (!reachesFloor) {
        addSheet(room, wall.slab({low, {area.size.x, 0}}, 0, kHalfWall), kUp, lining.floor.value_or(lining.wall));
    }
}

}  // namespace

bool isOpeningWord(std::string_view word) { return kOpenings.contains(word); }

void readOpening(const Statement& line, size_t roomIndex, Plan& plan, std::vector<Openings>& openings) {
    Room& room = plan.rooms[roomIndex];
    const Defaults& defaults = kOpenings.at(line.word);
    const std::optional<Wall> wall = Wall::named(line[0].text(), room.bounds);
    if (!wall) line.fail("expected north, east, south or west");
    const int axis = wall->axis();
    const float along = line.size() > 1 ? room.bounds.min[axis] + line[1].number() : room.bounds.center()[axis];
    const float bottom = room.bounds.min.y + line.option("bottom", defaults.bottom).number();
    const Vec2 size = line.option("size", defaults.size).vec2();

    Opening opening{.area = clippedTo({{along - size.x / 2, bottom}, size}, room, *wall),
                    .isGlazed = line.word == "window"};
    const Statement::Value frame = line.option("frame", defaults.frame);
    if (frame.text() != "none") opening.frame = readSurface(line, frame);
    if (const auto view = line.option("view")) {
        opening.view = readSurface(line, *view);
        opening.view->glow = line.option("glow", "1").number();
        opening.view->glowsIn = plan.lightingsOf(line);
    }
    // A view stands in for whatever is outside, so no room is looked for. Otherwise the search is
    // made 0.3 m above the opening's bottom, clear of the floor.
    const auto behind = opening.view ? std::nullopt : roomBehind(plan, *wall, along, bottom + 0.3f);
    if (!behind && !opening.view) line.fail("there is no room behind this opening, and it has no \"view=\"");
    if (behind) opening.area = clippedTo(opening.area, plan.rooms[behind->first], *wall);
    const Vec2 left = opening.area.size;
    // Only "open" may be cut down. A door 1.2 m wide whose middle is 0.5 m from the corner would
    // lose 0.2 m to the adjoining wall, and is refused.
    if (std::min(left.x, left.y) <= 0 || (line.word != "open" && distance(left, size) > 0.01f)) {
        line.fail("the opening does not fit the wall");
    }

    // Finds the wall's index by its direction, in the same order that roomBehind counts in.
    for (int side = 0; side < 4; ++side) {
        if (Wall::around(room.bounds)[side].normal() == wall->normal()) openings[roomIndex][side].push_back(opening);
    }
    if (behind) {
        openings[behind->first][behind->second].push_back(opening);
        // Both rooms are told. Two openings between the same rooms list each of them twice.
        room.neighbours.push_back(behind->first);
        plan.rooms[behind->first].neighbours.push_back(roomIndex);
    }
    // Uses the height left after cutting: a vent of 1.2 m counts as low, a door of 2.2 m does not.
    // Glass cannot be passed, so windows are left out.
    if (behind && !opening.isGlazed && left.y < kStandingHeight) {
        const Bounds low = wall->slab(opening.area, -kCrouchApproach, kCrouchApproach);
        plan.navigation.volumes.push_back({low.center(), low.size() + kUp * 0.4f, 0, kCrouchArea});
    }
    if (const auto name = line.option("name")) {
        plan.addMarker(line, name->text(), wall->frameAt(opening.area.center().x, bottom, 0), {left, 2 * kHalfWall});
    }
    // Has to come last, after every option has been asked for.
    line.expectAllRead();
}

void buildOpening(Room& room, const Lining& lining, const Wall& wall, const Opening& opening) {
    if (opening.frame) {
        buildFrame(room, wall, opening);
    } else {
        buildBareSides(room, lining, wall, opening.area);
    }
    if (!opening.isGlazed && !opening.view) return;
    // Sits 5 mm to this room's side of the middle, so that the panes of two rooms do not fall into
    // one plane.
    const Mat4 middle = wall.frameAt(opening.area.center().x, opening.area.center().y, 0.005f);
    const Shapes pane = Shapes().quad({Vec3(0), {0, 180, 0}}, opening.area.size);
    // A view takes the place of glass, even in a window.
    room.addShapes(pane, opening.view.value_or(Surface{"glass"}), middle, true);
    room.addSolid(wall.slab(opening.area, -kHalfWall, 0.01f), LevelSolid::Kind::Wall);
}

}  // namespace vant::levels
