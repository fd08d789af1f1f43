#pragma once

#include "platform/scene.h"
#include "puzzles/lightmaps/LightState.h"

namespace vant {

/// Steps a level through its baked lightings.
class Manager : public Component {
public:
    std::vector<DynamicLightmaps::LightState> lightStates;
    int index = 0;
    /// For what else a scene changes with the lighting, such as its probes.
    Event<const DynamicLightmaps::LightState&> switched;

    void NextState();
};

}  // namespace vant
