/*
 * Sends the agent found on its own object to the point under the mouse at each left click. A click
 * that hits nothing leaves its destination alone.
 */
#include "enemies/extras/AgentMover.h"

#include "platform/input.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/queries.h"
#include "platform/renderer/camera.h"

namespace vant {

void AgentMover::onFirstFrame() {
    if (!cam) cam = mainCamera();
    agent = object().get<NavAgent>();
}

void AgentMover::onFrame() {
    if (!input::wasPressed(MouseButton::Left)) return;
    const std::optional<RayHit> hit = castRay(cam->rayThroughScreen(input::mousePosition()));
    if (hit) agent->setDestination(hit->point);
}

}  // namespace vant
