// A mouth whose teeth, the only white in it, take a blotchy yellow film.
uniform float Vector1_FaceIceDirty = 0.0;

vec4 Shade() {
    vec4 color = Picture();
    float tooth = smoothstep(0.7, 0.95, color.g);
    float blotch = smoothstep(-0.3, 0.6, sin(place.x * 31.0 + sin(place.y * 17.0)) * sin(place.y * 13.0 + place.x * 7.0));
    vec3 film = mix(vec3(1.0, 0.9, 0.5), vec3(0.88, 0.72, 0.3), blotch);
    return vec4(color.rgb * mix(vec3(1.0), film, tooth * Vector1_FaceIceDirty), color.a) * tint;
}
