/*
 * Keeps the chosen level on the stage and looks up what it means in a fixed table.
 */
#include "platform/renderer/quality.h"

#include "platform/renderer/stage.h"

namespace vant {
namespace {

// The level is the index, so the order matters. setQualityLevel keeps to these rows: 7 becomes 2
// and -1 becomes 0.
constexpr QualitySettings kLevels[kQualityLevelCount] = {
    {.maxViewHeight = 720, .maxLightsPerThing = 2, .smoothsEdges = false},
    {.maxViewHeight = 1080, .maxLightsPerThing = 3, .smoothsEdges = false},
    {.maxViewHeight = 2160, .maxLightsPerThing = 4, .smoothsEdges = true},
};

}  // namespace

int qualityLevel() { return rendering::stage().qualityLevel; }

void setQualityLevel(int level) { rendering::stage().qualityLevel = std::clamp(level, 0, kQualityLevelCount - 1); }

const QualitySettings& qualitySettings() { return kLevels[qualityLevel()]; }

}  // namespace vant
