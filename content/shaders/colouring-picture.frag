// A page of the colouring book on the renderer's own picture, which is the paper.
slot _LineTex;
slot _ColorTex;
slot _DrawTex;
uniform float _ColorValue = 0.0;  // from the child's painting, at 0, to the picture's own colours

vec4 Shade() {
    vec4 paper = Picture();
    vec4 page = mix(Atop(_DrawTex(place), paper), Atop(_ColorTex(place), paper), _ColorValue);
    return Atop(_LineTex(place), page) * tint;
}
