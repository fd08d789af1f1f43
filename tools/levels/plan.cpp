/*
 * Holds the operations by which a level's parts are added to rooms and to the plan. Shapes are
 * moved into world space, rid of faces that nobody can see, and split into faces to draw and
 * patches to light. Faces refer to their patch by index, so patches may only be appended. Surfaces
 * must name a known material by the time they get here, which readSurface checks for those that
 * come from text.
 */
#include "levels/plan.h"

#include "platform/materials/recipe.h"

namespace vant::levels {
namespace {

/// Less than the screen's own 2.2, so that dark paint still throws back light enough to see by.
constexpr float kAlbedoGamma = 1.5f;
constexpr float kMaxAlbedo = 0.8f;
constexpr std::array<Vec2, 4> kWholePatch{Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};

/// Whether it lies flat against the floor, a wall or the ceiling with its back to the room.
bool isHidden(const Shapes::Face& face, const Bounds& inside, bool hasCeiling) {
    constexpr float kTouching = 0.002f;
    for (int axis = 0; axis < 3; ++axis) {
        // Every corner must lie on the plane and face out of the room. A crate's underside on the
        // floor has a normal of -1, and -1 * -1 passes 0.9. The floor itself gives -1 and is kept.
        const auto liesOn = [&](float plane, float facing) {
            return std::ranges::all_of(face.corners, [&](const Shapes::Corner& corner) {
                return std::abs(corner.position[axis] - plane) < kTouching && corner.normal[axis] * facing > 0.9f;
            });
        };
        if (liesOn(inside.min[axis], -1) || (hasCeiling && liesOn(inside.max[axis], 1))) return true;
    }
    return false;
}

}  // namespace

Surface readSurface(const Statement& line, const Statement::Value& value) {
    const std::string& text = value.text();
    // Known materials are tried first, so a name made only of the letters a to f is not mistaken
    // for a colour.
    if (findMaterialRecipe(text)) return {text};
    const size_t colon = text.find(':');
    if (colon == text.npos && text.find_first_not_of("0123456789abcdef") == text.npos) return {.color = value.color()};
    // Without a colon this is the whole text, which fails below, so the last line is reached only
    // with a colon.
    const std::string material = text.substr(0, colon);
    if (!findMaterialRecipe(material)) line.fail(fmt::format("there is no material \"{}\"", material));
    return {material, Statement::Value(line, text.substr(colon + 1)).color()};
}

// Uses only the frame's second and third axes and its position, which is why stretching or a
// mirrored first axis does not spoil the rotation.
Pose poseOf(const Mat4& frame) { return {Vec3(frame[3]), lookRotation(Vec3(frame[2]), Vec3(frame[1]))}; }

Bounds Room::inside() const {
    // Floor and ceiling have no thickness: a room 4 m wide and 3 m high is 3.8 m by 3 m inside.
    const Vec3 wall{kHalfWall, 0, kHalfWall};
    return {bounds.min + wall, bounds.max - wall};
}

size_t Room::addPatch(const std::array<Shapes::Corner, 4>& corners, const Surface& surface, bool isShell) {
    const Vec3 shown = findMaterialRecipe(surface.material)->averageColor() * surface.color.rgb();
    // A shown 0.5 becomes 0.35, where 2.2 would give 0.22. White is held to 0.8, so that each
    // bounce loses some light.
    const Vec3 albedo = glm::min(glm::pow(shown, Vec3(kAlbedoGamma)), kMaxAlbedo);
    patches.push_back({corners, albedo, surface.glow, surface.glowsIn, isShell});
    return patches.size() - 1;
}

void Room::addFace(Shapes::Face shape, const Surface& surface, size_t patch, const std::array<Vec2, 4>& onPatch) {
    const MaterialRecipe& recipe = *findMaterialRecipe(surface.material);
    shape.color = surface.color;
    // Glass and cutouts cast no shadow.
    faces.push_back({shape, surface.material, patch, onPatch, !recipe.seeThrough && !recipe.cutout});
}

void Room::addShapes(const Shapes& shapes, const Surface& surface, const Mat4& toWorld, bool isShell) {
    Shapes placed = shapes;
    // Comes before the hidden test, which compares with the room's planes in world space. Hidden
    // faces get no patch and so take no room in the light map.
    placed.transform(toWorld);
    for (const Shapes::Face& face : placed.faces()) {
        if (isHidden(face, inside(), !sky)) continue;
        addFace(face, surface, addPatch(face.corners, surface, isShell), kWholePatch);
    }
}

void Room::addSolid(const Bounds& box, LevelSolid::Kind kind, const Mat4& toWorld) {
    // The lengths of the axes are the scale. It goes into the size, since a solid's rotation
    // cannot carry it.
    const Vec3 stretch{length(toWorld[0]), length(toWorld[1]), length(toWorld[2])};
    solids.push_back({Vec3(toWorld * Vec4(box.center(), 1)), box.size() * stretch, poseOf(toWorld).rotation, kind});
}

LightingMask Plan::lightingsOf(const Statement& line) const {
    const std::string group = line.option("group", "always").text();
    LightingMask mask = 0;
    for (size_t i = 0; i < lightings.size(); ++i) {
        const std::vector<std::string>& groups = lightings[i].groups;
        // A lighting without groups takes in every group but "off". With lightings of groups a, b
        // and none, "group=a" gives bits 0 and 2, a mask of 5.
        const bool shines =
            group == "always" || (groups.empty() && group != "off") || std::ranges::count(groups, group);
        if (shines) mask |= 1u << i;
    }
    if (mask == 0 && group != "off") line.fail(fmt::format("no lighting has the group \"{}\"", group));
    return mask;
}

std::string Plan::freeMarkerName(const Statement& line, const std::string& name) const {
    const size_t star = name.find('*');
    for (int number = 1;; ++number) {
        std::string candidate = name;
        if (star != name.npos) candidate.replace(star, 1, std::to_string(number));
        // With "spawn1" and "spawn3" taken, "spawn*" becomes "spawn2". A name without a star gets
        // one try and then fails.
        if (std::ranges::count(markers, candidate, &Marker::name) == 0) return candidate;
        if (star == name.npos) line.fail(fmt::format("there is already a marker \"{}\"", name));
    }
}

void Plan::addMarker(const Statement& line, const std::string& name, const Mat4& frame, Vec3 size) {
    const Pose pose = poseOf(frame);
    markers.push_back({freeMarkerName(line, name), pose.position, pose.rotation, size});
}

}  // namespace vant::levels
