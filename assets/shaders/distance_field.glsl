// A shape whose texture holds the distance to its edge, so that it is sharp at any size.

uniform float _Edge;
uniform float _Softness;

void shade(inout Surface surface) {
    float field = texture(_BaseMap, vUv).a;
    float fade = max(length(vec2(dFdx(field), dFdy(field))) * 0.7, 1e-3) + _Softness;
    surface.color.a = vColor.a * smoothstep(max(_Edge - fade, 0.0), _Edge + fade, field);
}
