#pragma once

#include <memory>
#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"

namespace vant {

class Body;
struct ColliderShape;
struct ColliderState;

/// The shape with which an object blocks, is hit by rays or senses others. Sizes are in the object's own space, so
/// they follow its scale. It belongs to the nearest Body on or above its object; without one it is scenery.
class Collider : public PlatformComponent {
public:
    /// Both within 0..1. Those of two surfaces that touch are averaged.
    float friction = 0.6f;
    float bounciness = 0;

    ~Collider() override;

    /// A trigger blocks nothing and reports what overlaps it, if either side has a Body or is a CharacterController.
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);
    Vec3 center() const { return center_; }
    void setCenter(Vec3 center);

    Ref<Body> body() const;
    /// In world space.
    Bounds bounds() const;

protected:
    explicit Collider(Vec3 center);
    void reshape();

private:
    friend class PhysicsSystem;

    /// The shape around `center`, in metres.
    virtual ColliderShape makeShape(Vec3 scale) const = 0;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onMoved() override;
    void onLayerChanged() override;
    void onReparented() override;
    void noteNewRole();

    std::unique_ptr<ColliderState> state_;
    Vec3 center_;
    bool trigger_ = false;
};

/// A box: `object.add<BoxCollider>(size, center)`.
class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {}) : Collider(center), size_(size) {}

    Vec3 size() const { return size_; }
    void setSize(Vec3 size);

private:
    ColliderShape makeShape(Vec3 scale) const override;

    Vec3 size_;
};

/// A ball: `object.add<SphereCollider>(radius, center)`.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : Collider(center), radius_(radius) {}

    float radius() const { return radius_; }
    void setRadius(float radius);

private:
    ColliderShape makeShape(Vec3 scale) const override;

    float radius_;
};

/// A cylinder with round ends: `object.add<CapsuleCollider>(radius, height, center, direction)`.
class CapsuleCollider : public Collider {
public:
    enum class Direction { X, Y, Z };

    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = {},
                             Direction direction = Direction::Y)
        : Collider(center), radius_(radius), height_(height), direction_(direction) {}

    float radius() const { return radius_; }
    void setRadius(float radius);
    /// From tip to tip.
    float height() const { return height_; }
    void setHeight(float height);
    Direction direction() const { return direction_; }

private:
    ColliderShape makeShape(Vec3 scale) const override;

    float radius_;
    float height_;
    Direction direction_;
};

/// Triangles, three indices each. Both of their sides are solid.
struct CollisionMesh {
    std::vector<Vec3> positions;
    std::vector<uint32_t> indices;
};

/// A surface of triangles, or the convex hull of their corners. Only a convex one has an inside, so triggers should
/// be convex; a body that is not kinematic always moves as the hull.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(std::shared_ptr<const CollisionMesh> mesh, bool convex = false);

    const std::shared_ptr<const CollisionMesh>& mesh() const { return mesh_; }
    bool isConvex() const { return convex_; }

private:
    ColliderShape makeShape(Vec3 scale) const override;

    std::shared_ptr<const CollisionMesh> mesh_;
    bool convex_;
};

}  // namespace vant
