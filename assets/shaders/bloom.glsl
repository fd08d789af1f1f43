// A glow around whatever is bright.

uniform float _Spread;
uniform vec4 _ThresholdParams;
uniform float _BloomIntensity;
uniform sampler2D _BloomTex;

// The mean of four samples, each of which blends four pixels.
vec3 blurred(float reach) {
    return (sourceAt(vec2(reach, reach)) + sourceAt(vec2(reach, -reach)) + sourceAt(vec2(-reach, reach)) +
            sourceAt(vec2(-reach, -reach))) * 0.25;
}

vec3 effect() {
#if PASS == 0
    // Weighted by its own brightness, so that lamps and screens glow and a well-lit wall hardly does.
    vec3 excess = max(blurred(_Spread) * _ThresholdParams.x + _ThresholdParams.y, 0.0);
    float brightest = max(excess.r, max(excess.g, excess.b));
    return excess * (brightest * brightest * 2.0);
#elif PASS == 1
    return (blurred(_Spread) + blurred(_Spread * 2.5)) * 0.5;
#elif PASS == 2
    return blurred(_Spread);
#else
    // What is bright already gains less, so that a screen stays readable inside its own glow.
    vec3 color = sourceColor();
    return color + textureLod(_BloomTex, vUv, 0.0).rgb * _BloomIntensity * (1.0 - color);
#endif
}
