#pragma once

#include "platform/scene.h"

namespace vant {

class Camera;
class NavAgent;

/// A tool for trying paths: its agent walks to wherever the mouse clicks.
class AgentMover : public Component {
public:
    Ref<Camera> cam;  ///< The main camera when empty.
    Ref<NavAgent> agent;

private:
    void onFirstFrame() override;
    void onFrame() override;
};

}  // namespace vant
