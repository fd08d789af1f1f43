/*
 * Builds a room's floor, ceiling and walls, each as visible faces, solids and occluder panels.
 * buildShell takes the walls in the order of Wall::around, and the lists of openings must follow
 * that order. For each wall, buildWall makes the inner face, then the openings, then the solid
 * pieces around the holes. Positions on a wall are kept as (along, y) with a depth, and the
 * methods of Wall turn them into world coordinates, so the same code serves all four sides.
 */
#include "levels/shell.h"

#include <set>

namespace vant::levels {
namespace {

using Kind = LevelSolid::Kind;

constexpr float kFloorThickness = 0.3f;
constexpr float kCeilingThickness = 0.2f;
constexpr float kSkirtingHeight = 0.12f;
constexpr float kRailHeight = 0.05f;
constexpr float kTrimDepth = 0.02f;
/// Smaller pieces of wall hide too little to be worth testing.
constexpr float kLeastOccluderArea = 0.1f;
/// Just behind the wall's face, and so well in front of the room beyond, which reaches to the wall's middle.
constexpr float kOccluderDepth = 0.07f;

/// The corners of a flat box, clockwise from `normal`, with texture coordinates in metres of the world.
std::array<Shapes::Corner, 4> sheetCorners(const Bounds& box, Vec3 normal) {
    // A level face needs another direction for its up, because the cross product of parallel
    // vectors is zero.
    const Vec3 up = normal.y == 0 ? kUp : kForward, right = cross(normal, up);
    const Vec3 halfRight = right * std::abs(dot(box.size(), right)) / 2.0f, halfUp = up * dot(box.size(), up) / 2.0f;
    const auto corner = [&](float x, float y) {
        // Choosing between the box's own coordinates makes neighbouring faces meet exactly.
        const Vec3 point = glm::mix(box.min, box.max, glm::greaterThan(halfRight * x + halfUp * y, Vec3(0)));
        // Texture coordinates come from the position in the world, so the pattern runs on across
        // neighbouring pieces.
        return Shapes::Corner{point, normal, {dot(point, right), dot(point, up)}};
    };
    // Corners 0 and 2 lie diagonally opposite, which addPiece relies on to measure the whole
    // patch.
    return {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)};
}

/// Adds the part `piece` of a patch that was made from sheetCorners.
void addPiece(Room& room, size_t patch, const Bounds& piece, const Surface& surface) {
    const std::array<Shapes::Corner, 4>& whole = room.patches[patch].corners;
    const Shapes::Face face{sheetCorners(piece, whole[0].normal)};
    std::array<Vec2, 4> onPatch;
    // Turns metres into shares of the patch: on a wall of 4 metres, a corner 1 metre from the
    // start gets 0.25. The patch must have some extent both ways, or this divides by zero.
    for (int i = 0; i < 4; ++i) onPatch[i] = (face.corners[i].uv - whole[0].uv) / (whole[2].uv - whole[0].uv);
    room.addFace(face, surface, patch, onPatch);
}

/// The stretches between the two ends that the holes' edges, along one axis, divide it into.
std::vector<Vec2> stretches(float from, float to, const std::vector<Opening>& holes, int axis, float extraCut) {
    // The set sorts the cuts and drops equal ones. An extraCut outside the ends is clamped onto
    // one of them and so cuts nothing, which is why callers pass -kInfinity for none.
    std::set<float> cuts{from, to, std::clamp(extraCut, from, to)};
    for (const Opening& hole : holes) {
        cuts.insert({std::clamp(hole.area.origin[axis], from, to), std::clamp(hole.area.max()[axis], from, to)});
    }
    std::vector<Vec2> result;
    for (auto cut = cuts.begin(); std::next(cut) != cuts.end(); ++cut) {
        // Drops slivers of up to a millimetre. From 0 to 5 with a hole from 2 to 3, the result is
        // 0-2, 2-3 and 3-5.
        if (*std::next(cut) - *cut > 1e-3f) result.emplace_back(*cut, *std::next(cut));
    }
    return result;
}

// Callers ask about the centre of a cell. Cells are cut along the edges of the holes, so the
// centre decides for the whole cell.
bool isInHole(Vec2 point, const std::vector<Opening>& holes) {
    return std::ranges::any_of(holes, [&](const Opening& hole) { return hole.area.contains(point); });
}

/// What is left of `whole` around the holes, in pieces that are as tall as they can be.
std::vector<Rect> uprightPieces(const Rect& whole, const std::vector<Opening>& holes) {
    // Goes column by column and joins wall cells that stand on each other. A wall 5 wide and 3
    // high with a door from 1 to 2, up to 2.1, gives three pieces: 0-1 at full height, 1-2 above
    // the door, and 2-5 at full height.
    std::vector<Rect> pieces;
    for (const Vec2& along : stretches(whole.origin.x, whole.max().x, holes, 0, -kInfinity)) {
        // Starts afresh in each column, so that a cell is not joined to the last piece of the
        // column before.
        bool continues = false;
        for (const Vec2& up : stretches(whole.origin.y, whole.max().y, holes, 1, -kInfinity)) {
            const Rect cell{{along[0], up[0]}, {along[1] - along[0], up[1] - up[0]}};
            const bool isWall = !isInHole(cell.center(), holes);
            if (isWall && continues) pieces.back().size.y += cell.size.y;
            if (isWall && !continues) pieces.push_back(cell);
            continues = isWall;
        }
    }
    return pieces;
}

void addTrim(Room& room, const Wall& wall, const Rect& band, const std::vector<Opening>& holes, const Surface& trim) {
    for (const Rect& piece : uprightPieces(band, holes)) {
        addBlock(room, wall.slab(piece, kHalfWall, kHalfWall + kTrimDepth), trim);
    }
}

void buildWall(Room& room, const Lining& lining, const Wall& wall, const std::vector<Opening>& holes) {
    const int axis = wall.axis();
    // The visible face spans the inside of the room, while the solids below span its full bounds.
    buildWallFace(room, lining, wall, room.inside().min[axis], room.inside().max[axis], holes);
    for (const Opening& opening : holes) buildOpening(room, lining, wall, opening);

    const Vec3 low = room.bounds.min, size = room.bounds.size();
    for (const Rect& piece : uprightPieces({{low[axis], low.y}, {size[axis], size.y}}, holes)) {
        // A piece is a threshold if an opening without glass begins right above it. For a hole
        // that starts at 0.2, the piece beneath ends at 0.2 and the point tested, at 0.21, lies in
        // the hole. Such a piece becomes floor.
        const bool isThreshold = std::ranges::any_of(holes, [&](const Opening& hole) {
            return !hole.isGlazed && hole.area.contains({piece.center().x, piece.max().y + 0.01f});
        });
        room.addSolid(wall.slab(piece, -kHalfWall, kHalfWall), isThreshold ? Kind::Floor : Kind::Wall);
        if (piece.size.x * piece.size.y >= kLeastOccluderArea)
            room.occluders.push_back(panelOn(wall, piece, kOccluderDepth));
    }
}

void buildLevelSheet(Room& room, float y, Vec3 normal, const Surface& surface, float thickness, Kind kind) {
    Bounds box = room.bounds;
    box.min.y = box.max.y = y;
    addSheet(room, box, normal, surface);
    room.occluders.push_back({box.min, Vec3(box.min.x, y, box.max.z), box.max, Vec3(box.max.x, y, box.min.z)});
    // Moves the panel behind the visible face, against its normal, so that it does not lie in the
    // same plane.
    for (Vec3& corner : room.occluders.back()) corner -= normal * kHalfWall;
    // Stretches the flat box away from the room: a floor at 0 becomes a solid from -0.3 to 0, and
    // a ceiling at 3 one from 3 to 3.2.
    box.include(box.center() - normal * thickness);
    room.addSolid(box, kind);
}

}  // namespace

