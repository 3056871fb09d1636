// The vertex stage of every shader. Meshes are lit here, by the vertex, which a software renderer can afford.
layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform mat4 worldToClip;
out vec2 uv;
out vec2 place;
out vec4 tint;

#if MASKED
uniform mat4 worldToMask;
out vec2 maskPlace;
#endif

#if LIT
layout(location = 3) in vec3 vertexNormal;
// For each copy of the mesh that one call draws.
uniform mat4 localToWorld[COPIES];
uniform mat3 normalToWorld[COPIES];
uniform vec4 meshColor[COPIES];
uniform float gloss;
uniform vec3 eye;
uniform vec3 toLight;
out float shine;
#if FOGGED
uniform vec2 fogRange;
out float fog;
#endif

const vec3 kShade = vec3(0.70, 0.60, 0.86);
const vec3 kLight = vec3(1.04, 1.02, 0.98);
#else
layout(location = 3) in vec2 vertexPlace;
#endif

void main() {
    vec4 world = vec4(vertexPosition, 1.0);
    vec4 color = vertexColor;
    uv = vertexUv;
#if LIT
    world = localToWorld[gl_InstanceID] * world;
    place = vertexUv;
    vec3 normal = normalize(normalToWorld[gl_InstanceID] * vertexNormal);
    vec3 toEye = normalize(eye - world.xyz);
    color *= meshColor[gl_InstanceID];
    color.rgb *= mix(kShade, kLight, smoothstep(-0.45, 0.95, dot(normal, toLight)));
    // Powers by products, which cost a software renderer far less than pow.
    float facing = max(dot(normal, normalize(toLight + toEye)), 0.0), square = facing * facing;
    float fourth = square * square, highlight = fourth * fourth * fourth * square;
    float edge = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0), rim = edge * edge * edge;
    shine = gloss * (highlight + 0.3 * rim);
#if FOGGED
    fog = ((worldToClip * world).w - fogRange.x) / (fogRange.y - fogRange.x);
#endif
#else
    place = vertexPlace;
#endif
#if MASKED
    maskPlace = (worldToMask * world).xy;
#endif
    tint = vec4(color.rgb * color.a, color.a);
#if PLAIN_MESH
    // Its colour is the tint alone, so the shine goes in here, which spares the software renderer a step a pixel.
    tint.rgb = mix(tint.rgb, vec3(tint.a), shine);
#endif
    gl_Position = worldToClip * world;
}
