/*
 * Shapes a quad from distances instead of geometry. The vertex shader spreads one instance over
 * four corners and measures its density, the pixels that one unit of the quad covers on screen.
 * The fragment shader finds how far a point lies outside an edge, in the quad's own units, and
 * uses the density to turn that into coverage about one pixel wide. Colours are premultiplied in
 * the vertex shader, so fills and clips can fade a pixel by scaling all four channels. Defines
 * must be the same for both stages, since they decide whether vColor is flat.
 */
#pragma once

/// One source for every kind of quad. A software rasteriser pays for each branch whether it is taken or not, so the
/// renderer compiles a program for each mix of IMAGE, GLYPH, SOLID, PANEL or SHADOW with FILLED, STYLED and CLIPPED.
namespace QuadShaders {

// Density is the geometric mean of both axes' lengths in pixels, taken at the quad's centre with
// perspective allowed for; its floor of 1e-4 keeps the divisions finite when a quad is seen
// edge-on. `shape` is a texture rectangle for images and glyphs but corner radii for panels and
// shadows. For glyphs, a field value of 128/255 gives coverage 0.5 when parameters.x is 0; raising
// x thickens the letter and raising y softens it. With density 2 and y at 0 the sharpness is 2, so
// the edge fades over half a unit, which is one pixel.
inline constexpr const char* Vertex = R"(
layout(location = 0) in vec3 origin;
layout(location = 1) in vec3 axisX;
layout(location = 2) in vec3 axisY;
layout(location = 3) in vec2 halfSize;
layout(location = 4) in vec4 shape;
layout(location = 5) in vec4 color;
layout(location = 6) in vec4 bottomColor;
layout(location = 7) in vec4 borderColor;
layout(location = 8) in vec4 parameters;
layout(location = 9) in vec2 fill;

uniform mat4 toClipSpace;
uniform vec2 viewport;

out vec2 vPoint;
out vec2 vUv;
out vec2 vTarget;
// Only panels and rectangles shade from top to bottom. Elsewhere the colour is the same all over, and a flat one
// spares interpolating it at every pixel.
#if defined(PANEL) || defined(SOLID)
out vec4 vColor;
#else
flat out vec4 vColor;
#endif
flat out vec3 vHalfSizeAndDensity;
flat out vec4 vShape;
flat out vec4 vBorderColor;
flat out vec4 vParameters;
flat out vec2 vFill;

vec4 Premultiplied(vec4 straight) { return vec4(straight.rgb * straight.a, straight.a); }

float PixelsAlong(vec3 axis, vec4 centre) {
    vec4 stride = toClipSpace * vec4(axis, 0.0);
    return length((stride.xy - centre.xy * stride.w / centre.w) / centre.w * viewport * 0.5);
}

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    vec4 centre = toClipSpace * vec4(origin, 1.0);
    float density = max(sqrt(PixelsAlong(axisX, centre) * PixelsAlong(axisY, centre)), 1e-4);

    vec2 reach = halfSize;
#ifdef PANEL
    reach += 1.0 / density; // Room for the smoothed edge.
#endif
    vPoint = (corner * 2.0 - 1.0) * reach;
    vec3 target = origin + axisX * vPoint.x + axisY * vPoint.y;
    gl_Position = toClipSpace * vec4(target, 1.0);

#if defined(PANEL) || defined(SOLID)
    vColor = Premultiplied(mix(bottomColor, color, corner.y));
#else
    vColor = Premultiplied(color);
#endif
    vUv = mix(shape.xy, shape.zw, corner);
    vTarget = target.xy;
    vHalfSizeAndDensity = vec3(halfSize, density);
    vShape = shape;
    vBorderColor = Premultiplied(borderColor);
    vFill = fill;
#ifdef GLYPH
    // Coverage is a straight line through the field's values: its slope, then its height at 0.
    float sharpness = 1.0 / (1.0 / density + 2.0 * parameters.y);
    vParameters = vec4(parameters.z * sharpness, (parameters.x - parameters.z * 128.0 / 255.0) * sharpness + 0.5, 0, 0);
#else
    vParameters = parameters;
#endif
}
)";

