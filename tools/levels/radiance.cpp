/*
 * Measures the light that arrives at each sample, by casting rays from it against the scene's
 * triangles. The constructor of Measurer does all the work in a fixed order: it finds what each
 * sample sees and adds the lamps, then passes light between texels for several bounces, and adds
 * ambient light last. Rays for the bounces are cast once, and the texels they hit are remembered
 * in a table that all bounces and lightings share. The parallel steps need no locks, because the
 * work for one sample writes only that sample's entries.
 */
#include "levels/radiance.h"

#include <atomic>
#include <thread>

#include "levels/tracer.h"

namespace vant::levels {
namespace {

constexpr int kGatherRays = 64;
constexpr int kBounces = 3;
constexpr int kFewestShadowRays = 4;
constexpr int kMostShadowRays = 24;
/// A lamp that gives less than this is not worth a shadow ray.
constexpr float kFaintest = 0.0006f;
/// Things nearer than this take away ambient light.
constexpr float kCornerReach = 0.9f;
/// A sample that sees the backs of faces with more than this share of its rays is inside something.
constexpr float kBuriedShare = 0.2f;
/// Caps what one texel throws back, so that a hot spot beside a lamp makes no speckles.
constexpr float kBrightestBounce = 1.2f;
/// The outer share of a beam over which it fades.
constexpr float kBeamEdge = 0.75f;

// Only for values from zero up, because the conversion to int cuts towards zero: 2.25 gives 0.25,
// but -0.25 stays -0.25.
float fraction(float value) { return value - float(int(value)); }

// Threads take batches from a shared counter, so 600 items go out as 0-255, 256-511 and 512-599.
// The vector joins its threads when it is destroyed, so all work is done on return and the
// captured references stay valid. An exception that escapes from `work` ends the program.
void forEachInParallel(size_t count, const std::function<void(size_t)>& work) {
    constexpr size_t kBatch = 256;
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> threads(std::max(std::thread::hardware_concurrency(), 1u));
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            for (size_t first; (first = next.fetch_add(kBatch)) < count;) {
                for (size_t i = first; i < std::min(first + kBatch, count); ++i) work(i);
            }
        });
    }
}

/// How much of a lamp's power would reach the sample with nothing in the way.
float reach(const Lamp& lamp, const Sample& sample) {
    const Vec3 toLamp = lamp.position - sample.position;
    const float squared = dot(toLamp, toLamp), share = squared / (lamp.range * lamp.range);
    // Also keeps the division below from meeting a distance of zero.
    if (share >= 1 || squared == 0) return 0;
    const Vec3 direction = toLamp / std::sqrt(squared);
    // Brings the light smoothly to zero at the lamp's range. At half the range, share is 0.25 and
    // about 0.88 is left.
    const float fadeOut = (1 - share * share) * (1 - share * share);
    // Zero at the rim of the cone and about 1 on its axis. The small term avoids a division by
    // zero for a cone with cosine 1.
    const float inBeam = (dot(-direction, lamp.aim) - lamp.coneCosine) / (1 - lamp.coneCosine + 1e-6f);
    // A cosine near -1 means that the lamp shines all round and has no rim to fade at.
    const float beam = lamp.coneCosine < -0.999f ? 1 : smoothStep(0, 1, inBeam / kBeamEdge);
    // The added 0.25 bounds the light close to a lamp: at a distance of 0.5 the factor is 2
    // instead of 4.
    return std::max(dot(direction, sample.normal), 0.0f) * beam * fadeOut / (squared + 0.25f);
}

class Measurer {
public:
    // The table of seen texels starts out filled with texelCount, the index of the extra black
    // entry of thrownBack, so rays that find no texel add nothing. The scene and the samples are
    // held by reference and must outlive this object.
    Measurer(const BakeScene& scene, std::span<const Sample> samples)
        : results(samples.size()),
          scene_(scene),
          samples_(samples),
          tracer_(scene.corners),
          seen_(samples.size() * kGatherRays, uint32_t(scene.texelCount)),
          surroundings_(samples.size()) {
        forEachInParallel(samples.size(), [&](size_t i) {
            lookAround(i);
            if (!results[i].isBuried) addLamps(i);
        });
        // thrownBack finishes its copy before gather starts to overwrite the indirect light, so no
        // sample reads a half-updated bounce. Each pass recomputes indirect light from direct
        // light plus the previous pass, which carries the light one bounce further.
        for (int bounce = 0; bounce < kBounces; ++bounce) gather(thrownBack());
        forEachInParallel(samples.size(), [&](size_t i) {
            // Added after the bounces, as gather would overwrite it and thrownBack would reflect
            // it.
            for (Vec3& light : results[i].indirect) light += scene.room.ambient * surroundings_[i].openness;
        });
    }

    std::vector<Measurement> results;

private:
    struct Surroundings {
        float openness = 0;
        float skyShare = 0;
    };

