in vec2 vUv;

uniform sampler2D uSource;
// The size of one pixel of the source in its coordinates (x, y), and its size in pixels (z, w).
uniform vec4 uSourcePixel;

out vec4 oColor;

vec3 sourceAt(vec2 pixelsAway) { return textureLod(uSource, vUv + pixelsAway * uSourcePixel.xy, 0.0).rgb; }

#ifdef SMOOTH_EDGES
float brightnessAt(ivec2 pixel) {
    ivec2 within = clamp(pixel, ivec2(0), ivec2(uSourcePixel.zw) - 1);
    return texelFetch(uSource, within, 0).g;
}

// Blurs along an edge and never across it, which takes the steps out of it and leaves it sharp.
vec3 sourceColor() {
    const float kFaintestEdge = 0.04;
    const float kReach = 0.6;
    ivec2 pixel = ivec2(vUv * uSourcePixel.zw);
    float rising = brightnessAt(pixel + ivec2(1, 1)) - brightnessAt(pixel - ivec2(1, 1));
    float falling = brightnessAt(pixel + ivec2(1, -1)) - brightnessAt(pixel - ivec2(1, -1));
    vec2 along = vec2(falling - rising, rising + falling);
    float contrast = length(along);
    along *= kReach * clamp(contrast / kFaintestEdge - 1.0, 0.0, 1.0) / (contrast + 1e-5);
    return (sourceAt(along) + sourceAt(-along)) * 0.5;
}
#elif defined(SAME_SIZE)
vec3 sourceColor() { return texelFetch(uSource, ivec2(gl_FragCoord.xy), 0).rgb; }
#else
vec3 sourceColor() { return sourceAt(vec2(0.0)); }
#endif

#pragma shader

void main() {
#ifdef OWN_SHADER
    oColor = vec4(effect(), 1.0);
#else
    oColor = vec4(sourceColor(), 1.0);
#endif
}
