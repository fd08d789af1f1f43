#include "platform/navigation/internal/corridor.h"

namespace vant {
namespace {

/// A corner this near has been reached.
constexpr float kCornerReach = 0.005f;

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
    const dtQueryFilter filter = filterFor(areas);
    const Vec3 wanted = place().position + offset;
    corridor_.movePosition(&wanted.x, &mesh.query(), &filter);
    const float* reached = corridor_.getPos();
    lookAhead(mesh, mesh.onGround(corridor_.getFirstPoly(), {reached[0], reached[1], reached[2]}));
}

void Corridor::straighten(NavMesh& mesh, AreaMask areas) {
    if (ahead_.corners.size() < 3) return;
    const dtQueryFilter filter = filterFor(areas);
    const Vec3 beyond = ahead_.corners[2];
    corridor_.optimizePathVisibility(&beyond.x, length(flat(beyond - place().position)), &mesh.query(), &filter);
}

void Corridor::lookAhead(const NavMesh& mesh, Vec3 position) {
    std::vector<Vec3>& corners = ahead_.corners;
    corners = mesh.corners(position, end_, {corridor_.getPath(), size_t(corridor_.getPathCount())});
    while (corners.size() > 1 && length(flat(corners[1] - position)) < kCornerReach) corners.erase(corners.begin() + 1);
}

}  // namespace vant
