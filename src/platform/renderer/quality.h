#pragma once

namespace vant {

/// 0 is the fastest and 2 the finest.
constexpr int kQualityLevelCount = 3;

/// It starts at the finest and lasts across scenes.
int qualityLevel();
/// Clamps the level.
void setQualityLevel(int level);

/// What a quality level means.
struct QualitySettings {
    /// On a taller screen the 3D view is drawn this tall and enlarged. The interface always stays sharp.
    int maxViewHeight;
    /// How many Light components may shine on one thing.
    int maxLightsPerThing;
    bool smoothsEdges;
};

const QualitySettings& qualitySettings();

}  // namespace vant
