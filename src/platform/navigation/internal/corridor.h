#pragma once

#include <DetourPathCorridor.h>

#include "platform/navigation/internal/nav_mesh.h"

namespace vant {

/// An agent's place on the mesh, and the polygons that it means to walk through.
class Corridor {
public:
    Corridor() { corridor_.init(NavMesh::kLongestRoute); }

    void standAt(const MeshPlace& place);
    void follow(const NavMesh& mesh, const Route& route);
    /// Slides along the mesh's border where that is in the way.
    void moveBy(NavMesh& mesh, Vec3 offset, AreaMask areas);
    /// Cuts out a bend that the agent can see past.
    void straighten(NavMesh& mesh, AreaMask areas);

    MeshPlace place() const { return {corridor_.getFirstPoly(), ahead_.corners.front()}; }
    /// With no way left to go, the agent's own position.
    Vec3 nextCorner() const { return ahead_.corners[std::min<size_t>(1, ahead_.corners.size() - 1)]; }
    float remainingDistance() const { return ahead_.length(); }

private:
    std::span<const dtPolyRef> polygons() const { return {corridor_.getPath(), size_t(corridor_.getPathCount())}; }
    Vec3 position() const { return {corridor_.getPos()[0], corridor_.getPos()[1], corridor_.getPos()[2]}; }

    void lookAhead(const NavMesh& mesh, Vec3 from);

    dtPathCorridor corridor_;
    Vec3 end_;
    /// From the agent's position on.
    NavPath ahead_{PathStatus::Complete, {Vec3(0)}};
};

}  // namespace vant
