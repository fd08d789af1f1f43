/*
 * Bakes one room's light into a texture for each lighting and a grid of probes. bakeLight lists
 * the samples of all sheets and then those of the probes, has them measured in one call, and from
 * then on finds each result by its place in that list. Indirect light is blurred first and buried
 * cells are filled next. Only then are the textures painted and the probes put together, once for
 * each lighting.
 */
#include "levels/atlas.h"
#include "levels/radiance.h"
#include "platform/renderer/texture.h"

namespace vant::levels {
namespace {

using Sheet = BakeScene::Sheet;

/// How far samples keep from their surface and from its edges.
constexpr float kClearance = 0.004f;
/// A sheet with this many texels each way has enough of them to blur.
constexpr int kBlurrableSide = 5;
constexpr int kBlurPasses = 4;
constexpr float kProbeSpacing = 1.2f;
constexpr float kProbeInset = 0.3f;
/// How much of a probe's mean light each side gets, so that a face under a lamp can still be made out.
constexpr float kProbeFill = 0.35f;
// Samples are taken in this order and assembleProbes stores the faces in it, so a change here also
// reorders the faces of every probe.
constexpr std::array kProbeSides{kRight, kLeft, kUp, kDown, kForward, kBack};

// The shorter side decides: a strip of 40 by 3 texels is not blurred.
bool isBlurrable(const Sheet& sheet) { return std::min(sheet.counts.x, sheet.counts.y) >= kBlurrableSide; }

/// Follows the two triangles that the patch is drawn as.
Sample sampleOn(const Patch& patch, Vec2 at) {
    const auto& [a, b, c, d] = patch.corners;
    const auto blend = [&](Vec3 Shapes::Corner::*field) {
        if (at.y >= at.x) return a.*field + (b.*field - a.*field) * at.y + (c.*field - b.*field) * at.x;
        // A triangle is a patch whose last two corners coincide, so its second half has no area.
        // Texels there slide onto the edge from a to c: (1, 0) lands on its midpoint, and light
        // matches across the diagonal.
        if (c.position == d.position) return lerp(a.*field, c.*field, (at.x + at.y) / 2);
        return a.*field + (d.*field - a.*field) * at.x + (c.*field - d.*field) * at.y;
    };
    const Vec3 point = blend(&Shapes::Corner::position), normal = normalized(blend(&Shapes::Corner::normal));
    const Vec3 towardsMiddle = (a.position + b.position + c.position + d.position) / 4.0f - point;
    // Along each axis a sample moves at most 4 mm and at most half way to the middle, so it cannot
    // overshoot on a sliver: from 0.5 m away it moves 4 mm, from 6 mm away only 3 mm.
    const Vec3 inset = glm::clamp(towardsMiddle / 2.0f, -kClearance, kClearance);
    return {point + inset + normal * kClearance, normal, {0.5f, 0}};
}

void addTexelSamples(const Sheet& sheet, std::vector<Sample>& samples) {
    for (int y = 0; y < sheet.counts.y; ++y) {
        for (int x = 0; x < sheet.counts.x; ++x) {
            // Dividing by counts - 1 puts the outermost texels on the edges, and needs at least
            // two texels each way.
            Sample& sample = samples.emplace_back(sampleOn(sheet.patch, Vec2(x, y) / Vec2(sheet.counts - 1)));
            if (!isBlurrable(sheet)) continue;
            // Neighbours get different turns, (0.755, 0.382) at x = 1 and (0.510, 0.764) at x = 2
            // in the first row, and the blur evens out the result. Sheets too small to blur keep
            // one turn for all texels.
            sample.turn = glm::fract(Vec2(x * 0.7548777 + y * 0.5698403, x * 0.381966 + y * 0.2360680));
        }
    }
}

LightProbeGrid emptyGrid(const Room& room) {
    LightProbeGrid grid;
    const Bounds inside = room.inside();
    grid.bounds = Bounds::around(inside.center(), glm::max(inside.size() - 2 * kProbeInset, 0.05f));
    // Right under the ceiling a probe would sit inside a lamp.
    grid.bounds.max.y = std::max(grid.bounds.max.y - 2 * kProbeInset, grid.bounds.min.y + 0.05f);
    // Gives at least two probes along each axis and gaps below kProbeSpacing: 1.8 m makes 1 + 2 =
    // 3 probes, 0.9 m apart.
    grid.counts = glm::ivec3(grid.bounds.size() / kProbeSpacing) + 2;
    return grid;
}

void addProbeSamples(const LightProbeGrid& grid, Vec3 side, std::vector<Sample>& samples) {
    const glm::ivec3 counts = grid.counts;
    // x runs fastest, then y, then z, which is the order that the strides in meanAround expect.
    for (int i = 0; i < counts.x * counts.y * counts.z; ++i) {
        const Vec3 cell(i % counts.x, i / counts.x % counts.y, i / (counts.x * counts.y));
        samples.push_back({grid.bounds.min + grid.bounds.size() * cell / Vec3(counts - 1), side, {0.5f, 0}});
    }
}

/// The mean of the cell's neighbours along the axes that are not buried, with the cell itself when it is not.
std::optional<Measurement> meanAround(std::span<const Measurement> cells, glm::ivec3 counts, int index) {
    // Relies on a new Measurement being dark and not buried. Otherwise the cells that fillBuried
    // writes would stay buried and its loop would not end.
    Measurement sum;
    float count = 0;
    const auto include = [&](const Measurement& cell) {
        if (cell.isBuried) return;
        for (int i = 0; i < kMaxLightings; ++i) sum.direct[i] += cell.direct[i], sum.indirect[i] += cell.indirect[i];
        ++count;
    };
    include(cells[index]);
    // With counts of (4, 3, 1) the strides are 1, 4 and 12, so cell 5 has the neighbours 4, 6, 1
    // and 9. Checking `along` keeps the end of one row from reaching the start of the next.
    for (int axis = 0, stride = 1; axis < 3; stride *= counts[axis++]) {
        const int along = index / stride % counts[axis];
        if (along > 0) include(cells[index - stride]);
        if (along + 1 < counts[axis]) include(cells[index + stride]);
    }
    if (count == 0) return {};
    for (int i = 0; i < kMaxLightings; ++i) sum.direct[i] /= count, sum.indirect[i] /= count;
    return sum;
}

void blurIndirect(std::span<Measurement> cells, glm::ivec3 counts) {
    // Reading from a copy keeps a pass from mixing in cells that it has already blurred. Direct
    // light is left alone, which keeps shadow edges sharp.
    const std::vector<Measurement> before(cells.begin(), cells.end());
    for (int i = 0; i < int(cells.size()); ++i) {
        if (!cells[i].isBuried) cells[i].indirect = meanAround(before, counts, i)->indirect;
    }
}

/// Spreads light into buried cells, which would otherwise show as dark blots at the foot of things.
void fillBuried(std::span<Measurement> cells, glm::ivec3 counts) {
    while (true) {
        // Collected first and written afterwards, so that light advances one ring of cells per
        // round, whatever the order of the cells. When every cell is buried nothing is reached,
        // and they stay as they are.
        std::vector<std::pair<int, Measurement>> reached;
        for (int i = 0; i < int(cells.size()); ++i) {
            if (!cells[i].isBuried) continue;
            if (const auto mean = meanAround(cells, counts, i)) reached.emplace_back(i, *mean);
        }
        if (reached.empty()) return;
        for (const auto& [index, mean] : reached) cells[index] = mean;
    }
}

TexturePtr paintLightMap(const BakeScene& scene, std::span<const Measurement> texels, int lighting) {
    const Atlas atlas(scene.room);
    Image image(atlas.size.x, atlas.size.y, colors::black);
    for (size_t index = 0; index < atlas.places.size(); ++index) {
        const Sheet& sheet = scene.sheets[index];
        const float glow = sheet.patch.glowsIn >> lighting & 1 ? sheet.patch.glow : 0;
        const auto& [origin, counts] = atlas.places[index];
        for (int i = 0; i < counts.x * counts.y; ++i) {
            const Measurement& texel = texels[sheet.firstTexel + i];
            const Vec3 shown = glm::max(toShown(texel.direct[lighting] + texel.indirect[lighting]), glow);
            // Within the range, light is stored as a share of kLightMapRange. Brighter light is
            // divided by its strongest channel instead, which keeps its hue: twice the range in
            // red and once in green becomes (1, 0.5, 0).
            const Vec3 stored = shown / std::max({shown.r, shown.g, shown.b, kLightMapRange});
            image.setPixel(origin.x + i % counts.x, origin.y + i / counts.x, {stored.r, stored.g, stored.b});
        }
    }
    return makeTexture(std::move(image), kPlainPicture);
}

/// `sides` holds all probes' first sides, then all their second sides, and so on.
std::vector<LightProbe> assembleProbes(std::span<const Measurement> sides, int lighting) {
    std::vector<LightProbe> probes(sides.size() / kProbeSides.size());
    for (size_t index = 0; index < probes.size(); ++index) {
        LightProbe& probe = probes[index];
        for (size_t side = 0; side < kProbeSides.size(); ++side) {
            const Measurement& measured = sides[side * probes.size() + index];
            probe.faces[side] = measured.direct[lighting] + measured.indirect[lighting];
        }
        // Taken before the loop below overwrites the faces that it is made from.
        const Vec3 mean = probe.average();
        for (Vec3& face : probe.faces) face = glm::min(toShown(face + mean * kProbeFill), kLightMapRange);
    }
    return probes;
}

}  // namespace

std::vector<RoomLight> bakeLight(const BakeScene& scene) {
    std::vector<Sample> samples;
    for (const Sheet& sheet : scene.sheets) addTexelSamples(sheet, samples);
    const LightProbeGrid grid = emptyGrid(scene.room);
    for (const Vec3& side : kProbeSides) addProbeSamples(grid, side, samples);

    std::vector<Measurement> measured = measureLight(scene, samples);
    // The room's own patches come first among the sheets. Any sheets after them keep their raw
    // measurements.
    for (const Sheet& sheet : std::span(scene.sheets).first(scene.room.patches.size())) {
        const auto texels = std::span(measured).subspan(sheet.firstTexel, sheet.counts.x * sheet.counts.y);
        // Blurring comes before filling, so that only measured light is averaged and buried cells
        // then take on the smooth result.
        for (int pass = 0; isBlurrable(sheet) && pass < kBlurPasses; ++pass) blurIndirect(texels, {sheet.counts, 1});
        fillBuried(texels, {sheet.counts, 1});
    }
    const auto probeSides = std::span(measured).subspan(scene.texelCount);
    const size_t probeCount = probeSides.size() / kProbeSides.size();
    // Each side is a whole grid of its own, filled separately so that light from one direction
    // does not leak into another.
    for (size_t first = 0; first < probeSides.size(); first += probeCount) {
        fillBuried(probeSides.subspan(first, probeCount), grid.counts);
    }

    std::vector<RoomLight> lights;
    for (int lighting = 0; lighting < scene.lightingCount; ++lighting) {
        lights.push_back({paintLightMap(scene, measured, lighting), grid});
        lights.back().probes.probes = assembleProbes(probeSides, lighting);
    }
    return lights;
}

}  // namespace vant::levels
