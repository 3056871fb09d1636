// A picture with its hue turned; greys stay as they are.
slot Texture2D_Eye;        // takes the place of the renderer's own picture
uniform float _Hue = 0.0;  // in whole turns

vec4 Shade() {
    vec4 color = hasTexture2D_Eye ? Texture2D_Eye(place) : Picture();
    const vec3 grey = vec3(0.57735);
    float angle = _Hue * 6.28319;
    vec3 turned = mix(grey * dot(grey, color.rgb), color.rgb, cos(angle)) + cross(grey, color.rgb) * sin(angle);
    return vec4(clamp(turned, 0.0, color.a), color.a) * tint;
}
