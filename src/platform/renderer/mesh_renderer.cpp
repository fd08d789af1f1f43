/*
 * Gives a mesh its place, light map and materials and passes it to the draw list, and queues
 * instanced copies on the stage. World bounds are worked out when asked for and kept until the
 * pose or the mesh's own box changes.
 */
#include "platform/renderer/mesh_renderer.h"

#include "platform/renderer/draw_list.h"
#include "platform/renderer/stage.h"
#include "platform/scene/object.h"

namespace vant {

MeshRenderer::MeshRenderer(MeshPtr shape, MaterialPtr material) : mesh(std::move(shape)) {
    setMaterial(std::move(material));
}

MeshRenderer::MeshRenderer(MeshPtr shape, std::vector<MaterialPtr> materials) : mesh(std::move(shape)) {
    setMaterials(std::move(materials));
}

const MeshPtr& MeshRenderer::ownMesh() {
    // The weak pointer remembers which mesh is the copy, so later calls return it again, and a
    // mesh assigned since then is copied in its turn. A null mesh needs its own test, because it
    // would equal an expired pointer.
    if (!mesh || mesh != ownMesh_.lock()) {
        mesh = mesh ? std::make_shared<Mesh>(*mesh) : std::make_shared<Mesh>();
        ownMesh_ = mesh;
    }
    return mesh;
}

Bounds MeshRenderer::bounds() const {
    const Bounds local = mesh ? mesh->bounds() : Bounds{};
    const uint32_t pose = object().poseVersion();
    if (pose != measuredPose_ || local.min != measuredMeshBounds_.min || local.max != measuredMeshBounds_.max) {
        bounds_ = local.transformed(object().matrix());
        measuredMeshBounds_ = local;
        measuredPose_ = pose;
    }
    return bounds_;
}

// The span looks straight at the object's matrix, without a copy.
std::span<const Mat4> MeshRenderer::matrices() { return {&object().matrix(), 1}; }

void MeshRenderer::submit(rendering::DrawList& list) {
    if (!mesh) return;
    rendering::DrawItem item = list.itemFor(*this, *mesh);
    item.matrices = matrices();
    // As a size_t, kNoLightMap becomes the largest value, so one comparison rejects both it and an
    // index past the last map.
    if (size_t(lightMapIndex) < lightMaps().size()) item.lightMap = lightMaps()[lightMapIndex].color.get();
    item.lightMapScaleOffset = lightMapScaleOffset;
    item.meshLasts = true;
    list.add(item, sharedMaterials());
}

PictureRenderer::PictureRenderer(Vec2 size, TexturePtr shown) : MeshRenderer(makeQuadMesh(size), MaterialPtr()) {
    ownMaterial()->decal = true;
    setPicture(std::move(shown));
}

// The request stays listed until the stage's next Input phase, so copies that should remain are
// asked for again each frame.
void drawInstanced(Instances instances) { rendering::stage().instances.push_back(std::move(instances)); }

const std::vector<Instances>& instancesOfFrame() { return rendering::stage().instances; }

}  // namespace vant
