/*
 * Applies the next baked lighting, returning to the first after the last, and then notifies the
 * listeners.
 */
#include "puzzles/lightmaps/Manager.h"

namespace vant {

void Manager::NextState() {
    if (++index >= int(lightStates.size())) index = 0;
    logInfo("Next {}", index);
    const DynamicLightmaps::LightState& state = lightStates.at(index);
    state.UpdateLightMapsSettings();
    switched(state);
}

}  // namespace vant
