/*
 * Holds the GLSL text for six vertex and fragment pairs that draw models, outline hulls, ground
 * shadows, particles, sprites and lines. In each pair the vertex stage works out a world position,
 * projects it with uViewProjection and hands it on as vWorld, and the fragment stage turns its
 * distance from uCameraPosition into fog. Models, hulls, sprites and lines blend their colour
 * toward uFogColor, while shadows and particles fade their alpha instead. GlViewUniforms finds the
 * shared uniforms by these exact names and skips negative locations, so a uniform renamed here
 * alone would silently stop being set.
 */
#pragma once

// GLSL ES 3.00 sources of the scene pass, without their #version line (GlProgram adds the dialect's).
// Each program is small and single-purpose; the shared pieces (fog, the instance's matrix and its normal
// matrix) are repeated rather than spliced so that a shader log's line numbers match the text here.
namespace wb::GlSceneShaders {

// Models: one instanced draw per mesh. Instance attributes 4-7 are the world matrix, 8 "_Color",
// 9 "_EmissionColor", 10 x "_HSV_S", 11 "_RimColor".
inline constexpr const char* kModelVertex = R"(
precision highp float;
uniform mat4 uViewProjection;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iEmission;
layout(location = 10) in vec4 iParams;
layout(location = 11) in vec4 iRim;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec3 vTint;
out vec3 vEmission;
out float vHsvS;
out vec4 vRim;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    mat3 linear = mat3(model);
    // The cofactor matrix is the inverse transpose up to the determinant, which only the sign of matters
    // once the normal is normalised: non-uniform and mirrored scales keep their normals right.
    mat3 cofactor = mat3(cross(linear[1], linear[2]), cross(linear[2], linear[0]), cross(linear[0], linear[1]));
    float handedness = dot(linear[0], cross(linear[1], linear[2])) < 0.0 ? -1.0 : 1.0;
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = cofactor * aNormal * handedness;
    vColor = aColor * iColor;
    vTint = iColor.rgb;
    vEmission = iEmission.rgb;
    vHsvS = iParams.x;
    vRim = iRim;
    gl_Position = uViewProjection * world;
}
)";

// The normal arrives unnormalised from the cofactor matrix and interpolation, so it is normalised
// before any lighting. ShiftSaturation scales each channel's distance from the largest one: (1,
// 0.5, 0.5) has saturation 0.5, so an offset of -0.25 gives a ratio of 0.5 and (1, 0.75, 0.75).
// Black and grey return early because their zero saturation would be a divisor. Order matters
// afterwards: emission is added after the flash, so it still shows through it, and fog comes last
// so that it also covers emission and rim. Squaring makes the rim fall quickly: facing 0.5 leaves
// a quarter of vRim.a.
inline constexpr const char* kModelFragment = R"(
precision highp float;
uniform vec3 uCameraPosition;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec3 vTint;
in vec3 vEmission;
in float vHsvS;
in vec4 vRim;
out vec4 fragColor;

// HSV saturation moved by `offset` and clamped to 0..1, value and hue kept.
vec3 ShiftSaturation(vec3 c, float offset) {
    float high = max(c.r, max(c.g, c.b));
    float low = min(c.r, min(c.g, c.b));
    if (high <= 0.0 || high - low <= 0.0) return c;
    float saturation = (high - low) / high;
    float shifted = clamp(saturation + offset, 0.0, 1.0);
    return mix(vec3(high), c, shifted / saturation);
}

void main() {
    vec3 n = normalize(vNormal);
    vec3 albedo = ShiftSaturation(vColor.rgb, vHsvS);
    float sun = max(dot(n, uSunDirection), 0.0);
    vec3 light = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5) + uSunColor * sun;
    vec3 color = albedo * light;
    // A negative offset also lifts toward "_Color" and out of the light: at -1 with white, the hit flash's
    // plain white silhouette.
    color = mix(color, vTint, clamp(-vHsvS, 0.0, 1.0));
    color += vEmission;
    // The rim: faces seen edge-on glow in "_RimColor", so the body's outline reads on any ground. Held
    // back by the flash, which wants the plain silhouette.
    float facing = clamp(dot(n, normalize(uCameraPosition - vWorld)), 0.0, 1.0);
    float rim = (1.0 - facing) * (1.0 - facing) * vRim.a * (1.0 - clamp(-vHsvS, 0.0, 1.0));
    color = mix(color, vRim.rgb, clamp(rim, 0.0, 1.0));
    float fog = smoothstep(uFogRange.x, uFogRange.y, distance(vWorld, uCameraPosition));
    fragColor = vec4(mix(color, uFogColor, fog), vColor.a);
}
)";

// The outline: the model's hull pushed out along its smoothed normals by the width in world units and
// drawn with front faces culled, so only the rim beyond the model shows. 8 is "_OutlineColor", 10 y the
// width.
inline constexpr const char* kHullVertex = R"(
precision highp float;
uniform mat4 uViewProjection;
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec3 aHullNormal;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColor;
layout(location = 10) in vec4 iParams;
out vec3 vWorld;
out vec3 vColor;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    mat3 linear = mat3(model);
    mat3 cofactor = mat3(cross(linear[1], linear[2]), cross(linear[2], linear[0]), cross(linear[0], linear[1]));
    float handedness = dot(linear[0], cross(linear[1], linear[2])) < 0.0 ? -1.0 : 1.0;
    vec3 n = cofactor * aHullNormal * handedness;
    float len = length(n);
    vec4 world = model * vec4(aPosition, 1.0);
    if (len > 0.0) world.xyz += n / len * iParams.y;
    vWorld = world.xyz;
    vColor = iColor.rgb;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kHullFragment = R"(
