#pragma once

#include "core/maths/Color.h"
#include "core/maths/Geometry.h"
#include "core/maths/Vectors.h"

#include <memory>
#include <string_view>

class QuadList;
class TextStyle;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };
/// What becomes of text that does not fit its box even at the smallest size.
enum class TextOverflow { Overflow, Ellipsis };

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
