#pragma once

// A level between its text and its baked form: every face, lamp and solid, in world space.

#include "platform/level/level_data.h"
#include "platform/navigation/nav_geometry.h"
#include "platform/shapes.h"
#include "platform/statements.h"

namespace vant::levels {

/// A room's rectangle runs along the middle of its walls, and the room builds the half on its own side.
constexpr float kHalfWall = 0.1f;
constexpr int kCrouchArea = 6;
constexpr int kMaxLightings = 3;

/// A bit for each of the level's lightings in which something shines.
using LightingMask = uint32_t;

struct Surface {
    std::string material = "plain";
    Color color;
    /// The least amount of light that it shows with, in the lightings of `glowsIn`.
    float glow = 0;
    LightingMask glowsIn = 0;
};

/// Reads "material", "rrggbb" or "material:rrggbb".
Surface readSurface(const Statement& line, const Statement::Value& value);

/// A four-cornered sheet that gets a rectangle of the light map. Its outermost texels lie on its edges.
struct Patch {
    /// At (0, 0), (0, 1), (1, 1) and (1, 0).
    std::array<Shapes::Corner, 4> corners;
    /// The share of light that it throws back.
    Vec3 albedo;
    float glow = 0;
    LightingMask glowsIn = 0;
    /// Part of the floor, walls or ceiling, which are all that neighbouring rooms know of a room.
    bool isShell = false;
};

struct Face {
    Shapes::Face shape;
    std::string material;
    size_t patch = 0;
    /// Where its corners lie on the patch.
    std::array<Vec2, 4> onPatch;
    bool castsShadow = true;
};

struct Lamp {
    Vec3 position;
    /// The edges of the box that shines. Its size is what softens shadows.
    glm::mat3 extent;
    Vec3 aim;
    /// Of half the beam's angle; -1 shines all round.
    float coneCosine = -1;
    /// The light that falls on a surface one metre away.
    Vec3 power;
    float range = 0;
    LightingMask shinesIn = 0;
};

struct Room {
    std::string name;
    std::string area;
    Bounds bounds;
    /// Metres between the light map's texels.
    float texel = 0;
    /// Light that reaches everything but corners, so that no place is quite black.
    Vec3 ambient;
    /// The light from above, for a room without a ceiling.
    std::optional<Vec3> sky;
    /// The rooms that it has an opening to.
    std::vector<size_t> neighbours;

    std::vector<Patch> patches;
    std::vector<Face> faces;
    std::vector<Lamp> lamps;
    std::vector<LevelSolid> solids;
    std::vector<Occluder::Panel> occluders;
    std::vector<LevelText> texts;

    /// To the faces of its walls.
    Bounds inside() const;
    size_t addPatch(const std::array<Shapes::Corner, 4>& corners, const Surface& surface, bool isShell);
    void addFace(Shapes::Face shape, const Surface& surface, size_t patch, const std::array<Vec2, 4>& onPatch);
    /// Each face becomes a patch of its own.
    void addShapes(const Shapes& shapes, const Surface& surface, const Mat4& toWorld = Mat4(1), bool isShell = false);
    void addSolid(const Bounds& box, LevelSolid::Kind kind, const Mat4& toWorld = Mat4(1));
};

struct Plan {
    struct Lighting {
        std::string name;
        std::vector<std::string> groups;
    };

    std::vector<Lighting> lightings;
    /// Shines from far away into rooms without a ceiling.
    std::optional<Lamp> moon;
    std::vector<Room> rooms;
    std::vector<Marker> markers;
    /// Holds only what the rooms' solids do not.
    NavGeometry navigation;

    /// Reads the line's "group=". Without one, every lighting.
    LightingMask lightingsOf(const Statement& line) const;
    /// A "*" in the name becomes the lowest number that is still free.
    std::string freeMarkerName(const Statement& line, const std::string& name) const;
    void addMarker(const Statement& line, const std::string& name, const Mat4& frame, Vec3 size);
};

/// From a colour as it shows on the screen to physical light, and back.
inline Vec3 toPhysical(Vec3 shown) { return glm::pow(shown, Vec3(2.2f)); }
inline Vec3 toShown(Vec3 physical) { return glm::pow(physical, Vec3(1 / 2.2f)); }
/// The position and turn of a frame that may be stretched or mirrored.
Pose poseOf(const Mat4& frame);

/// Throws a ContentError at the first mistake.
Plan readPlan(const std::vector<Statement>& statements);

}  // namespace vant::levels