precision highp float;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
in vec3 vWorld;
in vec3 vColor;
out vec4 fragColor;
void main() {
    float fog = smoothstep(uFogRange.x, uFogRange.y, distance(vWorld, uCameraPosition));
    fragColor = vec4(mix(vColor, uFogColor, fog), 1.0);
}
)";

// Blob shadows: a disc on the ground per instance (x, z, radius, opacity).
inline constexpr const char* kShadowVertex = R"(
precision highp float;
uniform mat4 uViewProjection;
uniform float uShadowHeight;
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iShadow;
out vec2 vCorner;
out float vOpacity;
out vec3 vWorld;
void main() {
    vec3 world = vec3(iShadow.x + aCorner.x * iShadow.z, uShadowHeight, iShadow.y + aCorner.y * iShadow.z);
    vCorner = aCorner;
    vOpacity = iShadow.w;
    vWorld = world;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Opacity is full over the inner quarter of the radius and falls smoothly to zero at the rim: at
// 0.625 of the radius the edge factor is 0.5, so an instance opacity of 0.4 gives an alpha of 0.2.
// Beyond the radius it is zero, which hides the quad's corners. Fog thins the alpha rather than
// tinting the colour, so a distant disc disappears into whatever is already drawn beneath it. The
// colour is not multiplied by alpha, so blending has to do that.
inline constexpr const char* kShadowFragment = R"(
precision highp float;
uniform vec3 uCameraPosition;
uniform vec3 uShadowColor;
uniform vec2 uFogRange;
in vec2 vCorner;
in float vOpacity;
in vec3 vWorld;
out vec4 fragColor;
void main() {
    float edge = 1.0 - smoothstep(0.25, 1.0, length(vCorner));
    float fog = smoothstep(uFogRange.x, uFogRange.y, distance(vWorld, uCameraPosition));
    fragColor = vec4(uShadowColor, vOpacity * edge * (1.0 - fog));
}
)";

// Particles: camera-facing quads per instance (centre, size; colour with its fade), drawn additively.
inline constexpr const char* kParticleVertex = R"(
precision highp float;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iCentreSize;
layout(location = 2) in vec4 iColor;
out vec2 vCorner;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vec3 world = iCentreSize.xyz + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * (iCentreSize.w * 0.5);
    vCorner = aCorner;
    vColor = iColor;
    vWorld = world;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// The squared falloff gives a bright core and a soft edge: 1 at the centre, 0.25 halfway out and 0
// from length 1 on, so the square quad looks round. Falloff and fog live only in alpha, so the
// additive blend must weight the source by its alpha or both would have no effect. Mixing toward
// the fog colour would be wrong here, because adding it would brighten the background; fading to
// nothing leaves the background as it is.
inline constexpr const char* kParticleFragment = R"(
precision highp float;
uniform vec3 uCameraPosition;
uniform vec2 uFogRange;
in vec2 vCorner;
in vec4 vColor;
in vec3 vWorld;
out vec4 fragColor;
void main() {
    float falloff = clamp(1.0 - length(vCorner), 0.0, 1.0);
    float fog = smoothstep(uFogRange.x, uFogRange.y, distance(vWorld, uCameraPosition));
    fragColor = vec4(vColor.rgb, vColor.a * falloff * falloff * (1.0 - fog));
}
)";

// Sprites: a textured quad in the object's x/y plane per instance (world matrix with the size folded in,
// colour, atlas cell).
inline constexpr const char* kSpriteVertex = R"(
precision highp float;
uniform mat4 uViewProjection;
layout(location = 0) in vec2 aCorner;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iCell;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aCorner * 0.5, 0.0, 1.0);
    vUv = mix(iCell.xy, iCell.zw, aCorner * 0.5 + 0.5);
    vColor = iColor;
    vWorld = world.xyz;
    gl_Position = uViewProjection * world;
}
)";

// The output stays premultiplied, so blending must take the source colour at full weight. A
// half-covered white texel (0.5 in all four channels) with a red tint of alpha 0.5 becomes (0.25,
// 0, 0, 0.25). The fog colour is scaled by color.a for the same reason: unscaled, it would add
// light around the sprite's soft edges. The discard threshold lies just above 1/255, so nearly
// empty texels write neither colour nor depth.
inline constexpr const char* kSpriteFragment = R"(
precision highp float;
uniform sampler2D uAtlas;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
out vec4 fragColor;
void main() {
    // The atlas holds premultiplied texels; the tint is straight, so it is premultiplied here.
    vec4 color = texture(uAtlas, vUv) * vec4(vColor.rgb * vColor.a, vColor.a);
    if (color.a < 0.004) discard;
    float fog = smoothstep(uFogRange.x, uFogRange.y, distance(vWorld, uCameraPosition));
    fragColor = vec4(mix(color.rgb, uFogColor * color.a, fog), color.a);
}
)";

// Lines: strips built on the CPU facing the camera, plain coloured vertices.
inline constexpr const char* kLineVertex = R"(
precision highp float;
uniform mat4 uViewProjection;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vColor = aColor;
    vWorld = aPosition;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Fog is worked out per fragment because a strip can have vertices far apart: between ends at 20
// and 160 units straight ahead, a point at 40 still gets no fog, whereas interpolating the ends'
// fog would already tint it. Colour is straight, unlike the sprites' premultiplied output, so the
// two need different blend factors. Alpha ignores fog, so a fully fogged line still covers what is
// behind it, in the fog colour.
inline constexpr const char* kLineFragment = R"(
precision highp float;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
in vec4 vColor;
in vec3 vWorld;
out vec4 fragColor;
void main() {
    float fog = smoothstep(uFogRange.x, uFogRange.y, distance(vWorld, uCameraPosition));
    fragColor = vec4(mix(vColor.rgb, uFogColor, fog), vColor.a);
}
)";

}  // namespace wb::GlSceneShaders