    /// Finds the texels that a sample sees, once for all bounces and lightings.
    void lookAround(size_t index) {
        const Sample& sample = samples_[index];
        // Any direction across the normal will do. The small offset keeps normalize from getting a
        // zero vector when the normal is parallel to the constant.
        const Vec3 side = glm::normalize(cross(sample.normal, Vec3(0.31f, 0.83f, 0.46f)) + Vec3(1e-6f));
        const Vec3 other = cross(sample.normal, side);
        float closeness = 0, fromBehind = 0, skyRays = 0;
        for (int ray = 0; ray < kGatherRays; ++ray) {
            // The squared distance from the normal, with a ring of its own for each ray. Even
            // steps in the square make directions near the normal more frequent in proportion to
            // their cosine, so gather can take a plain mean. The factors 0.02 and 0.96 keep it
            // below 1 and the ray off the surface's plane.
            const float outward = (float(ray) + 0.02f + 0.96f * sample.turn.x) / kGatherRays;
            const float angle = 2 * kPi * fraction(float(ray) * 0.618034f + sample.turn.y);
            const Vec3 direction = (side * std::cos(angle) + other * std::sin(angle)) * std::sqrt(outward) +
                                   sample.normal * std::sqrt(1 - outward);
            const std::optional<Tracer::Hit> hit = tracer_.cast({sample.position, direction});
            if (!hit) {
                skyRays += direction.y > 0;
                continue;
            }
            // A hit at 0.45 counts half, and one at 0.9 or beyond counts nothing.
            closeness += std::max(1 - hit->distance / kCornerReach, 0.0f);
            fromBehind += hit->isFromBehind;
            // The back of a face counts towards closeness and burial, but its entry stays at the
            // black texel.
            if (hit->isFromBehind) continue;
            const auto& [sheet, at] = scene_.triangles[hit->triangle];
            const Vec2 onPatch = at[0] + (at[1] - at[0]) * hit->weights.x + (at[2] - at[0]) * hit->weights.y;
            seen_[index * kGatherRays + ray] = uint32_t(scene_.sheets[sheet].texelAt(onPatch));
        }
        // With a mean closeness of 0.5 this gives 0.08 + 0.92 * 0.125, about 0.2. Even a fully
        // closed corner keeps 0.08 of the ambient light.
        const float open = 1 - closeness / kGatherRays;
        surroundings_[index] = {0.08f + 0.92f * open * open * open, skyRays / kGatherRays};
        // The limit is 12.8 rays, so 13 of the 64 are enough.
        results[index].isBuried = fromBehind > kBuriedShare * kGatherRays;
    }

    /// The share of the lamp that can be seen. Only where the first rays disagree are more spent.
    float visibility(const Lamp& lamp, const Sample& sample, float brightness) const {
        const int most = brightness > 0.02f ? kMostShadowRays : 2 * kFewestShadowRays;
        int rays = 0, clear = 0;
        // After four rays the loop ends if none or all of them were clear. With 2 of 4 clear it
        // goes on to `most`, which is 24 for bright light and 8 for faint. The test on the count
        // comes first, so the remainder is not taken with zero rays.
        for (; rays < most && (rays != kFewestShadowRays || clear % rays != 0); ++rays) {
            const float n = float(rays);
            const Vec3 spot{fraction(n * 0.7548777f + 0.1f), fraction(n * 0.381966f + 0.5f),
                            fraction(n * 0.5698403f + 0.3f)};
            const Vec3 toLamp = lamp.position + lamp.extent * (spot - 0.5f) - sample.position;
            const float span = length(toLamp);
            clear += !tracer_.isBlocked({sample.position, toLamp / span}, span);
        }
        return float(clear) / float(rays);
    }

    void addLamps(size_t index) {
        for (const Lamp& lamp : scene_.lamps) {
            const Vec3 light = lamp.power * reach(lamp, samples_[index]);
            const float brightness = std::max({light.r, light.g, light.b});
            if (brightness < kFaintest) continue;
            const Vec3 arriving = light * visibility(lamp, samples_[index], brightness);
            for (int i = 0; i < scene_.lightingCount; ++i) {
                // Bit i stands for lighting i, so a mask of 5 adds to lightings 0 and 2. One set
                // of shadow rays serves them all.
                if (lamp.shinesIn >> i & 1) results[index].direct[i] += arriving;
            }
        }
    }

    /// For each texel, and one more that is black for the rays that found none.
    std::vector<Lights> thrownBack() const {
        std::vector<Lights> thrown(scene_.texelCount + 1);
        for (const BakeScene::Sheet& sheet : scene_.sheets) {
            // The texel at {1, 1} is the last of the sheet, hence the inclusive end.
            for (size_t texel = sheet.firstTexel; texel <= sheet.texelAt({1, 1}); ++texel) {
                for (int i = 0; i < scene_.lightingCount; ++i) {
                    const Vec3 light = results[texel].direct[i] + results[texel].indirect[i];
                    // With the cap in the maximum, the factor below is at most 1. Light that peaks
                    // at 2.4 is halved in all channels and keeps its hue, and light up to 1.2
                    // passes unchanged.
                    const float brightness = std::max({light.r, light.g, light.b, kBrightestBounce});
                    thrown[texel][i] = sheet.patch.albedo * light * (kBrightestBounce / brightness);
                }
            }
        }
        return thrown;
    }

    void gather(const std::vector<Lights>& thrown) {
        forEachInParallel(samples_.size(), [&](size_t index) {
            for (int i = 0; i < scene_.lightingCount; ++i) {
                Vec3 sum{0};
                for (int ray = 0; ray < kGatherRays; ++ray) sum += thrown[seen_[index * kGatherRays + ray]][i];
                // Assigns and does not add, since `thrown` already holds the light of the earlier
                // bounces.
                results[index].indirect[i] = sum / float(kGatherRays) + scene_.sky * surroundings_[index].skyShare;
            }
        });
    }

    const BakeScene& scene_;
    std::span<const Sample> samples_;
    Tracer tracer_;
    std::vector<uint32_t> seen_;
    std::vector<Surroundings> surroundings_;
};

}  // namespace

std::vector<Measurement> measureLight(const BakeScene& scene, std::span<const Sample> samples) {
    return std::move(Measurer(scene, samples).results);
}

}  // namespace vant::levels
