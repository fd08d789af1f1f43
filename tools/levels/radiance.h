#pragma once

#include <span>

#include "levels/bake_scene.h"

namespace vant::levels {

/// A place on a surface, or one side of a probe, at which light is measured.
struct Sample {
    Vec3 position;
    Vec3 normal;
    /// Turns the pattern of its rays, within 0..1. Samples with the same turn have no noise between them, and samples
    /// with different turns have noise that blurring removes.
    Vec2 turn;
};

/// Physical light in each of the level's lightings.
using Lights = std::array<Vec3, kMaxLightings>;

struct Measurement {
    Lights direct;
    /// Bounced light, the sky's and the room's ambient light.
    Lights indirect;
    /// It lies inside something solid, so its light means nothing.
    bool isBuried = false;
};

/// The first samples are the scene's texels, in order. Any more are only measured, and throw no light back.
std::vector<Measurement> measureLight(const BakeScene& scene, std::span<const Sample> samples);

}  // namespace vant::levels
