/*
 * Measures the gap between a convex shape and single colliders, and finds how far the shape can
 * travel before one stops it. A collider is first split into convex pieces near the region asked
 * about, with boxes trimmed and concave shapes broken into triangles. Bullet's GJK and EPA then
 * handle one piece at a time, and the queries on a whole collider combine the answers. The sweep
 * takes a single piece and repeats the same gap measurement at every step along its way. Pieces
 * point back to their collider, so they must not outlive it.
 */
#include "platform/physics/internal/narrow_phase.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

namespace vant {
namespace {

/// How far beyond the region of interest a box is cut off, so that the cut is never its nearest face.
constexpr float kCutMargin = 1;
// Must stay below kGrazeDepth. Otherwise a shape that starts too close would count as having gone
// deeper before it has moved at all.
constexpr float kGapTolerance = 5e-5f;
/// How much deeper a shape that is already too close may get without that counting as a hit.
constexpr float kGrazeDepth = 2e-4f;
constexpr int kMostAdvances = 24;

Bounds boundsOf(const btCollisionShape& shape, const btTransform& transform) {
    btVector3 low, high;
    shape.getAabb(transform, low, high);
    return {fromBullet(low), fromBullet(high)};
}

Bounds inSpaceOf(const ColliderState& collider, const Bounds& region) {
    btVector3 low, high;
    btTransformAabb(toBullet(region.min), toBullet(region.max), 0, collider.transform.inverse(), low, high);
    return {fromBullet(low), fromBullet(high)};
}

/// Distances to a box the size of a floor are too coarse in single precision, so only its nearby part is used.
void collectBox(ColliderState& collider, const Bounds& region, std::vector<Piece>& pieces) {
    const Vec3 half = fromBullet(static_cast<const btBoxShape&>(*collider.shape.exact).getHalfExtentsWithMargin());
    const Bounds near = inSpaceOf(collider, grown(region, kCutMargin));
    // For an unrotated floor at the origin with a half extent of 50, a region from 3 to 4 grows to
    // 2 to 5, which leaves a box of half extent 1.5 centred at 3.5.
    const Bounds cut{glm::max(-half, near.min), glm::min(half, near.max)};
    // The region misses the box along some axis, so there is nothing nearby to measure against.
    if (glm::any(glm::greaterThanEqual(cut.min, cut.max))) return;
    const auto box = std::make_shared<btBoxShape>(toBullet(cut.size() / 2.0f));
    box->setMargin(0);
    const btTransform transform(collider.transform.getBasis(), collider.transform * toBullet(cut.center()));
    pieces.push_back({&collider, box, transform, boundsOf(*box, transform)});
}

void collectTriangles(ColliderState& collider, const Bounds& region, std::vector<Piece>& pieces) {
    struct Collector : btTriangleCallback {
        ColliderState& collider;
        std::vector<Piece>& pieces;

        Collector(ColliderState& mesh, std::vector<Piece>& found) : collider(mesh), pieces(found) {}
        void processTriangle(btVector3* corners, int, int) override {
            // Corners are stored relative to the triangle's middle and the transform carries the
            // offset, which keeps the numbers small in triangles far from the mesh's origin.
            const btVector3 middle = (corners[0] + corners[1] + corners[2]) / 3;
            const auto triangle =
                std::make_shared<btTriangleShape>(corners[0] - middle, corners[1] - middle, corners[2] - middle);
            triangle->setMargin(0);
            const btTransform transform(collider.transform.getBasis(), collider.transform * middle);
            pieces.push_back({&collider, triangle, transform, boundsOf(*triangle, transform)});
        }
    } collector(collider, pieces);
    const Bounds near = inSpaceOf(collider, region);
    static_cast<const btConcaveShape&>(*collider.shape.exact)
        .processAllTriangles(&collector, toBullet(near.min), toBullet(near.max));
}

/// The gap is a convex function of the way travelled, so stepping by its slope never overshoots.
bool advance(const btConvexShape& shape, const Ray& way, float length, float gap, const Piece& piece, SweepHit& at) {
    // Running out of rounds counts as arriving, with `at` left at the last place measured.
    for (int i = 0; i < kMostAdvances; ++i) {
        const float closing = -dot(way.direction, at.contact.normal);
        // Moving away or sideways: since the gap is convex along the way, it cannot shrink later
        // either.
        if (closing <= 0) return false;
        if (at.contact.gap <= gap + kGapTolerance) break;
        // With a gap of 0.11, a target of 0.01 and a closing rate of 0.5, the shape moves on by
        // 0.1 / 0.5 = 0.2.
        at.distance += (at.contact.gap - gap) / closing;
        if (at.distance > length) return false;
        at.contact = separation(shape, toBullet(Pose{way.at(at.distance)}), piece);
    }
    return true;
}

}  // namespace

void collectPieces(ColliderState& collider, const Bounds& region, std::vector<Piece>& pieces) {
    if (collider.shape.exact->getShapeType() == BOX_SHAPE_PROXYTYPE) return collectBox(collider, region, pieces);
    if (collider.shape.exact->isConcave()) return collectTriangles(collider, region, pieces);
    pieces.push_back({&collider, collider.shape.convex, collider.transform, collider.bounds});
}

Separation separation(const btConvexShape& shape, const btTransform& transform, const Piece& piece) {
    btVoronoiSimplexSolver simplex;
    // By default corners a centimetre apart count as one, which is as wide as the gaps measured here.
    simplex.setEqualVertexThreshold(1e-10f);
    btGjkEpaPenetrationDepthSolver depthSolver;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = transform;
    input.m_transformB = piece.transform;
    btPointCollector result;
    btGjkPairDetector(&shape, piece.shape.get(), &simplex, &depthSolver).getClosestPoints(input, result, nullptr);
    // The default gap is infinite, so a failed measurement reads as nothing near.
    if (!result.m_hasResult) return {};
    return {result.m_distance, fromBullet(result.m_pointInWorld), fromBullet(result.m_normalOnBInWorld)};
}

Separation separation(const btConvexShape& shape, const btTransform& transform, ColliderState& collider, float reach) {
    std::vector<Piece> pieces;
    collectPieces(collider, grown(boundsOf(shape, transform), reach), pieces);
    Separation nearest;
    for (const Piece& piece : pieces) {
        const Separation found = separation(shape, transform, piece);
        if (found.gap < nearest.gap) nearest = found;
    }
    return nearest;
}

bool overlaps(const btConvexShape& shape, const btTransform& transform, ColliderState& collider) {
    std::vector<Piece> pieces;
    collectPieces(collider, boundsOf(shape, transform), pieces);
    return std::ranges::any_of(pieces, [&](const Piece& piece) {
        // This measures between the shapes' cores, which leave out their margins.
        btGjkEpaSolver2::sResults cores;
        // Succeeds only when the cores are apart. Rounded shapes may still touch then, hence the
        // comparison with both margins.
        if (btGjkEpaSolver2::Distance(&shape, transform, piece.shape.get(), piece.transform, {1, 0, 0}, cores)) {
            return cores.distance <= shape.getMargin() + piece.shape->getMargin();
        }
        // Failure means either that the cores overlap or that the solver gave up. Only the second
        // case needs the slower full measurement.
        return cores.status == btGjkEpaSolver2::sResults::Penetrating || separation(shape, transform, piece).gap <= 0;
    });
}

std::optional<SweepHit> sweep(const btConvexShape& shape, const Ray& way, float length, float skin,
                              const Piece& piece) {
    const btTransform start = toBullet(Pose{way.origin});
    Bounds swept = boundsOf(shape, start);
    swept.min += glm::min(way.direction * length, Vec3(0));
    swept.max += glm::max(way.direction * length, Vec3(0));
    if (!grown(swept, skin).overlaps(piece.bounds)) return {};

    SweepHit hit{0, separation(shape, start, piece), piece.owner};
    // With a skin of 0.01 and a wide gap, the shape has to get within 0.005 to be blocked. If it
    // starts at a gap of -0.05, it has to reach -0.0502.
    const float blockingGap = std::min(skin / 2, hit.contact.gap - kGrazeDepth);
    if (!advance(shape, way, length, skin, piece, hit)) return {};
    // The second advance only proves that the piece really blocks the way. The distance returned
    // is still the one where the gap came down to the skin.
    SweepHit deeper = hit;
    if (!advance(shape, way, length, blockingGap, piece, deeper)) return {};
    return hit;
}

}  // namespace vant