// The order is north, east, south, west. Wall::named and buildShell index by it, so a change here
// must be made in kNames and in whatever fills Openings.
std::array<Wall, 4> Wall::around(const Bounds& room) {
    return {{{2, room.max.z, -1}, {0, room.max.x, -1}, {2, room.min.z, 1}, {0, room.min.x, 1}}};
}

std::optional<Wall> Wall::named(std::string_view name, const Bounds& room) {
    constexpr std::array<std::string_view, 4> kNames{"north", "east", "south", "west"};
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) return {};
    return around(room)[found - kNames.begin()];
}

Vec3 Wall::normal() const { return (across == 0 ? kRight : kForward) * inward; }

Vec3 Wall::point(float along, float y, float depth) const {
    // For a north wall at z = 5, inward is -1, so a depth of 0.1 gives z = 4.9 and a negative
    // depth lies beyond the middle.
    const float out = middle + inward * depth;
    return across == 0 ? Vec3(out, y, along) : Vec3(along, y, out);
}

// The columns are the frame's X, Y and Z axes and its origin, with Z along the wall's normal.
Mat4 Wall::frameAt(float along, float y, float depth) const {
    return {Vec4(cross(kUp, normal()), 0), Vec4(kUp, 0), Vec4(normal(), 0), Vec4(point(along, y, depth), 1)};
}

