#pragma once

#include "core/maths/Color.h"
#include "core/maths/Geometry.h"
#include "core/maths/Vectors.h"
#include "engine/render/PanelStyle.h"

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class Sprite;
struct AtlasRegion;

/// The part of an image or panel that shows, as on a progress bar or a cooldown dial.
struct QuadFill {
    /// The side a bar grows from, or the way a dial turns from twelve o'clock.
    enum class Kind {
        /// Shows the whole picture, whatever the amount.
        None,
        /// A bar that grows from the left edge.
        FromLeft,
        /// A bar that grows from the right edge.
        FromRight,
        /// A bar that grows from the bottom edge.
        FromBottom,
        /// A bar that grows from the top edge.
        FromTop,
        /// A dial that turns clockwise from twelve o'clock.
        Clockwise,
        /// A dial that turns counter-clockwise from twelve o'clock.
        CounterClockwise,
    };

    /// How the part that shows grows: `None` shows it all.
    Kind kind = Kind::None;
    /// Clamped to 0..1; an amount that is not finite shows nothing.
    float amount = 1;
};

struct SpriteOptions {
    QuadFill fill;
    /// Centres the picture in the rectangle in place of stretching it. Panel sprites always stretch.
    bool preserveAspect = true;
    /// 0 keeps the colours, 1 is fully grey.
    float greyscale = 0;
    /// 1 draws the shape alone, flat in the tint colour.
    float silhouette = 0;
    /// 1 adds light to what lies behind in place of covering it.
    float additive = 0;
};

/// How a glyph's distance field is inked. Lengths are in ems.
struct GlyphInk {
    Color color = Color::White;
    /// Grows the shape on every side.
    float dilation = 0;
    float softness = 0;
    /// Horizontal lean per unit of height above the quad's bottom edge.
    float slant = 0;
};

/// A clip rectangle in the list's target space, that is, after the transform.
struct QuadClip {
    Rect rect;
    float radius = 0;

    bool operator==(const QuadClip&) const = default;
};

enum class QuadKind : std::uint8_t { Image, Glyph, Solid, Panel, Shadow, Texture };

/// One instance as the shaders read it.
struct Quad {
    /// The point (x, y) of the rectangle lands at origin + x * axisX + y * axisY, with (0, 0) at its centre.
    Vector3 origin, axisX, axisY;
    Vector2 halfSize;
    /// Textured kinds: the coordinates of the bottom left and top right corners. Others: the corner radii.
    Vector4 shape;
    Color color, bottomColor, borderColor;
    /// Image and texture: greyscale, silhouette, additive. Glyph: dilation, softness, depth of the field.
    /// Panel: border, lip, lip shade, gloss. Shadow: blur.
    Vector4 parameters;
    /// A `QuadFill`'s kind and amount.
    Vector2 fill;
};

/// A run of quads that one draw call covers.
struct QuadBatch {
    QuadKind kind = QuadKind::Image;
    /// An atlas page, or the GL name of a texture.
    unsigned texture = 0;
    bool filled = false;
    /// Images that are greyed, silhouetted or added to what lies behind; the rest take a cheaper program.
    bool styled = false;
    std::optional<QuadClip> clip;
    std::size_t first = 0;
    std::size_t count = 0;

    bool DrawsLike(const QuadBatch& other) const {
        return kind == other.kind && texture == other.texture && filled == other.filled && styled == other.styled &&
               clip == other.clip;
    }
};

/// Flat things to draw, back to front, with no tie to a graphics context. Rectangles have y up and lie in the z = 0
/// plane of the current transform, which may lead to screen pixels or into the world.
class QuadList {
public:
    /// Empties the list and resets the transform, clip and opacity.
    void Clear();

    /// Any affine matrix. Applies to what is added afterwards, as do the clip and the opacity.
    void SetTransform(const Matrix4& transform) { _transform = transform; }
    const Matrix4& Transform() const { return _transform; }
    void SetOpacity(float opacity) { _opacity = opacity; }
    /// Narrows the clip to a rectangle given in target space, until the matching `PopClip`.
    void PushClip(const Rect& rect, float radius = 0);
    void PopClip();
    /// Lifts every clip, for content that escapes them, and gives them back to `RestoreClips`.
    std::vector<QuadClip> TakeClips() { return std::exchange(_clips, {}); }
    void RestoreClips(std::vector<QuadClip> clips) { _clips = std::move(clips); }

    void AddRect(const Rect& rect, Color color, QuadFill fill = {});
    void AddPanel(const Rect& rect, const PanelStyle& style, Color tint = Color::White, QuadFill fill = {});
    void AddSprite(const Rect& rect, const Sprite& sprite, Color tint = Color::White,
                   const SpriteOptions& options = {});
    /// Shows the window `uv` of a plane tiled with the sprite, one tile to a unit.
    void AddTiledSprite(const Rect& rect, const Sprite& sprite, const Rect& uv, Color tint = Color::White);
    /// Shows a GL texture with premultiplied alpha and its first row at the bottom, such as a render texture.
    void AddTexture(const Rect& rect, unsigned texture, const Rect& uv = {0, 0, 1, 1}, Color tint = Color::White);
    /// Stretches a region of the sprite atlas over the rectangle.
    void AddImage(const Rect& rect, const AtlasRegion& region, Color tint, const SpriteOptions& options = {});
    /// Stretches a region of the glyph atlas over the rectangle.
    void AddGlyph(const Rect& rect, const AtlasRegion& region, const GlyphInk& ink);

    /// Reorders the quads into as few batches as it can while every two that overlap keep their order, so that a screen
    /// of buttons, icons and labels draws in a handful of calls. Only for a list whose target space is screen pixels,
    /// where what does not overlap on the screen cannot cover one another.
    void Regroup();

    bool Empty() const { return _quads.empty(); }
    std::span<const Quad> Quads() const { return _quads; }
    std::span<const QuadBatch> Batches() const { return _batches; }

private:
    /// The new quad, placed and tinted, or null when none of it would show.
    Quad* Add(QuadKind kind, unsigned texture, const Rect& rect, Color color, QuadFill fill = {}, bool styled = false);
    void AddShadow(const Rect& rect, const PanelStyle& style, float opacity);

    std::vector<Quad> _quads;
    std::vector<QuadBatch> _batches;
    std::vector<QuadClip> _clips;
    Matrix4 _transform{1};
    float _opacity = 1;
};
