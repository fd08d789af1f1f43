in vec3 vPosition;
in vec3 vNormal;
in vec2 vUv;
in vec2 vLightMapUv;
in vec4 vColor;
in vec3 vLight;
in float vFog;

uniform sampler2D uLightMap;
uniform float uLightMapRange;
uniform vec4 uFogColor;
uniform float uTime;
uniform sampler2D _BaseMap;
uniform sampler2D _EmissionMap;
uniform vec4 _EmissionColor;

out vec4 oColor;

struct Surface {
    vec4 color;
    vec3 emission;
};

#pragma shader

#ifdef MOVING_LIGHTS
// For each light: its position and one over its squared range; the plane that fades its cone; its colour. MOVING_LIGHTS
// is the most that there can be, so that one program serves however many shine.
uniform vec4 uLights[3 * MOVING_LIGHTS];
uniform int uLightCount;

vec3 movingLight() {
    // Light wraps a little past a surface's edge, which stands in for what the room would bounce back.
    const float kWrap = 0.3;
    vec3 sum = vec3(0.0);
    for (int i = 0; i < MOVING_LIGHTS; ++i) {
        // The same for every pixel, so the loop ends there for all of them.
        if (i == uLightCount) break;
        vec4 place = uLights[3 * i];
        vec4 cone = uLights[3 * i + 1];
        vec3 toLight = place.xyz - vPosition;
        float squaredDistance = dot(toLight, toLight) + 1e-4;
        toLight *= inversesqrt(squaredDistance);
        float fade = max(1.0 - squaredDistance * place.w, 0.0);
        float facing = max(dot(vNormal, toLight) * (1.0 - kWrap) + kWrap, 0.0);
        float inCone = clamp(dot(cone.xyz, toLight) + cone.w, 0.0, 1.0);
        sum += uLights[3 * i + 2].rgb * (fade * fade * fade * facing * inCone);
    }
    return sum;
}
#endif

// Leaves everything below the knee alone and bends the rest so that it reaches white with no edge.
vec3 rollOff(vec3 color) {
    const float kKnee = 0.7;
    const float kSpan = 2.0 * (1.0 - kKnee);
    vec3 over = clamp(color - kKnee, 0.0, kSpan);
    return min(color, kKnee) + over - over * over * (0.5 / kSpan);
}

void main() {
    Surface surface = Surface(vColor, _EmissionColor.rgb);
#ifdef BASE_MAP
    surface.color *= texture(_BaseMap, vUv);
#endif
#ifdef EMISSION_MAP
    surface.emission *= texture(_EmissionMap, vUv).rgb;
#endif
#ifdef OWN_SHADER
    shade(surface);
#endif
#ifdef CUTOUT
    if (surface.color.a < 0.5) discard;
#endif

    vec3 color = surface.color.rgb;
#if defined(LIGHT_MAP) || defined(PROBE_LIGHT)
#ifdef LIGHT_MAP
    vec3 light = texture(uLightMap, vLightMapUv).rgb * uLightMapRange;
#else
    vec3 light = vLight;
#endif
#ifdef MOVING_LIGHTS
    light += movingLight();
#endif
    color = rollOff(color * light);
#endif

    float clearness = 1.0 - clamp(vFog, 0.0, 1.0);
    oColor = vec4(mix(uFogColor.rgb, color + surface.emission, clearness * clearness), surface.color.a);
}
