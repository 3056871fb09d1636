// Only what she wears, without her: for a figure that copies her clothes.
slot _BaseMap;

vec4 Shade() { return _BaseMap(place) * tint; }
