#pragma once

// Exact tests against single colliders.

#include <optional>

#include "platform/physics/internal/states.h"

namespace vant {

/// A convex bit of a collider: the whole of it, one triangle of a mesh, or the nearby end of a long box.
struct Piece {
    ColliderState* owner;
    std::shared_ptr<const btConvexShape> shape;
    btTransform transform;
    Bounds bounds;
};

/// Adds the pieces of the collider that matter inside `region`.
void collectPieces(ColliderState& collider, const Bounds& region, std::vector<Piece>& pieces);

struct Separation {
    float gap = kInfinity;  ///< Negative when they overlap.
    Vec3 point;             ///< On the piece.
    Vec3 normal;            ///< Away from the piece.
};

Separation separation(const btConvexShape& shape, const btTransform& transform, const Piece& piece);
/// Of the shape from the collider. Gaps wider than `reach` may read as infinite.
Separation separation(const btConvexShape& shape, const btTransform& transform, ColliderState& collider, float reach);
/// Far quicker than asking by how much.
bool overlaps(const btConvexShape& shape, const btTransform& transform, ColliderState& collider);

struct SweepHit {
    float distance;
    Separation contact;
    ColliderState* collider;
};

/// Moves the shape along the ray, from its origin, until its gap to the piece is down to `skin`. A shape that only
/// grazes the piece, or that starts in it and does not go deeper, is not stopped.
std::optional<SweepHit> sweep(const btConvexShape& shape, const Ray& way, float length, float skin, const Piece& piece);

struct SurfaceHit {
    float distance;
    Vec3 normal;
};

/// Nothing for a ray that starts inside. The ray's direction has unit length.
std::optional<SurfaceHit> intersect(const Ray& ray, float reach, ColliderState& collider);

}  // namespace vant
