in vec2 vUv;

uniform sampler2D uSource;
// The size of one pixel of the source in its coordinates (x, y), and its size in pixels (z, w).
uniform vec4 uSourcePixel;

out vec4 oColor;

vec3 sourceAt(vec2 pixelsAway) { return textureLod(uSource, vUv + pixelsAway * uSourcePixel.xy, 0.0).rgb; }

#if defined(SAME_SIZE) && defined(SMOOTH_EDGES)
// Blurs along an edge and never across it, which takes the steps out of it and leaves it sharp. It reads whole pixels
// because those cost far less than blended samples.
vec3 sourceColor() {
    const float kFaintestEdge = 0.04;
    const float kBlend = 0.6;
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    ivec2 low = max(pixel - 1, 0);
    ivec2 high = min(pixel + 1, ivec2(uSourcePixel.zw) - 1);
    vec3 left = texelFetch(uSource, ivec2(low.x, pixel.y), 0).rgb;
    vec3 right = texelFetch(uSource, ivec2(high.x, pixel.y), 0).rgb;
    vec3 below = texelFetch(uSource, ivec2(pixel.x, low.y), 0).rgb;
    vec3 above = texelFetch(uSource, ivec2(pixel.x, high.y), 0).rgb;

    vec2 slope = abs(vec2(right.g - left.g, above.g - below.g));
    vec2 weight = slope * (kBlend / (slope.x + slope.y + kFaintestEdge));
    return texelFetch(uSource, pixel, 0).rgb * (1.0 - weight.x - weight.y) +
           ((left + right) * weight.y + (below + above) * weight.x) * 0.5;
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
