/*
 * Moves a mesh by a list of joints, each vertex following a single joint. meshToJoint_ runs
 * parallel to joints_ and takes a vertex into its joint's space, from where the joint's current
 * matrix takes it into the world. Bounds rest on the farthest vertex of each joint, measured again
 * only after the joints or the mesh change, so a moving joint costs no pass over the vertices.
 */
#include "platform/renderer/mesh_renderer.h"
#include "platform/scene/object.h"

namespace vant {
namespace {

float largestScale(const Mat4& matrix) {
    return std::sqrt(std::max({squaredLength(matrix[0]), squaredLength(matrix[1]), squaredLength(matrix[2])}));
}

}  // namespace

void JointedRenderer::setJoints(Refs<Object> joints) {
    joints_ = std::move(joints);
    meshToJoint_.assign(joints_.size(), Mat4(1));
    measuredMesh_.reset();
}

void JointedRenderer::bindToJoints(Refs<Object> joints) {
    setJoints(std::move(joints));
    // Every joint must exist and stand in its binding pose by now. The joint's matrix times this
    // product is the object's own matrix, so binding by itself moves nothing.
    for (size_t i = 0; i < joints_.size(); ++i) meshToJoint_[i] = inverse(joints_[i]->matrix()) * object().matrix();
}

void JointedRenderer::measureReach() const {
    if (measuredMesh_.lock() == mesh && measuredRevision_ == mesh->revision()) return;
    measuredMesh_ = mesh;
    measuredRevision_ = mesh->revision();
    // -1 marks a joint that no vertex follows, since 0 is a real reach for a vertex right on its
    // joint.
    reach_.assign(joints_.size(), -1);
    for (const Vertex& vertex : mesh->vertices) {
        const size_t joint = std::min<size_t>(vertex.joint, joints_.size() - 1);
        reach_[joint] = std::max(reach_[joint], length(Vec3(meshToJoint_[joint] * Vec4(vertex.position, 1))));
    }
}

Bounds JointedRenderer::bounds() const {
    if (!mesh || joints_.empty()) return MeshRenderer::bounds();
    measureReach();
    std::optional<Bounds> whole;
    for (size_t i = 0; i < joints_.size(); ++i) {
        if (!joints_[i] || reach_[i] < 0) continue;
        const Mat4& matrix = joints_[i]->matrix();
        // A reach of 0.5 at scale 2 gives a box 2 wide, 1 to each side, whichever way the joint is
        // turned.
        const Bounds part = Bounds::around(matrix[3], Vec3(2 * reach_[i] * largestScale(matrix)));
        if (!whole) whole = part;
        whole->include(part.min);
        whole->include(part.max);
    }
    return whole.value_or(Bounds::around(object().position(), Vec3(0)));
}

std::span<const Mat4> JointedRenderer::matrices() {
    if (joints_.empty()) return MeshRenderer::matrices();
    const Mat4 collapsed = composeMatrix(object().position(), {}, Vec3(0));
    matrices_.resize(joints_.size());
    for (size_t i = 0; i < joints_.size(); ++i) {
        const bool shown = joints_[i] && joints_[i]->isActive();
        // A hidden joint keeps its entry so that those after it keep their index. The zero scale
        // pulls its vertices into one point.
        matrices_[i] = shown ? joints_[i]->matrix() * meshToJoint_[i] : collapsed;
    }
    return matrices_;
}

}  // namespace vant
