/*
 * Answers questions about the current mesh without needing an agent. Each query first fetches the
 * mesh, which brings its holes up to date, then moves the given points onto it, and comes back
 * empty if there is no mesh or no place near enough.
 */
#include "platform/navigation/nav_queries.h"

#include "platform/navigation/internal/navigation_system.h"

namespace vant {

float NavPath::length() const {
    float sum = 0;
    for (size_t i = 1; i < corners.size(); ++i) sum += distance(corners[i - 1], corners[i]);
    return sum;
}

NavPath findPath(Vec3 from, Vec3 to, AreaMask areas) {
    const NavMesh* mesh = navigationSystem().mesh();
    if (!mesh) return {};
    const std::optional<MeshPlace> start = mesh->nearest(from, kPathEndReach, areas);
    const std::optional<MeshPlace> goal = mesh->nearest(to, kPathEndReach, areas);
    if (!start || !goal) return {};
    const Route route = mesh->route(*start, *goal, areas);
    if (route.status == PathStatus::Invalid) return {};
    NavPath path{route.status};
    // The corners lead to the route's own end and not to the goal, since a partial route stops
    // short of it.
    for (const MeshPlace& corner : mesh->corners(start->position, route.end, route.polygons)) {
        path.corners.push_back(corner.position);
    }
    return path;
}

std::optional<NavPoint> nearestNavPoint(Vec3 point, float maxDistance, AreaMask areas) {
    const NavMesh* mesh = navigationSystem().mesh();
    const std::optional<MeshPlace> place = mesh ? mesh->nearest(point, maxDistance, areas) : std::nullopt;
    // The straight distance is checked again here, so that no point beyond `maxDistance` is
    // returned.
    if (!place || distance(point, place->position) > maxDistance) return {};
    return NavPoint{place->position, distance(point, place->position), mesh->areaOf(place->polygon)};
}

std::optional<NavPoint> nearestNavEdge(Vec3 point, AreaMask areas) {
    constexpr float kFurthestEdge = 100;
    NavMesh* mesh = navigationSystem().mesh();
    const std::optional<MeshPlace> place = mesh ? mesh->nearest(point, kPathEndReach, areas) : std::nullopt;
    if (!place) return {};
    const dtQueryFilter filter = filterFor(areas);
    // Detour leaves this at the search radius when it meets no wall, so a failed search and a
    // border too far off both give nothing.
    float away = kFurthestEdge;
    Vec3 edge, normal;
    mesh->query().findDistanceToWall(place->polygon, &place->position.x, kFurthestEdge, &filter, &away, &edge.x,
                                     &normal.x);
    if (away >= kFurthestEdge) return {};
    return NavPoint{edge, distance(point, edge), mesh->areaOf(place->polygon)};
}

}  // namespace vant
