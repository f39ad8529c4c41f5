#pragma once

#include "core/maths/Color.h"
#include "core/maths/Geometry.h"
#include "core/maths/Vectors.h"

#include <memory>
#include <string_view>

class QuadList;
class TextStyle;

/// Where the lines of a text sit across its box.
enum class TextAlign {
    /// Lines start at the box's left edge.
    Left,
    /// Lines are centred across the box.
    Center,
    /// Lines end at the box's right edge.
    Right,
};
/// Where a text sits from top to bottom in its box.
enum class TextVerticalAlign {
    /// The text starts at the top of its box.
    Top,
    /// The text is centred in its box from top to bottom.
    Middle,
    /// The text ends at the bottom of its box.
    Bottom,
};
/// What becomes of text that does not fit its box even at the smallest size.
enum class TextOverflow {
    /// Runs past the box's edges.
    Overflow,
    /// Is cut off with "…" where it leaves the box.
    Ellipsis,
};

struct TextSettings {
    /// Null is plain bold.
    const TextStyle* style = nullptr;
    float fontSize = 24;
    /// Above 0, the text shrinks as far as this size to fit its box.
    float minFontSize = 0;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    TextOverflow overflow = TextOverflow::Overflow;
    bool wrap = true;
    bool richText = true;
    /// A multiple of the usual distance between lines.
    float lineSpacing = 1;

    bool operator==(const TextSettings&) const = default;
};

/// One label's text, set in lines. Keep it between frames: it redoes only the work that a change calls for.
/// Needs no graphics context. Boxes have y up.
class TextLayout {
public:
    TextLayout();
    TextLayout(std::string_view text, const TextSettings& settings);
    TextLayout(TextLayout&&) noexcept;
    TextLayout& operator=(TextLayout&&) noexcept;
    ~TextLayout();

    /// Cheap when nothing differs, so it may be called every frame.
    void Set(std::string_view text, const TextSettings& settings);

    /// The width at full size with no wrapping.
    float PreferredWidth() const;
    /// The height at full size when wrapped to that width.
    float PreferredHeight(float width) const;

    /// The font size after shrinking to fit the box.
    float FittedFontSize(const Rect& box) const;
    int LineCount(const Rect& box) const;
    /// What the lines cover when set in the box.
    Rect Bounds(const Rect& box) const;
    /// The caret before the character at that byte of the text: no width, and as high as its line.
    Rect Caret(const Rect& box, std::size_t byteOffset) const;
    /// The byte offset of the caret position nearest to a point.
    std::size_t OffsetAt(const Rect& box, Vector2 point) const;

    /// Adds the text under the list's current transform.
    void Draw(QuadList& list, const Rect& box, Color color) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};
