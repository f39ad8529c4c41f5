#pragma once

#include "core/maths/Color.h"
#include "core/maths/Vectors.h"

#include <optional>
#include <string>

class Sprite;

/// The shapes that a sprite layer can paint when it has no emoji, letters or sprite.
enum class SpriteShape {
    /// A disc filling the layer; stretched by an uneven `size` into an oval.
    Circle,
    /// A rectangle of `size`, with corners rounded by `radius`.
    Box,
    /// A circle outline, `thickness` wide.
    Ring,
    /// A star of `points` tips, its notches at `inner`, its corners rounded by `radius`.
    Star,
    /// A regular shape of `points` sides, its corners rounded by `radius`.
    Polygon,
    /// A soft disc that fades to clear towards its edge, for glows and shadows.
    Blob,
    /// `points` wedges of light from the centre, fading out towards the edge.
    Rays,
    /// A heart.
    Heart,
    /// A drop of water.
    Drop,
    /// An arrow pointing right, drawn in strokes `thickness` wide.
    Arrow,
    /// A chevron pointing right, drawn in strokes `thickness` wide.
    Chevron,
    /// A tick mark, drawn in strokes `thickness` wide.
    Check,
    /// An X, drawn in strokes `thickness` wide.
    Cross,
    /// A plus sign, drawn in strokes `thickness` wide.
    Plus,
};

/// One coat of a sprite: an emoji, a few letters, another sprite or else a shape. Lengths are shares of the sprite's
/// height, measured from its centre with y up.
struct SpriteLayer {
    /// An emoji to paint, unless there is a `sprite`.
    std::string emoji;
    /// A few letters to paint, unless there is a `sprite` or an `emoji`.
    std::string text;
    /// Another sprite to paint; it comes before the rest.
    Sprite* sprite = nullptr;
    /// The shape to paint when there is none of those.
    SpriteShape shape = SpriteShape::Circle;

    /// Where its centre is.
    Vector2 offset{0, 0};
    /// Multiplies its size.
    float scale = 1;
    /// Width and height before `scale`. A box keeps round corners; everything else is stretched.
    Vector2 size{1, 1};
    /// Degrees, counter-clockwise.
    float rotation = 0;
    /// Mirrored left to right.
    bool flip = false;

    /// The colour of a shape or text; multiplies a picture.
    Color color = Color::White;
    /// When set, `color` fades to this towards the layer's bottom.
    std::optional<Color> bottomColor;
    /// Degrees round the colour wheel.
    float hue = 0;
    /// Multiplies the saturation of its colours; 0 is grey.
    float saturation = 1;
    /// From -1 (black) to 1 (white).
    float lightness = 0;
    /// Cuts the layer out of those below in place of painting it.
    bool erase = false;

    /// Corner radius of a box, star or polygon.
    float radius = 0;
    /// Stroke width of a ring, arrow, chevron, check, cross or plus.
    float thickness = 0.2f;
    /// Tips of a star, sides of a polygon, number of rays.
    int points = 5;
    /// How far a star's notches lie from its centre, as a share of its tips' distance.
    float inner = 0.5f;
    /// A line round a shape or text.
    float outline = 0;
    /// The colour of `outline`.
    Color outlineColor = Color::Black;
};
