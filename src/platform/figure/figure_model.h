#pragma once

#include <deque>
#include <optional>

#include "platform/renderer/forward.h"
#include "platform/scene.h"
#include "platform/shapes.h"

namespace vant {

/// How a joint's part of the body behaves in a ragdoll: a capsule that hangs from the nearest such part above it.
struct RagdollLimb {
    Vec3 center;
    float radius = 0.1f;
    float height = 0.3f;  ///< Along Y, from tip to tip.
    float mass = 5;
    // Degrees about the joint's X axis, and either way about the other two.
    float minPitch = -30;
    float maxPitch = 30;
    float swing = 20;
};

/// A finished figure that any number of objects can wear. Its colours are a small texture, so that a material is all
/// it takes to give it another skin.
class FigureModel {
public:
    struct Bone {
        std::string name;
        int parent;  ///< -1 for one that hangs from the figure's object. Parents come first.
        Vec3 position;
        Vec3 scale{1};
        std::optional<RagdollLimb> limb;
    };
    /// Gives the new colour for each of its own, as 0xRRGGBB.
    using Recolouring = std::function<uint32_t(uint32_t)>;

    /// Adds an object for each joint below `root`, and to `root` the renderer that draws them all.
    JointedRenderer& addTo(Object& root) const;
    /// A new material. Its emission, which is off, shows the figure's own colours.
    MaterialPtr skin(const Recolouring& changes = {}) const;

    const std::vector<Bone>& bones() const { return bones_; }
    const MeshPtr& mesh() const { return mesh_; }

private:
    friend class FigureBuilder;

    TexturePtr paletteTexture(const Recolouring& changes) const;

    std::vector<Bone> bones_;
    std::vector<uint32_t> palette_;
    MeshPtr mesh_;
    TexturePtr ownColors_;
};

/// Models a figure joint by joint. Joints start unturned, and solids are given in the space of their joint.
///
///     FigureBuilder doll;
///     doll.joint("Body", "", {0, 0.2f, 0}).paint(0xaa3333).sphere({}, 0.1f);
///     doll.jointPair("Arm", "Body", {0.1f, 0.05f, 0});
///     doll.onBoth("Arm", [](Shapes& arm) { arm.limb({}, {0, -0.1f, 0}, 0.02f, 0.02f); });
///
/// Naming a joint that it does not have throws.
class FigureBuilder {
public:
    using Sculpt = std::function<void(Shapes&)>;

    /// An empty parent is the figure's object.
    Shapes& joint(std::string name, std::string_view parent, Vec3 position);
    /// "<name>R" at the position and "<name>L" mirrored, each on its own side of the parent if that is a pair too.
    void jointPair(const std::string& name, const std::string& parent, Vec3 rightPosition);
    FigureModel::Bone& bone(std::string_view name) { return parts_[indexOf(name)].bone; }

    Shapes& on(std::string_view name) { return parts_[indexOf(name)].solid; }
    /// Sculpts the right one of a pair and mirrors that to the left.
    void onBoth(const std::string& name, const Sculpt& sculpt);
    /// Hands those corners of a joint's solids that `chosen` picks to another joint, so that the skin between the two
    /// stretches in place of coming apart. Of several claims on a corner the first holds.
    void share(std::string_view from, std::string_view to, std::function<bool(Vec3)> chosen);

    FigureModel finish() const;

private:
    struct Share {
        int joint;
        std::function<bool(Vec3)> chosen;
    };
    struct Part {
        FigureModel::Bone bone;
        Shapes solid;
        std::vector<Share> shares;
    };

    bool has(std::string_view name) const;
    int indexOf(std::string_view name) const;
    Mat4 restMatrix(int joint) const;

    std::deque<Part> parts_;
};

}  // namespace vant
