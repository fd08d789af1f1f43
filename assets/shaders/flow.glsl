// Pulses of light that run along the u coordinate, one to each unit, while "_FlowSpeed" is not zero: a live cable.

uniform float _FlowSpeed;
uniform vec4 _FlowColor;

void shade(inout Surface surface) {
    const float kUnitsPerSecondAtSpeedOne = 0.25;
    float pulse = fract(vUv.x - uTime * _FlowSpeed * kUnitsPerSecondAtSpeedOne);
    float glow = 0.35 + pulse * pulse * (1.0 - smoothstep(0.9, 1.0, pulse));
    surface.emission += _FlowColor.rgb * (glow * min(abs(_FlowSpeed), 1.0));
}
