/*
 * Supplies the GLSL for instanced meshes and for a full-screen pass that multiplies the picture by
 * a mask. The mesh vertex shader places, tints and lights each vertex, then hands on a colour
 * already multiplied by its alpha, and the mesh fragment shaders build on that premultiplied
 * colour. Inputs and outputs have to agree between the two stages in name, type and flatness. The
 * sources state no version or float precision, because `ShaderProgram` puts those lines in front.
 */
#pragma once

#include <string_view>

/// The GLSL behind each `Shader`. Lighting is worked out per vertex, which a software driver can afford.
namespace MeshShaders {

// The columns of `toWorld` are the rows of an affine transform, so vectors stand on its left, and
// it fills locations 4 to 6. Dividing a normal by each axis's squared scale keeps stretching from
// tilting it: with x scaled by 2, (1, 1, 0) becomes (0.25, 1, 0), then (0.5, 1, 0) before
// normalising.
inline constexpr std::string_view Vertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
layout(location = 4) in mat3x4 toWorld;
layout(location = 7) in vec4 tint;
layout(location = 8) in vec4 uvRect;
layout(location = 9) in vec2 saturationAndSquareness;

uniform mat4 worldToClip;
uniform vec3 toSun;
uniform float lighting;

#ifdef BLOB
// A blob has one colour all over: a flat one spares interpolating it at every pixel.
flat out vec4 vColor;
#else
// Without centroid, multisampling reads colours from beyond the edges of thin triangles.
centroid out vec4 vColor;
#endif
out vec2 vUv;
out vec2 vGround;
flat out vec2 vStyle;

const vec3 Shade = vec3(0.76, 0.74, 0.84);
const vec3 Sunlight = vec3(1.03, 1.01, 0.96);
const vec3 Luma = vec3(0.299, 0.587, 0.114);

void main() {
    vec3 world = vec4(position, 1.0) * toWorld;
    gl_Position = worldToClip * vec4(world, 1.0);

    mat3 turn = mat3(toWorld);
    vec3 scaleSquared = turn[0] * turn[0] + turn[1] * turn[1] + turn[2] * turn[2];
    vec3 facing = normalize((normal / max(scaleSquared, 1e-8)) * turn);
    vec3 light = mix(Shade, Sunlight, smoothstep(-0.35, 0.85, dot(facing, toSun)));

    vec3 base = mix(vec3(dot(color.rgb, Luma)), color.rgb, saturationAndSquareness.x) * tint.rgb;
    float alpha = clamp(color.a * tint.a, 0.0, 1.0);
    vColor = vec4(base * mix(vec3(1.0), light, lighting) * alpha, alpha);
    vUv = uvRect.xy + uv * uvRect.zw;
    vGround = world.xz;
    vStyle = saturationAndSquareness;
}
)";

// Makes vColor leave `Vertex` flat, as the blob's fragment shader declares it; stages that
// disagree on this do not link.
inline constexpr std::string_view BlobDefines = "#define BLOB\n";

inline constexpr std::string_view Plain = R"(
centroid in vec4 vColor;
out vec4 result;

void main() {
    result = vColor;
}
)";

// At saturation 0 both the texel and the vertex colour are grey, so any colour left comes from the
// tint and the light.
inline constexpr std::string_view Textured = R"(
centroid in vec4 vColor;
in vec2 vUv;
flat in vec2 vStyle;
uniform sampler2D picture;
out vec4 result;

void main() {
    vec4 texel = texture(picture, vUv);
    texel.rgb = mix(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.rgb, vStyle.x);
    result = texel * vColor;
}
)";

/// Takes the vertex shader with `BlobDefines`.
inline constexpr std::string_view Blob = R"(
flat in vec4 vColor;
in vec2 vUv;
flat in vec2 vStyle;
out vec4 result;

void main() {
    vec2 offset = vUv * 2.0 - 1.0;
    vec2 squared = offset * offset;
    float reach = mix(squared.x + squared.y, dot(squared, squared), vStyle.y);
    float cover = clamp(1.25 - 1.25 * reach, 0.0, 1.0);
    result = vColor * (cover * cover);
}
)";

inline constexpr std::string_view Water = R"(
centroid in vec4 vColor;
in vec2 vGround;
uniform float time;
out vec4 result;

// A rounded triangle wave from 0 to 1, far cheaper than a sine without a graphics card.
vec2 Wave(vec2 phase) {
    vec2 ramp = abs(fract(phase) * 2.0 - 1.0);
    return ramp * ramp * (3.0 - 2.0 * ramp);
}

void main() {
    // Crests run across the board's diagonal, which is level on the screen.
    vec2 point = vec2(vGround.x + vGround.y, vGround.x - vGround.y);
    vec2 sway = Wave(point.yx * vec2(0.071, 0.053) + time * 0.03);
    vec2 swell = Wave(point * vec2(0.037, 0.061) + sway * 0.35);
    vec3 water = vColor.rgb + (swell.x + swell.y - 1.0) * vec3(0.030, 0.032, 0.014);

    // One wavelet in each cell of a staggered grid, each growing and fading in its own time.
    vec2 grid = point * vec2(0.25, 0.36);
    grid.x += floor(grid.y) * 0.37 + time * 0.015;
    vec2 cell = floor(grid);
    vec2 chance = fract(cell.yx * cell * 0.137 + cell.x * vec2(0.754, 0.318) + cell.y * vec2(0.569, 0.823));
    vec2 local = fract(grid) - 0.3 - chance * 0.4;
    vec2 motion = Wave(vec2(chance.x + chance.y * 3.0 + time * 0.11, local.x * 7.0 + time * 0.25));
    float along = local.x * local.x * 48.0;
    float thickness = (motion.x - 0.15 - along) * 0.05;
    float fromCrest = abs(local.y + motion.y * 0.05);
    float crest = clamp((thickness - fromCrest) / fwidth(grid.y), 0.0, 1.0);

    result = vec4(mix(water, vec3(vColor.a), crest * 0.5), vColor.a);
}
)";

// Needs no attributes: vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3), one triangle
// that covers the screen with vUv running from 0 to 1 across the visible part.
inline constexpr std::string_view ScreenVertex = R"(
out vec2 vUv;

void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

/// Gives the factor that blending then multiplies the picture by.
inline constexpr std::string_view MultiplyMask = R"(
in vec2 vUv;
uniform sampler2D mask;
uniform float blend;
out vec4 result;

void main() {
    result = vec4(mix(vec3(1.0), texture(mask, vUv).rgb, blend), 1.0);
}
)";

} // namespace MeshShaders
