#pragma once

#include <deque>

#include "platform/renderer.h"
#include "platform/renderer/occlusion.h"

namespace vant::rendering {

/// The bits of a DrawItem's `lights` are this many.
constexpr size_t kMaxLightsInView = 64;

/// What triangles are drawn for, in the order of drawing.
enum class Role : uint8_t {
    Opaque,
    Decal,
    OutlineMask,  ///< Marks pixels that no rim may cover.
    RimWhereVisible,
    RimWhereHidden,
    RimAlways,
    SeeThrough,
    OnTop,
};

/// Everything that triangles must have in common to be drawn in one call.
struct DrawState {
    Role role = Role::Opaque;
    const Material* material = nullptr;
    const PropertyBlock* overrides = nullptr;
    const Texture* lightMap = nullptr;
    /// A bit for each of the list's lights that shines on them.
    uint64_t lights = 0;
    bool doubleSided = false;

    auto operator<=>(const DrawState&) const = default;
};

/// One sub-mesh in one place.
struct DrawItem : DrawState {
    const Mesh* mesh = nullptr;
    Mesh::SubMesh run;
    /// One for each joint. With none, the mesh is in the world's space.
    std::span<const Mat4> matrices;
    /// Whether the mesh stays the same from frame to frame, so that the device may keep it.
    bool meshLasts = false;
    Vec4 lightMapScaleOffset{1, 1, 0, 0};
    const LightProbe* probe = nullptr;

    Bounds bounds;
    int layer = 0;
    int sortingOrder = 0;
    float distance = 0;
};

/// A Light as it is at one moment.
struct PlacedLight {
    const Light* light;
    Vec3 position;
    Vec3 direction;
};

struct FlatLook {
    bool lit = false;
    bool alwaysOnTop = false;
    bool fogged = true;

    bool operator==(const FlatLook&) const = default;
};

/// Collects what one view draws. It points into the scene, so it must be drawn before anything there changes.
class DrawList {
public:
    explicit DrawList(const View& view) : view_(view) {}

    /// Adds whatever of the scene is in view and not behind an occluder.
    void addScene();
    /// Adds all that the scene has for the view's layers, in view or not and running or not, and a rim of each kind.
    /// A lit thing comes once without moving lights and once with them. Drawing it leaves later frames nothing to
    /// prepare.
    void addEverything();
    void addOverlay(const FlatDrawing& drawing);

    // For renderers.

    const View& view() const { return view_; }
    /// Whether part of the box may be in view and not behind an occluder.
    bool shows(const Bounds& box) const {
        return everything_ || (view_.frames(box) && !(occlusion_ && occlusion_->hides(box)));
    }
    DrawItem itemFor(Renderer& renderer, const Mesh& mesh);
    /// Once for each material, with that material's sub-mesh.
    void add(DrawItem item, std::span<const MaterialPtr> materials);
    void addFlat(DrawItem item, const FlatDrawing& drawing, FlatLook look);

    std::vector<DrawItem>& items() { return items_; }
    const std::vector<DrawItem>& items() const { return items_; }
    const std::vector<PlacedLight>& lights() const { return lights_; }

private:
    struct BrushMaterial {
        FlatBrush brush;
        FlatLook look;
        MaterialPtr material;
    };

    void gatherLights();
    uint64_t lightsOn(const DrawItem& item) const;
    void addInstances(const Instances& instances);
    void addOutline(const Outline& outline);
    void addRimKinds();
    void addSubMesh(DrawItem item, int subMesh, const Material& material);
    const Material& materialFor(const FlatBrush& brush, FlatLook look);

    View view_;
    bool everything_ = false;
    std::optional<Occlusion> occlusion_;
    std::vector<DrawItem> items_;
    std::vector<PlacedLight> lights_;

    // What items point at that exists for this list alone.
    std::vector<BrushMaterial> brushMaterials_;
    std::deque<LightProbe> instanceProbes_;
    std::deque<Mesh> rims_;
    std::vector<MaterialPtr> rimMaterials_;
};

}  // namespace vant::rendering
