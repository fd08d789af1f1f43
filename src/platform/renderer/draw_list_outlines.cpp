// A rim is a swollen copy of the mesh, drawn wherever the mesh itself is not.

#include "platform/renderer/draw_list.h"
#include "platform/renderer/mesh_transform.h"
#include "platform/scene/object.h"

namespace vant::rendering {
namespace {

// An outline's width counts in parts of this many to the view's height. At a vertex where heightAt
// gives 10.8, a width of 4 pushes it out by 0.04.
constexpr float kWidthsPerView = 1080;

Role rimRole(Outline::Mode mode) {
    if (mode == Outline::Mode::Always) return Role::RimAlways;
    return mode == Outline::Mode::WhereVisible ? Role::RimWhereVisible : Role::RimWhereHidden;
}

/// In the world's space. Vertices that share a position move together, so that no crease tears open.
Mesh swollen(MeshRenderer& renderer, const View& view, float width) {
    // There must be at least one matrix. Joints beyond the last use the last, so a renderer with a
    // single matrix moves as a whole.
    const std::span<const Mat4> matrices = renderer.matrices();
    const std::vector<MeshTransform> transforms(matrices.begin(), matrices.end());
    const auto placeOf = [](const Vertex& each) {
        return std::array{each.position.x, each.position.y, each.position.z};
    };

    Mesh rim = *renderer.mesh;
    std::map<std::array<float, 3>, Vec3> outwards;
    for (Vertex& vertex : rim.vertices) {
        const MeshTransform& transform = transforms[std::min<size_t>(vertex.joint, transforms.size() - 1)];
        // This resets the vertex's other fields, its joint included, which is why the transform is
        // looked up first.
        vertex = {transform.point(vertex.position), transform.normal(vertex.normal)};
        outwards[placeOf(vertex)] += vertex.normal;
    }
    // A second pass, because a sum is complete only when all vertices at that position have been
    // seen. Three corners of a cube with normals along x, y and z all get (1, 1, 1). Removing the
    // part along the line of sight leaves a push across the picture.
    for (Vertex& vertex : rim.vertices) {
        const Vec3 sideways = projectOnPlane(outwards[placeOf(vertex)], normalized(vertex.position - view.position));
        vertex.position += normalized(sideways) * (view.heightAt(vertex.position) * width / kWidthsPerView);
    }
    return rim;
}

}  // namespace

void DrawList::addRimKinds() {
    const auto withMesh = std::ranges::find_if(items_, [](const DrawItem& item) { return item.mesh != nullptr; });
    if (withMesh == items_.end()) return;
    const MaterialPtr material = makeUnlitMaterial(colors::white);
    material->fogged = false;
    rimMaterials_.push_back(material);
    DrawItem rim;
    rim.material = material.get();
    rim.doubleSided = true;
    // Copied before the loop, because adding to the items may invalidate the iterator.
    rim.mesh = withMesh->mesh;
    rim.run = withMesh->run;
    for (Role role : {Role::OutlineMask, Role::RimWhereVisible, Role::RimWhereHidden, Role::RimAlways}) {
        rim.role = role;
        items_.push_back(rim);
    }
}

void DrawList::addOutline(const Outline& outline) {
    if (outline.width <= 0) return;
    const MaterialPtr material = makeUnlitMaterial(outline.color);
    material->fogged = false;
    rimMaterials_.push_back(material);

    for (const Ref<MeshRenderer>& renderer : outline.object().getAllInChildren<MeshRenderer>()) {
        if (!renderer->isRunning() || !renderer->mesh || renderer->mesh->indices.empty()) continue;
        // Only the view is tested, not the occluders, since a rim may be meant to show where its
        // object is hidden.
        if (!view_.layers.has(renderer->object().layer()) || !view_.frames(renderer->bounds())) continue;

        DrawItem mask;
        mask.role = Role::OutlineMask;
        mask.material = material.get();
        mask.doubleSided = true;
        mask.mesh = renderer->mesh.get();
        mask.run = {0, uint32_t(mask.mesh->indices.size())};
        // Copied before the mask gets its matrices, because the swollen mesh is already in the
        // world's space. The run still fits, as swelling leaves the indices alone.
        DrawItem rim = mask;
        mask.matrices = renderer->matrices();
        rim.role = rimRole(outline.mode);
        rim.mesh = &rims_.emplace_back(swollen(*renderer, view_, outline.width));
        items_.insert(items_.end(), {mask, rim});
    }
}

}  // namespace vant::rendering
