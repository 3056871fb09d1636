// Stands before every .frag file, which defines Shade. All colours here have premultiplied alpha.
in vec2 uv;
in vec2 place;
in vec4 tint;
out vec4 fragment;

// Keeps to the larger mipmap until a picture is below half its size: as smooth, and sharper.
const float kSharpness = -0.6;

// Reads a picture at a fraction of its box. frame[0] maps that into its texture; frame[1] bounds it there.
vec4 ReadPicture(sampler2D page, vec4 frame[2], vec2 at) {
    vec2 point = frame[0].xy + at * frame[0].zw;
    vec2 inside = step(frame[1].xy, point) * step(point, frame[1].zw);
    return texture(page, point, kSharpness) * (inside.x * inside.y);
}

vec4 Over(vec4 above, vec4 below) { return above + below * (1.0 - above.a); }
// As Over, but only where there is something below.
vec4 Atop(vec4 above, vec4 below) { return above * below.a + below * (1.0 - above.a); }
// Colour properties arrive with straight alpha.
vec4 Premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }

uniform sampler2D mainTexture;
uniform vec4 mainFrame[2];

// The renderer's own picture, or white.
vec4 Picture() {
#if !TEXTURED
    return vec4(1.0);
#elif LIT
    return ReadPicture(mainTexture, mainFrame, uv);
#else
    return texture(mainTexture, uv, kSharpness);
#endif
}

#if LIT && !PLAIN_MESH
in float shine;
#endif
#if FOGGED
in float fog;
uniform vec4 fogColor;
#endif

#if MASKED
in vec2 maskPlace;
uniform sampler2D maskTexture;
uniform vec4 maskFrame[2];
uniform float maskOutside;
#endif

vec4 Shade();

void main() {
    vec4 color = Shade();
#if LIT && !PLAIN_MESH
    color.rgb = mix(color.rgb, vec3(color.a), shine);
#endif
#if FOGGED
    color.rgb = mix(color.rgb, fogColor.rgb * color.a, clamp(fog, 0.0, 1.0) * fogColor.a);
#endif
#if MASKED
    vec2 inBox = step(vec2(0.0), maskPlace) * step(maskPlace, vec2(1.0));
    color *= abs(maskOutside - ReadPicture(maskTexture, maskFrame, maskPlace).a * inBox.x * inBox.y);
#endif
    fragment = color;
}
