#pragma once

#include "platform/particles.h"
#include "platform/shapes.h"

namespace vant {

enum class Effect {
    // These go on until they are stopped or deactivated.
    FlameJet,  ///< Six metres along the object's forward axis.
    Fire,      ///< Enough to engulf a person who stands there.
    Smoke,
    Steam,
    Sparks,       ///< A fit of them every second or so.
    Spray,        ///< Two metres along the forward axis.
    Snowfall,     ///< Over 20 by 20 m, from 6 m above the object.
    Blizzard,     ///< Whirls round the object.
    ElectricArc,  ///< A crackling ball, 0.6 m across.
    Shimmer,      ///< A teleport's column of light, for a person who stands there.
    EyeGlow,
    // These happen once.
    Explosion,
    MuzzleFlash,
    Hit,  ///< Flies off along the object's up axis.
    Puff,
    Frost,  ///< Ice forming round a person who stands there.
    IceShatter,
};

/// A new child of `parent` that plays whenever it is activated; set `playOnEnable` off on the result to play it by
/// hand. `size` scales every length of it.
ParticleEmitter& addEffect(Object& parent, Effect effect, const Placement& at = {}, float size = 1);

/// The same to instantiate. One that happens once removes itself when it is over.
Template effectTemplate(Effect effect, float size = 1);

}  // namespace vant
