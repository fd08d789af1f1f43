/*
 * Answers how much baked light falls on a point and holds the scene's light settings, which live
 * in the stage. bakedLightAt first weighs the probe grids by their distance from the point, then
 * blends the samples of those that count. Each sample is itself a blend of the probes at the
 * corners of one grid cell. The ambient light steps in when no grid contributes.
 */
#include "platform/renderer/lighting.h"

#include "platform/renderer/stage.h"

namespace vant {
namespace {

using rendering::stage;

/// Metres over which one grid gives way to the next, so that light does not jump in a doorway.
constexpr float kGridOverlap = 0.3f;

void addWeighted(LightProbe& sum, const LightProbe& probe, float weight) {
    for (size_t face = 0; face < sum.faces.size(); ++face) sum.faces[face] += probe.faces[face] * weight;
}

}  // namespace

LightProbe LightProbe::uniform(Vec3 light) { return {{light, light, light, light, light, light}}; }

LightProbe LightProbe::gradient(Color above, Color below) {
    // The sides differ a little, or the edges of a box would not show.
    const Vec3 x = lerp(below, above, 0.4f).rgb();
    // With white above and black below, the X faces get 0.4 and the Z faces 0.65.
    const Vec3 z = lerp(below, above, 0.65f).rgb();
    return {{x, x, above.rgb(), below.rgb(), z, z}};
}

Vec3 LightProbe::average() const {
    Vec3 sum(0);
    for (Vec3 face : faces) sum += face;
    return sum / float(faces.size());
}

LightProbe LightProbeGrid::sample(Vec3 point) const {
    const glm::ivec3 last = counts - 1;
    // The position counted in probes: with 5 probes over 4 metres, a point 2.5 metres in is at
    // 2.5, halfway between probes 2 and 3. The lower limit on the size avoids dividing by zero in
    // a flat box.
    const Vec3 cell = (bounds.closestPoint(point) - bounds.min) / glm::max(bounds.size(), 1e-6f) * Vec3(last);
    const glm::ivec3 low = glm::clamp(glm::ivec3(cell), glm::ivec3(0), last);
    const Vec3 fraction = cell - Vec3(low);

    LightProbe blend;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::ivec3 step(corner & 1, corner >> 1 & 1, corner >> 2);
        // On the far face the next probe would lie outside the grid. Its weight is 0 there, but
        // the index must still be valid.
        const glm::ivec3 at = glm::min(low + step, last);
        const Vec3 weight = glm::mix(1.0f - fraction, fraction, Vec3(step));
        addWeighted(blend, probes.at((at.z * counts.y + at.y) * counts.x + at.x), weight.x * weight.y * weight.z);
    }
    return blend;
}

LightProbe bakedLightAt(Vec3 point) {
    const rendering::SceneLighting& lighting = stage().lighting;
    const auto gapTo = [&](const LightProbeGrid& grid) { return distance(grid.bounds.closestPoint(point), point); };
    float nearest = kInfinity;
    for (const LightProbeGrid& grid : lighting.probeGrids) nearest = std::min(nearest, gapTo(grid));

    LightProbe sum;
    float total = 0;
    for (const LightProbeGrid& grid : lighting.probeGrids) {
        // The nearest grid weighs 1. If it holds the point and another is 0.15 metres away, that
        // one weighs 0.5, and after the division by the total they give two thirds and one third.
        const float weight = 1 - (gapTo(grid) - nearest) / kGridOverlap;
        // Put this way round, the test also skips a weight that is NaN.
        if (!(weight > 0)) continue;
        addWeighted(sum, grid.sample(point), weight);
        total += weight;
    }
    if (total == 0) return lighting.ambient;
    for (Vec3& face : sum.faces) face /= total;
    return sum;
}

const std::vector<LightMap>& lightMaps() { return stage().lighting.lightMaps; }

void setLightMaps(std::vector<LightMap> maps) { stage().lighting.lightMaps = std::move(maps); }

void setLightProbes(std::vector<LightProbeGrid> grids) {
    stage().lighting.probeGrids = std::move(grids);
    // Probes and ambient light are what bakedLightAt reads, and replacing either moves this
    // counter on, so earlier results can be told from current ones.
    ++stage().lightingRevision;
}

void setAmbientLight(const LightProbe& light) {
    stage().lighting.ambient = light;
    ++stage().lightingRevision;
}

Fog& fog() { return stage().lighting.fog; }

Fog& haze() { return stage().lighting.haze; }

}  // namespace vant