// Distances are negative inside, and coverage is 0.5 on an edge: at density 2, a point 0.25 units
// out gets 0 and one 0.25 units in gets 1. Radii run top left, top right, bottom right, bottom
// left. A fill of 0.75 of kind 1 on a half width of 10 keeps x below 5; kinds from 5 up sweep
// round from the top, with the angle times the radius giving a distance. Shadows fade inwards from
// their box, so they need no extra room. Border and face weights add up to the panel's coverage,
// which leaves no seam.
inline constexpr const char* Fragment = R"(
in vec2 vPoint;
in vec2 vUv;
in vec2 vTarget;
#if defined(PANEL) || defined(SOLID)
in vec4 vColor;
#else
flat in vec4 vColor;
#endif
flat in vec3 vHalfSizeAndDensity;
flat in vec4 vShape;
flat in vec4 vBorderColor;
flat in vec4 vParameters;
flat in vec2 vFill;

uniform sampler2D picture;
uniform vec4 clipCentreAndHalfSize;
uniform float clipRadius;

out vec4 result;

float ToBox(vec2 point, vec2 halfSize, float radius) {
    vec2 beyond = abs(point) - halfSize + radius;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
}

float ToPanel(vec2 point) {
    vec2 side = point.x < 0.0 ? vShape.xw : vShape.yz;
    return ToBox(point, vHalfSizeAndDensity.xy, point.y > 0.0 ? side.x : side.y);
}

float Coverage(float outside) { return clamp(0.5 - outside * vHalfSizeAndDensity.z, 0.0, 1.0); }

// The kinds are numbered as in QuadFill::Kind.
float FillCoverage() {
    const float Pi = 3.14159265;
    int kind = int(vFill.x);
    if (kind >= 5) {
        float turned = Pi - atan(kind == 5 ? vPoint.x : -vPoint.x, -vPoint.y);
        return Coverage((turned - vFill.y * 2.0 * Pi) * length(vPoint));
    }
    vec2 along = kind <= 2 ? vec2(vPoint.x, vHalfSizeAndDensity.x) : vec2(vPoint.y, vHalfSizeAndDensity.y);
    return Coverage((kind == 1 || kind == 3 ? along.x : -along.x) - (vFill.y * 2.0 - 1.0) * along.y);
}

vec4 Shade() {
#if defined(IMAGE)
    // The bias picks the larger of the two nearest mip levels, which is sharper and cheaper than blending them.
    vec4 texel = texture(picture, vUv, -0.4);
#ifdef STYLED
    texel.rgb = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), vParameters.x);
    texel.rgb = mix(texel.rgb, vec3(texel.a), vParameters.y);
    texel.a *= 1.0 - vParameters.z;
#endif
    return texel * vColor;
#elif defined(GLYPH)
    return vColor * clamp(texture(picture, vUv, -1.0).r * vParameters.x + vParameters.y, 0.0, 1.0);
#elif defined(SHADOW)
    return vColor * smoothstep(0.0, 2.0 * vParameters.x + 1.0 / vHalfSizeAndDensity.z, -ToPanel(vPoint));
#elif defined(PANEL)
    const float GlossDepth = 3.0;
    float border = vParameters.x, lip = vParameters.y, lipShade = vParameters.z, gloss = vParameters.w;
    float outside = ToPanel(vPoint);
    float inner = outside + border;
    float onLip = lip > 0.0 && vPoint.y < lip ? 1.0 - Coverage(ToPanel(vPoint - vec2(0.0, lip)) + border) : 0.0;
    float nearTop = clamp(1.0 + (vPoint.y - vHalfSizeAndDensity.y + border) / (vShape.x + GlossDepth), 0.0, 1.0);
    float shine = gloss * nearTop * (1.0 - Coverage(inner + GlossDepth));
    vec4 face = vec4(mix(vColor.rgb * mix(1.0, lipShade, onLip), vec3(vColor.a), shine), vColor.a);
    return vBorderColor * (Coverage(outside) - Coverage(inner)) + face * Coverage(inner);
#else
    return vColor;
#endif
}

void main() {
    result = Shade();
#ifdef FILLED
    result *= FillCoverage();
#endif
#ifdef CLIPPED
    float outside = ToBox(vTarget - clipCentreAndHalfSize.xy, clipCentreAndHalfSize.zw, clipRadius);
    result *= clamp(0.5 - outside / length(vec2(dFdx(vTarget.x), dFdy(vTarget.x))), 0.0, 1.0);
#endif
}
)";

} // namespace QuadShaders
