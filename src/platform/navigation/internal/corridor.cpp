#include "platform/navigation/internal/corridor.h"

namespace vant {
namespace {

/// A corner this near has been reached.
constexpr float kCornerReach = 0.005f;
constexpr float kSeamWidth = 1e-3f;
constexpr size_t kPolygonsWithinAStep = 8;
constexpr float kStoreyGap = 1.2f;

/// The nearest point of the way's first few polygons; on a seam, in the later of the two.
MeshPlace nearestOnWay(NavMesh& mesh, std::span<const dtPolyRef> way, Vec3 point) {
    MeshPlace nearest;
    float leastMiss = kInfinity;
    for (const dtPolyRef polygon : way.first(std::min(way.size(), kPolygonsWithinAStep))) {
        Vec3 closest;
        mesh.query().closestPointOnPolyBoundary(polygon, &point.x, &closest.x);
        const float miss = length(flat(closest - point));
        if (miss > std::max(leastMiss, kSeamWidth)) continue;
        closest = mesh.onGround(polygon, closest);
        if (nearest.polygon != 0 && std::abs(closest.y - point.y) > kStoreyGap) continue;
        nearest = {polygon, closest};
        leastMiss = miss;
    }
    return nearest;
}

}  // namespace

void Corridor::standAt(const MeshPlace& place) {
    corridor_.reset(place.polygon, &place.position.x);
    ahead_.corners = {place.position};
}

void Corridor::follow(const NavMesh& mesh, const Route& route) {
    end_ = route.end;
    corridor_.setCorridor(&end_.x, route.polygons.data(), int(route.polygons.size()));
    lookAhead(mesh, place().position);
}

void Corridor::moveBy(NavMesh& mesh, Vec3 offset, AreaMask areas) {
    const Vec3 wanted = place().position + offset;
    const std::vector<dtPolyRef> way(polygons().begin(), polygons().end());
    // Paths often run exactly along the seam of two polygons. There Detour may pick the one outside the corridor, which
    // sends the agent back, or neither, and then it answers with a far wall. So the corridor is asked first.
    const MeshPlace inside = nearestOnWay(mesh, way, wanted);
    bool staysInside = length(flat(inside.position - wanted)) < kSeamWidth;
    if (!staysInside) {
        const dtQueryFilter filter = filterFor(areas);
        corridor_.movePosition(&wanted.x, &mesh.query(), &filter);
        staysInside = length(flat(position() - wanted)) > length(offset);
    }
    if (staysInside) {
        const auto first = std::ranges::find(way, inside.polygon);
        corridor_.reset(inside.polygon, &inside.position.x);
        corridor_.setCorridor(&end_.x, &*first, int(way.end() - first));
    }
    lookAhead(mesh, mesh.onGround(corridor_.getFirstPoly(), position()));
}

void Corridor::straighten(NavMesh& mesh, AreaMask areas) {
    if (ahead_.corners.size() < 3) return;
    const dtQueryFilter filter = filterFor(areas);
    const Vec3 beyond = ahead_.corners[2];
    corridor_.optimizePathVisibility(&beyond.x, length(flat(beyond - place().position)), &mesh.query(), &filter);
}

void Corridor::lookAhead(const NavMesh& mesh, Vec3 from) {
    const std::span<const dtPolyRef> way = polygons();
    dtPolyRef entered = 0;
    ahead_.corners = {from};
    for (const MeshPlace& corner : mesh.corners(from, end_, way)) {
        if (ahead_.corners.size() == 1 && length(flat(corner.position - from)) < kCornerReach) {
            entered = corner.polygon;
        } else {
            ahead_.corners.push_back(corner.position);
        }
    }
    // Many polygons meet at a corner. Those before it must go, or the way on may lead back into one and round again.
    const auto first = std::ranges::find(way, entered);
    if (first == way.begin() || first == way.end()) return;
    const std::vector<dtPolyRef> rest(first, way.end());
    corridor_.setCorridor(&end_.x, rest.data(), int(rest.size()));
}

}  // namespace vant
