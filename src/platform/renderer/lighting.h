#pragma once

// The light and air of the current scene. All of it goes back to its defaults between scenes.
//
// An amount of light is the factor by which a surface's colour, as it shows on the screen, is multiplied: 1 shows the
// surface in its own colour. From physical light that is pow(irradiance, 1 / 2.2). Bright results roll off softly.

#include <array>
#include <vector>

#include "platform/color.h"
#include "platform/renderer/forward.h"

namespace vant {

/// The amount of light that a light map's brightest value, 255, stands for. It is linear below that.
constexpr float kLightMapRange = 2;

struct LightMap {
    TexturePtr color;
    /// Where the light comes from. It travels with its set; surfaces have no fine relief that it would shade.
    TexturePtr direction;
};

const std::vector<LightMap>& lightMaps();
void setLightMaps(std::vector<LightMap> maps);

/// The light at one point, as it falls on surfaces that face +X, -X, +Y, -Y, +Z and -Z.
struct LightProbe {
    std::array<Vec3, 6> faces;

    static LightProbe uniform(Vec3 light);
    /// One light from above, another from below, and a blend of the two from the sides.
    static LightProbe gradient(Color above, Color below);

    Vec3 lightOn(Vec3 unitNormal) const {
        const Vec3 weight = unitNormal * unitNormal;
        return weight.x * faces[unitNormal.x < 0 ? 1 : 0] + weight.y * faces[unitNormal.y < 0 ? 3 : 2] +
               weight.z * faces[unitNormal.z < 0 ? 5 : 4];
    }
    Vec3 average() const;

    bool operator==(const LightProbe&) const = default;
};

/// Probes spread evenly through a box, the outermost ones on its faces. With a grid for each room, no light passes
/// through a wall.
struct LightProbeGrid {
    Bounds bounds;
    glm::ivec3 counts{1};
    /// X runs fastest, then Y, then Z. Give a probe that is buried in something solid the light of its neighbours.
    std::vector<LightProbe> probes;

    /// Blends the eight probes around the nearest point of the box.
    LightProbe sample(Vec3 point) const;
};

/// These light everything that has no light map.
void setLightProbes(std::vector<LightProbeGrid> grids);
/// What lights those things in a scene without probes.
void setAmbientLight(const LightProbe& light);
/// From the grids that hold the point or are near it, else from the nearest; with none, the ambient light.
LightProbe bakedLightAt(Vec3 point);

struct Fog {
    bool enabled = false;
    Color color = Color::hex(0x05070b);
    /// Metres from the camera at which it begins, and at which it hides everything.
    float start = 1;
    float end = 16;
};

Fog& fog();
/// A thinner fog that gives a scene depth. It applies while the fog proper is off.
Fog& haze();

}  // namespace vant
