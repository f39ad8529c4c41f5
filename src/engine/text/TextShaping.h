#pragma once

#include "core/maths/Color.h"
#include "engine/text/Font.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

class Sprite;
struct TextSettings;

/// One letter, blank, emoji or inline sprite. Lengths are in ems of the label's font size.
struct TextCell {
    enum class Kind { Letter, Space, LineBreak, Emoji, Sprite };

    Kind kind = Kind::Letter;
    /// Where it starts in the text, in bytes.
    std::size_t offset = 0;
    float scale = 1;
    float advance = 0;
    /// Added after the advance when the next cell is on the same line.
    float kerning = 0;
    bool mayEndLine = false;

    Font* font = nullptr;
    const Font::Glyph* glyph = nullptr;
    unsigned emoji = 0;
    const Sprite* sprite = nullptr;
    /// A letter's colour from markup, or a sprite's tint.
    std::optional<Color> color;
    bool italic = false;
};

/// The cells from `first` up to `end`. The blanks at which it was broken belong to no line.
struct TextLine {
    std::size_t first = 0;
    std::size_t end = 0;
    float width = 0;
    /// That of its largest cell.
    float scale = 1;
    bool splitsWord = false;
    bool hasEllipsis = false;
};

/// The two steps of setting text that do not depend on its size.
namespace TextShaping {

/// Emoji and inline sprites stand this many ems high.
inline constexpr float PictureHeight = 1.15f;
/// In ems. Text must fit a box made from its own measure, whatever rounding has done since.
inline constexpr float FitTolerance = 0.002f;

std::vector<TextCell> Shape(std::string_view text, const TextSettings& settings);
/// Gives at least one line. A word wider than `width` is split.
std::vector<TextLine> BreakLines(std::span<const TextCell> cells, float width);
TextLine MeasureLine(std::span<const TextCell> cells, std::size_t first, std::size_t end);

} // namespace TextShaping