Bounds Wall::slab(const Rect& area, float fromDepth, float toDepth) const {
    const Vec3 a = point(area.origin.x, area.origin.y, fromDepth), b = point(area.max().x, area.max().y, toDepth);
    // Where inward is -1, the greater depth has the lower coordinate, so the corners have to be
    // sorted.
    return {glm::min(a, b), glm::max(a, b)};
}

Occluder::Panel panelOn(const Wall& wall, const Rect& area, float depth) {
    const Vec2 low = area.origin, high = area.max();
    return {wall.point(low.x, low.y, depth), wall.point(low.x, high.y, depth), wall.point(high.x, high.y, depth),
            wall.point(high.x, low.y, depth)};
}

void addSheet(Room& room, const Bounds& box, Vec3 normal, const Surface& surface) {
    // The box is both the patch and its only piece, so the face covers the patch from 0 to 1.
    addPiece(room, room.addPatch(sheetCorners(box, normal), surface, true), box, surface);
}

void addBlock(Room& room, const Bounds& box, const Surface& surface) {
    room.addShapes(Shapes().box(box.center(), box.size()), surface, Mat4(1), true);
}

void buildWallFace(Room& room, const Lining& lining, const Wall& wall, float from, float to,
                   const std::vector<Opening>& holes) {
    const float floor = room.bounds.min.y, top = room.bounds.max.y;
    // Without a dado this equals the floor, so it adds no cut below and no piece lies under it.
    // That keeps the empty dado from being read.
    const float dadoTop = lining.dado ? floor + lining.dadoHeight : floor;
    const auto sheet = [&](Vec2 along, Vec2 up) {
        return Bounds{wall.point(along[0], up[0], kHalfWall), wall.point(along[1], up[1], kHalfWall)};
    };
    // One patch for the whole wall leaves no seam in its light above and beside the holes.
    const size_t patch = room.addPatch(sheetCorners(sheet({from, to}, {floor, top}), wall.normal()), lining.wall, true);
    for (const Vec2& along : stretches(from, to, holes, 0, from)) {
        // The extra cut at the top of the dado means that no piece straddles it, so the middle of
        // a piece is enough to choose its surface.
        for (const Vec2& up : stretches(floor, top, holes, 1, dadoTop)) {
            const Vec2 middle = Vec2(along[0] + along[1], up[0] + up[1]) / 2.0f;
            if (isInHole(middle, holes)) continue;
            addPiece(room, patch, sheet(along, up), middle.y < dadoTop ? *lining.dado : lining.wall);
        }
    }
    // The rail on the dado is made of the skirting's surface, so without skirting there is no rail
    // either.
    if (!lining.skirting) return;
    // The band is cut only by holes that reach into it: a door interrupts the skirting, and a
    // window higher up does not.
    addTrim(room, wall, {{from, floor}, {to - from, kSkirtingHeight}}, holes, *lining.skirting);
    if (lining.dado) addTrim(room, wall, {{from, dadoTop}, {to - from, kRailHeight}}, holes, *lining.skirting);
}

void buildShell(Room& room, const Lining& lining, const Openings& openings) {
    const Bounds& box = room.bounds;
    if (lining.floor) buildLevelSheet(room, box.min.y, kUp, *lining.floor, kFloorThickness, Kind::Floor);
    if (lining.ceiling) buildLevelSheet(room, box.max.y, kDown, *lining.ceiling, kCeilingThickness, Kind::Wall);
    for (int side = 0; side < 4; ++side) buildWall(room, lining, Wall::around(box)[side], openings[side]);
}

}  // namespace vant::levels
