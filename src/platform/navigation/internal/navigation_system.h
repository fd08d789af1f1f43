#pragma once

#include <tuple>

#include "platform/navigation/internal/nav_mesh.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/world.h"

namespace vant {

/// Keeps the scene's mesh in step with its obstacles, and walks the agents.
class NavigationSystem : public System {
public:
    void run(Phase phase) override;

    void install(NavMesh& mesh);
    void uninstall(const NavMesh& mesh);
    /// With its holes up to date. Null in a scene that has none.
    NavMesh* mesh();
    /// A number that is different after the mesh has changed.
    uint32_t meshVersion() const { return meshVersion_; }

    void add(NavAgent& agent) { agents_.push_back(&agent); }
    void remove(NavAgent& agent) { std::erase(agents_, &agent); }
    void add(NavObstacle& obstacle) { obstacles_.push_back({&obstacle}); }
    void remove(NavObstacle& obstacle);

    /// How hard the agent should bear to the right (1) or left (-1) of `heading` to pass those in its way.
    float sidestep(const NavAgent& agent, Vec3 heading) const;

private:
    struct ObstacleState {
        /// The version of its pose, its size and its centre.
        using Shape = std::tuple<uint32_t, Vec3, Vec3>;

        NavObstacle* obstacle;
        std::optional<Footprint> hole;
        Shape shape;
        Footprint lastSeen;
        float stillSeconds = 0;
    };

    void watchMovingObstacles();

    NavMesh* mesh_ = nullptr;
    uint32_t meshVersion_ = 1;
    bool holesChanged_ = false;
    std::vector<NavAgent*> agents_;
    std::vector<ObstacleState> obstacles_;
};

inline NavigationSystem& navigationSystem() { return world().system<NavigationSystem>(); }

}  // namespace vant
