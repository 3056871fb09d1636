// Covers a square but for a round hole, which has a bright rim.
uniform float _Radius = 1.0;

vec4 Shade() {
    float beyond = length(place - 0.5) - (_Radius * 0.75 - 0.02);
    return mix(vec4(1.0), tint, smoothstep(0.012, 0.013, beyond)) * smoothstep(0.0, 0.001, beyond);
}
