/*
 * Keeps one label's text and works out its layout in stages: the text is shaped into cells, and
 * the cells are set as a block for a box. Each stage is stored when a query first needs it, and
 * Set throws both away when the text or settings change. The preferred sizes come from the cells
 * alone, at full size. The other queries go through a block whose positions start at the box's
 * corner, so they add the box's position themselves.
 */
#include "engine/text/TextLayout.h"

#include "core/reflection/Describe.h"
#include "engine/text/TextBlock.h"

DESCRIBE_ENUM(TextAlign, Left, Center, Right);
DESCRIBE_ENUM(TextVerticalAlign, Top, Middle, Bottom);
DESCRIBE_ENUM(TextOverflow, Overflow, Ellipsis);

/// The text and each stage of setting it, worked out when first asked for.
struct TextLayout::State {
    std::span<const TextCell> Cells() {
        if (!cells)
            cells = TextShaping::Shape(text, settings);
        return *cells;
    }

    // Only the last size is kept, and only the size is compared, so moving a box costs nothing
    // while another size sets the text again. The reference holds until the next call with a
    // different size or the next change through Set.
    const TextBlock& BlockIn(const Rect& box) {
        const Vector2 size = box.Size();
        if (!block || block->boxSize != size)
            block.emplace(Cells(), text.size(), settings, size);
        return *block;
    }

    std::string text;
    TextSettings settings;
    // An empty text gives an empty vector, which still counts as worked out.
    std::optional<std::vector<TextCell>> cells;
    std::optional<TextBlock> block;
};

TextLayout::TextLayout() : _state(std::make_unique<State>()) {}

TextLayout::TextLayout(std::string_view text, const TextSettings& settings) : TextLayout() {
    Set(text, settings);
}

// These are defined here because destroying the unique_ptr needs the whole State, which the header
// only declares.
TextLayout::TextLayout(TextLayout&&) noexcept = default;
TextLayout& TextLayout::operator=(TextLayout&&) noexcept = default;
TextLayout::~TextLayout() = default;

void TextLayout::Set(std::string_view text, const TextSettings& settings) {
    constexpr float SmallestFontSize = 0.001f;
    TextSettings usable = settings;
    // Sizes are divided by this one, so it must stay above 0. With the arguments in this order, a
    // size that is not a number becomes the smallest size too.
    usable.fontSize = std::max(SmallestFontSize, settings.fontSize);
    // Compares the corrected settings, since those are what was stored. Assigning a whole new
    // state also empties the cells and the block.
    if (text != _state->text || usable != _state->settings)
        *_state = {std::string(text), usable};
}

float TextLayout::PreferredWidth() const {
    return TextBlock::WidthOf(TextShaping::BreakLines(_state->Cells(), INFINITY)) * _state->settings.fontSize;
}

float TextLayout::PreferredHeight(float width) const {
    const TextSettings& settings = _state->settings;
    const auto lines = TextShaping::BreakLines(_state->Cells(), settings.wrap ? width / settings.fontSize : INFINITY);
    return TextBlock::HeightOf(lines, settings) * settings.fontSize;
}

float TextLayout::FittedFontSize(const Rect& box) const {
    return _state->BlockIn(box).fontSize;
}

int TextLayout::LineCount(const Rect& box) const {
    return int(_state->BlockIn(box).lines.size());
}

Rect TextLayout::Bounds(const Rect& box) const {
    const auto& lines = _state->BlockIn(box).lines;
    // All lines share one alignment, so the widest one spans the others from left to right.
    const Rect widest = std::ranges::max_element(lines, {}, [](const auto& line) { return line.bounds.width; })->bounds;
    const float top = lines.front().bounds.YMax();
    const float bottom = lines.back().bounds.y;
    return {box.x + widest.x, box.y + bottom, widest.width, top - bottom};
}

// Takes the last stop at or before the offset, or the very first stop if there is none. Where a
// word is split over two lines, both have a stop with the same offset, and the later one puts the
// caret at the start of the lower line.
Rect TextLayout::Caret(const Rect& box, std::size_t byteOffset) const {
    std::optional<Rect> caret;
    for (const TextBlock::Line& line : _state->BlockIn(box).lines)
        for (const auto& [offset, x] : line.caretStops)
            if (!caret || offset <= byteOffset)
                caret = Rect{box.x + x, box.y + line.bounds.y, 0, line.bounds.height};
    return *caret;
}

std::size_t TextLayout::OffsetAt(const Rect& box, Vector2 point) const {
    const auto& lines = _state->BlockIn(box).lines;
    // Takes the first line whose bottom is not above the point. The last line is left out of the
    // search, so it is the answer for points below the text.
    const auto line = std::find_if(lines.begin(), lines.end() - 1,
                                   [&](const TextBlock::Line& above) { return point.y >= box.y + above.bounds.y; });
    const auto distance = [&](const auto& stop) { return std::abs(box.x + stop.second - point.x); };
    return std::ranges::min(line->caretStops, {}, distance).first;
}

void TextLayout::Draw(QuadList& list, const Rect& box, Color color) const {
    _state->BlockIn(box).Draw(list, box.Min(), _state->settings.style, color);
}
