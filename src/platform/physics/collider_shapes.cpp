/*
 * Builds the Bullet shapes of box, sphere, capsule and mesh colliders. A setter stores its value
 * first and calls reshape() only if that changed something. makeShape works the scale into the
 * dimensions or corners themselves, so the Bullet shape carries no scaling of its own. Its result
 * pairs the shape to collide with and a convex one; these are the same object except for a
 * triangle surface, which comes with its hull.
 */
#include <utility>

#include "platform/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/internal/states.h"

namespace vant {
namespace {

/// Nothing is thinner than this, so that an object scaled to nothing still has a shape.
constexpr float kLeastHalfSize = 1e-3f;
/// Bullet rounds off corners by a margin, which is 4 cm unless told otherwise.
constexpr float kCornerRadius = 0.004f;

template <class Shape, class... Args>
ColliderShape convexShape(Args&&... args) {
    const std::shared_ptr<btConvexShape> shape(new Shape(std::forward<Args>(args)...));
    return {shape, shape};
}

/// A surface together with the triangles that it reads.
struct Surface {
    // Declared before the shape and so destroyed after it, since the shape reads these triangles
    // through a pointer.
    btTriangleMesh triangles;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

// A mesh without indices passes, because zero is a multiple of three and there is no index to
// fail; makeShape then gives its hull. With 4 positions, 3 is the highest index allowed.
bool isWellFormed(const CollisionMesh& mesh) {
    const auto exists = [&](uint32_t index) { return index < mesh.positions.size(); };
    return !mesh.positions.empty() && mesh.indices.size() % 3 == 0 && std::ranges::all_of(mesh.indices, exists);
}

}  // namespace

void BoxCollider::setSize(Vec3 size) {
    if (std::exchange(size_, size) != size) reshape();
}

ColliderShape BoxCollider::makeShape(Vec3 scale) const {
    // Bullet wants half sizes. A side of 2 scaled by -0.5 gives 0.5, and a side of 0 gives 0.001.
    ColliderShape box = convexShape<btBoxShape>(toBullet(glm::max(glm::abs(size_ * scale) / 2.0f, kLeastHalfSize)));
    // This only lowers the margin; a box that already has a smaller one keeps it.
    box.convex->setMargin(std::min(box.convex->getMargin(), kCornerRadius));
    return box;
}

void SphereCollider::setRadius(float radius) {
    if (std::exchange(radius_, radius) != radius) reshape();
}

ColliderShape SphereCollider::makeShape(Vec3 scale) const {
    const Vec3 radii = glm::abs(scale * radius_);
    // A sphere cannot be stretched, so the longest axis decides: radius 0.5 at scale (1, 2, 3)
    // becomes 1.5.
    return convexShape<btSphereShape>(std::max({radii.x, radii.y, radii.z, kLeastHalfSize}));
}

void CapsuleCollider::setRadius(float radius) {
    if (std::exchange(radius_, radius) != radius) reshape();
}

void CapsuleCollider::setHeight(float height) {
    if (std::exchange(height_, height) != height) reshape();
}

ColliderShape CapsuleCollider::makeShape(Vec3 scale) const {
    const int axis = int(direction_);
    scale = glm::abs(scale);
    // The radius follows the larger scale of the two axes across the capsule; for axis 1 these are
    // 2 and 0.
    const float radius = std::max({radius_ * scale[(axis + 1) % 3], radius_ * scale[(axis + 2) % 3], kLeastHalfSize});
    // Bullet's length leaves out the round ends: height 2 with radius 0.5 gives 1. A height below
    // the diameter gives 0, which is a sphere.
    const float shaft = std::max(0.0f, height_ * scale[axis] - 2 * radius);
    if (direction_ == Direction::X) return convexShape<btCapsuleShapeX>(radius, shaft);
    if (direction_ == Direction::Z) return convexShape<btCapsuleShapeZ>(radius, shaft);
    return convexShape<btCapsuleShape>(radius, shaft);
}

MeshCollider::MeshCollider(std::shared_ptr<const CollisionMesh> mesh, bool convex)
    : Collider({}), mesh_(std::move(mesh)), convex_(convex) {
    if (mesh_ && isWellFormed(*mesh_)) return;
    logError("A mesh collider was given no mesh, or a malformed one");
    // One point without triangles keeps makeShape working, as it reads mesh_ unchecked.
    mesh_ = std::make_shared<CollisionMesh>(CollisionMesh{{Vec3(0)}, {}});
}

ColliderShape MeshCollider::makeShape(Vec3 scale) const {
    const auto corner = [&](uint32_t index) { return toBullet(mesh_->positions[index] * scale); };
    const std::shared_ptr<btConvexHullShape> hull(new btConvexHullShape);
    hull->setMargin(kCornerRadius);
    // False puts off the bounding box, which is then computed once after the last point.
    for (uint32_t i = 0; i < mesh_->positions.size(); ++i) hull->addPoint(corner(i), false);
    hull->recalcLocalAabb();
    if (convex_ || mesh_->indices.empty()) return {hull, hull};

    const auto surface = std::make_shared<Surface>();
    const std::vector<uint32_t>& indices = mesh_->indices;
    for (size_t i = 0; i < indices.size(); i += 3) {
        surface->triangles.addTriangle(corner(indices[i]), corner(indices[i + 1]), corner(indices[i + 2]));
    }
    // The constructor builds its search tree from the triangles, so they must all have been added
    // by now.
    surface->shape = std::make_unique<btBvhTriangleMeshShape>(&surface->triangles, true);
    // This pointer leads to the shape but shares ownership of the whole Surface, so the triangles
    // live as long as the shape is in use.
    return {std::shared_ptr<btCollisionShape>(surface, surface->shape.get()), hull};
}

}  // namespace vant
