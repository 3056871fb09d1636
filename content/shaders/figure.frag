// The parts of a cut-out figure. Every slot is a sheet with the layout of the part's own.
slot Texture2D_Fur;       // takes the place of the part's own sheet
slot _MakeUp atop;        // these two lie on the fur only
slot _Paint atop;
slot Texture2D_Wardrobe;  // may reach beyond the fur
slot Texture2D_IceDirty * Vector1_FaceIceDirty atop;  // not read while that is nought
uniform float Vector1_FaceIceDirty = 0.0;

vec4 Shade() {
    vec4 color = hasTexture2D_Fur ? Texture2D_Fur(place) : Picture();
    color = Atop(_Paint(place), Atop(_MakeUp(place), color));
    color = Over(Texture2D_Wardrobe(place), color);
    return Atop(Texture2D_IceDirty(place) * Vector1_FaceIceDirty, color) * tint;
}
