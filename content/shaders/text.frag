// Glyphs from a distance field. place.x moves the edge outward and place.y blurs it, both in the field's own measure.
vec4 Shade() {
    float inside = Picture().a - 0.5 + place.x;
    float blur = max(length(vec2(dFdx(inside), dFdy(inside))) * 0.7, max(place.y, 0.001));
    return tint * smoothstep(-blur, blur, inside);
}
