#pragma once

#include "platform/renderer/base_renderer.h"
#include "platform/renderer/mesh.h"
#include "platform/renderer/texture.h"

namespace vant {

/// Holds a mesh and draws it where its object is.
class MeshRenderer : public Renderer {
public:
    static constexpr int kNoLightMap = -1;

    MeshRenderer() = default;
    MeshRenderer(MeshPtr shape, MaterialPtr material);
    MeshRenderer(MeshPtr shape, std::vector<MaterialPtr> materials);

    /// Other renderers may be using it too. Without one, nothing is drawn.
    MeshPtr mesh;
    /// Which of the scene's light maps lights it. With none, the light probes do.
    int lightMapIndex = kNoLightMap;
    /// Scale (x, y) and offset (z, w) from the mesh's light-map coordinates to its area of that map.
    Vec4 lightMapScaleOffset{1, 1, 0, 0};

    /// The mesh, replaced on first use by a copy that belongs to this renderer.
    const MeshPtr& ownMesh();
    Bounds bounds() const override;
    /// From the space of each joint that the mesh's vertices name to the world's.
    virtual std::span<const Mat4> matrices();

private:
    void submit(rendering::DrawList& list) override;

    std::weak_ptr<Mesh> ownMesh_;
    mutable Bounds bounds_;
    mutable Bounds measuredMeshBounds_;
    mutable uint32_t measuredPose_ = 0;
};

/// Draws a whole jointed figure in one call: each vertex moves rigidly with the joint that it names.
class JointedRenderer : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    /// Each vertex is given in the space of its joint. A joint that is gone or inactive hides its vertices.
    void setJoints(Refs<Object> joints);
    /// For a mesh that is given in the space of this renderer's object, around the joints as they stand now.
    void bindToJoints(Refs<Object> joints);
    const Refs<Object>& joints() const { return joints_; }

    Bounds bounds() const override;
    std::span<const Mat4> matrices() override;

private:
    void measureReach() const;

    Refs<Object> joints_;
    std::vector<Mat4> meshToJoint_;
    std::vector<Mat4> matrices_;
    /// How far each joint's vertices lie from it; negative for a joint without any.
    mutable std::vector<float> reach_;
    mutable std::weak_ptr<Mesh> measuredMesh_;
    mutable uint32_t measuredRevision_ = 0;
};

/// A flat picture that is seen by looking along its object's forward direction: a photograph in its frame.
class PictureRenderer : public MeshRenderer {
public:
    /// The picture is stretched to this size, in metres, about the object's position.
    explicit PictureRenderer(Vec2 size = {1, 1}, TexturePtr shown = {});

    TexturePtr picture() const { return sharedMaterial() ? sharedMaterial()->texture() : nullptr; }
    void setPicture(TexturePtr shown) { ownMaterial()->setTexture(std::move(shown)); }
};

/// Copies of a sub-mesh that are drawn in one call, in this frame only.
struct Instances {
    MeshPtr mesh;
    int subMesh = 0;
    MaterialPtr material;
    std::vector<Mat4> matrices;
    int layer = 0;
};

void drawInstanced(Instances instances);
/// What has been asked for in the latest frame.
const std::vector<Instances>& instancesOfFrame();

}  // namespace vant
