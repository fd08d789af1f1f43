#pragma once

// Models are put together from simple solids:
//
//     Shapes stool;
//     stool.paint(0x8a5a33).cylinder({0, 0.45f, 0}, 0.18f, 0.04f, 0.01f);
//     stool.paint(0x333333).mirrored([&] { stool.box({{0.1f, 0.22f, 0}, {0, 0, 8}}, {0.03f, 0.44f, 0.2f}); });
//     object.add<MeshRenderer>(stool.mesh(), namedMaterial("wood"));

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/color.h"

namespace vant {

class Mesh;

/// Where a solid goes: `{x, y, z}`, `{position, {pitch, yaw, roll}}` or `{position, angles, scale}`.
struct Placement {
    Vec3 position{0};
    Quat rotation;
    Vec3 scale{1};

    Placement() = default;
    Placement(float x, float y, float z) : position(x, y, z) {}
    Placement(Vec3 at, Vec3 angles = Vec3(0), Vec3 stretch = Vec3(1))
        : position(at), rotation(euler(angles)), scale(stretch) {}
    Placement(const Pose& pose) : position(pose.position), rotation(pose.rotation) {}

    Mat4 matrix() const { return composeMatrix(position, rotation, scale); }
};

/// Builds one mesh out of solids. A solid is centred on its placement and a round one stands along Y, unless its
/// comment says otherwise. Texture coordinates are in metres, except on `quad` and `disc`, which show a whole picture.
class Shapes {
public:
    struct Corner {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
    };
    /// Four corners, clockwise from outside. A triangle repeats its third.
    struct Face {
        std::array<Corner, 4> corners;
        Color color;
        bool glows = false;

        bool isTriangle() const { return corners[2].position == corners[3].position; }
    };

    // These hold for the solids that follow.

    Shapes& paint(Color color);
    Shapes& paint(uint32_t rgb) { return paint(Color::hex(rgb)); }
    /// Like `paint`, in a colour that shows in full however dark the place: eyes, lamps, displays.
    Shapes& glow(Color color);
    Shapes& glow(uint32_t rgb) { return glow(Color::hex(rgb)); }
    /// How many faces go round a round solid. It starts at 12.
    Shapes& sides(int count);
    /// Shades round solids face by face, for crystals, nuts and rocks.
    Shapes& faceted(bool on = true);

    /// `bevel` cuts the edges by that many metres and shades them round.
    Shapes& box(const Placement& at, Vec3 size, float bevel = 0);
    /// A box whose top is `topSize` (width and depth), shifted sideways by `topShift`. A top of 0 makes a wedge.
    Shapes& taperedBox(const Placement& at, Vec3 size, Vec2 topSize, float bevel = 0, Vec2 topShift = Vec2(0));
    Shapes& cylinder(const Placement& at, float radius, float height, float bevel = 0);
    Shapes& cone(const Placement& at, float radius, float height, float topRadius = 0);
    Shapes& sphere(const Placement& at, float radius) { return ellipsoid(at, Vec3(radius)); }
    Shapes& ellipsoid(const Placement& at, Vec3 radii);
    /// `height` is from tip to tip.
    Shapes& capsule(const Placement& at, float radius, float height);
    /// A capsule whose rounded ends are centred on two points and may differ: an arm, a finger, a handle.
    Shapes& limb(Vec3 from, Vec3 to, float fromRadius, float toRadius);
    /// Lies flat. Less than a whole `arc` starts at +Z and runs towards +X.
    Shapes& torus(const Placement& at, float radius, float thickRadius, float arc = 360);
    /// Turns a profile of (radius, height) points about Y. Going up the outside faces outwards, so start and end at
    /// radius 0 for a closed solid. Sharp corners of the profile stay sharp.
    Shapes& lathe(const Placement& at, const std::vector<Vec2>& profile);
    /// An outline in the XY plane, which may be concave but not cross itself, made `depth` thick along Z.
    Shapes& extrude(const Placement& at, const std::vector<Vec2>& outline, float depth);
    /// A closed pipe through the points. It narrows to `endRadius` when that is given.
    Shapes& tube(const std::vector<Vec3>& points, float radius, float endRadius = -1);
    /// A smooth skin through rows of equally many points, facing away from `inside`: a face, a sleeve, a cape. With
    /// `closed`, each row is a ring.
    Shapes& loft(const std::vector<std::vector<Vec3>>& rows, Vec3 inside, bool closed = true);
    /// Upright and one-sided, seen by somebody who looks along +Z.
    Shapes& quad(const Placement& at, Vec2 size);
    /// A round `quad`.
    Shapes& disc(const Placement& at, float radius);
    /// One flat face of three or four points, clockwise from the side that shows.
    Shapes& polygon(const std::vector<Vec3>& points);

    /// Copies another model in, with its own colours.
    Shapes& add(const Shapes& other, const Placement& at = {});
    /// What `build` adds is placed relative to `at`.
    Shapes& group(const Placement& at, const std::function<void()>& build);
    /// What `build` adds appears twice: as it is, and mirrored from +X to -X.
    Shapes& mirrored(const std::function<void()>& build);

    /// Moves everything that has been added so far.
    Shapes& transform(const Mat4& matrix) { return transformSince(0, matrix); }

    const std::vector<Face>& faces() const { return faces_; }
    Bounds bounds() const;
    std::shared_ptr<Mesh> mesh() const;

private:
    /// Puts the corners in clockwise order by their normals, and drops a face with no area.
    void addFace(std::array<Corner, 4> corners);
    void addFlatFace(std::array<Vec3, 4> points, Vec3 outwards);
    /// Joins rings of equally many corners into a skin.
    void addSkin(const std::vector<std::vector<Corner>>& rings);
    Shapes& transformSince(size_t firstFace, const Mat4& matrix);

    std::vector<Face> faces_;
    Color color_;
    bool glows_ = false;
    int sides_ = 12;
    bool faceted_ = false;
};

}  // namespace vant
