/*
 * Turns the layers of an effect into particle emitters, either under a parent in the scene or as a
 * template that builds them on a new object. Both ways scale copies of the styles and share the
 * same layering; only the template removes its object when a one-time effect is over.
 */
#include "scenes/kit/effects/effects.h"

#include "scenes/kit/effects/styles.h"

namespace vant {
namespace {

// Lengths, speeds and gravity grow together while times stay, so the effect keeps its pace at any
// size.
ParticleStyle scaled(ParticleStyle style, float size) {
    for (float* length : {&style.radius, &style.gravity, &style.flutter, &style.speed.low, &style.speed.high,
                          &style.size.low, &style.size.high}) {
        *length *= size;
    }
    style.box *= size;
    return style;
}

/// The first layer is on the object itself and plays the others, which are on children.
ParticleEmitter& addLayers(Object& object, const std::vector<EffectLayer>& layers, float size) {
    const Wiring wiring;
    // Needs at least one layer.
    auto& lead = object.add<ParticleEmitter>(scaled(layers.front().style, size));
    for (const EffectLayer& layer : std::span(layers).subspan(1)) {
        object.addChild("Layer", layer.offset * size).add<ParticleEmitter>(scaled(layer.style, size)).playOnEnable =
            false;
    }
    return lead;
}

}  // namespace

ParticleEmitter& addEffect(Object& parent, Effect effect, const Placement& at, float size) {
    return addLayers(parent.addChild("Effect", at.position, at.rotation), effectLayers(effect), size);
}

Template effectTemplate(Effect effect, float size) {
    const auto build = [effect, size](Object& object) {
        const std::vector<EffectLayer> layers = effectLayers(effect);
        // The first layer alone decides: if it loops, the object is never timed for removal.
        if (addLayers(object, layers, size).style.loops) return;
        // A particle born at the very end still lives out its time: a duration of 0.5 and
        // lifetimes up to 1.2 give 1.7 seconds.
        float seconds = 0;
        for (const EffectLayer& layer : layers)
            seconds = std::max(seconds, layer.style.duration + layer.style.lifetime.high);
        destroy(object, seconds);
    };
    return {"Effect", build};
}

}  // namespace vant
