/*
 * Turns a label's text into a flat list of cells, and breaks such a list into lines. Shape parses
 * the markup and gives each letter, blank, line break or picture a cell with its format, its
 * advance in ems and its byte offset in the original text. BreakLines then works on the cells
 * alone, so the same cells can be broken again for any width. Scale is already in every advance
 * and kerning, and must not be applied to them again.
 */
#include "engine/text/TextShaping.h"

#include "core/text/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/text/EmojiFont.h"
#include "engine/text/InlineSprites.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

namespace {

using Kind = TextCell::Kind;

// Added to a picture's advance in ems. Pictures are drawn centred in it, so half falls on each
// side.
constexpr float PictureGap = 0.18f;
constexpr float SpacesInTab = 4;
// The selector that, after a character, asks for its emoji form.
constexpr char32_t EmojiPresentation = U'\uFE0F';

// These get no cell, but their bytes still count in the offsets of the cells after them. In a
// Windows line ending, the carriage return disappears and the newline remains.
bool IsInvisible(char32_t character) {
    return (character < U' ' && character != U'\n' && character != U'\t') ||
           (character >= U'\u200B' && character <= U'\u200F') || (character >= U'\uFE00' && character <= U'\uFE0F');
}

/// Makes the cell of whatever the text starts with, and returns the number of characters it takes.
std::size_t ShapeStart(TextCell& cell, std::u32string_view text) {
    const char32_t character = text[0];
    if (character == U'\n') {
        cell.kind = Kind::LineBreak;
        return 1;
    }
    if (character == U' ' || character == U'\t') {
        cell.kind = Kind::Space;
        cell.advance = cell.font->GlyphFor(U' ').advance * (character == U'\t' ? SpacesInTab : 1);
        return 1;
    }

    const Font::Glyph& glyph = cell.font->GlyphFor(character);
    // Glyph 0 is the font's sign for a missing character. If no emoji matches either, that glyph
    // is used after all.
    const bool tryEmoji = glyph.index == 0 || (text.size() > 1 && text[1] == EmojiPresentation);
    if (const auto match = tryEmoji ? EmojiFont::Get().MatchStart(text) : EmojiFont::Match{}; match.glyph != 0) {
        cell.kind = Kind::Emoji;
        cell.emoji = match.glyph;
        cell.advance = TextShaping::PictureHeight + PictureGap;
        // A colour tag around an emoji must not tint it.
        cell.color.reset();
        return match.length;
    }
    cell.glyph = &glyph;
    cell.advance = glyph.advance;
    // A line may end after the hyphen of "well-known" but not after that of "10-20", since '2' is
    // not above '9'.
    cell.mayEndLine = character == U'-' && text.size() > 1 && text[1] > U'9';
    return 1;
}

void ShapeText(std::vector<TextCell>& cells, std::string_view text, const TextCell& format, float tracking) {
    const std::u32string characters = Strings::DecodeUtf8(text);
    std::size_t byte = 0;
    for (std::u32string_view rest = characters; !rest.empty();) {
        std::size_t taken = 1;
        if (!IsInvisible(rest[0])) {
            TextCell cell = format;
            cell.offset += byte;
            taken = ShapeStart(cell, rest);
            cell.advance = (cell.advance + (cell.glyph ? tracking : 0)) * cell.scale;
            // Kerning is stored on the left letter of a pair, once the right one is known. The
            // pair may span two runs if the font is the same, while a blank or picture between
            // them prevents it.
            if (cell.glyph && !cells.empty() && cells.back().glyph && cells.back().font == cell.font)
                cells.back().kerning = cell.font->Kerning(*cells.back().glyph, *cell.glyph) * cell.scale;
            cells.push_back(cell);
        }
        // Steps through the UTF-8 text by as many characters as the cell took, so that byte stays
        // level with rest.
        for (rest.remove_prefix(taken); taken > 0; --taken)
            Strings::NextCodePoint(text, byte);
    }
}

void ShapeSprite(std::vector<TextCell>& cells, const RichTextRun::InlineSprite& tag, TextCell cell) {
    cell.sprite = InlineSprites::Find(tag.atlas, tag.name);
    // An unknown sprite leaves no cell, so its tag takes up no room.
    if (!cell.sprite)
        return;
    cell.kind = Kind::Sprite;
    cell.color = tag.tint;
    cell.advance = (TextShaping::PictureHeight * cell.sprite->aspect + PictureGap) * cell.scale;
    cells.push_back(cell);
}

/// The line that starts at `first`, with the blanks at its end still on it.
TextLine NextLine(std::span<const TextCell> cells, std::size_t first, float width) {
    // Equal to first until a place to break is found.
    std::size_t lastBreak = first;
    std::size_t next = first;
    for (float pen = 0; next < cells.size() && cells[next].kind != Kind::LineBreak; ++next) {
        const TextCell& cell = cells[next];
        // Blanks may run past the width, and the first cell is taken however wide it is, so every
        // line moves forward. With letters and blanks 1 wide and a width of 5, "aa bbb" overflows
        // at the last b and breaks after the blank, at cell 3.
        if (cell.kind != Kind::Space && next > first && pen + cell.advance > width + TextShaping::FitTolerance)
            return {.first = first, .end = lastBreak > first ? lastBreak : next, .splitsWord = lastBreak == first};
        pen += cell.advance + cell.kerning;
        if (cell.kind == Kind::Space || cell.mayEndLine)
            lastBreak = next + 1;
    }
    return {.first = first, .end = next};
}

} // namespace

std::vector<TextCell> TextShaping::Shape(std::string_view text, const TextSettings& settings) {
    const FontWeight weight = settings.style ? settings.style->weight : FontWeight::Bold;
    // Letters are drawn thicker by the dilation, so each gets twice that much extra advance, once
    // for either side.
    const float tracking = settings.style ? 2 * settings.style->dilation : 0;
    const auto runs = settings.richText ? RichText::Parse(text) : std::vector{RichTextRun{.text = std::string(text)}};

    std::vector<TextCell> cells;
    // Every cell takes at least one byte of the text, so the list never has to grow.
    cells.reserve(text.size());
    for (const RichTextRun& run : runs) {
        // A size tag is relative to the full font size: 12 in a label of 24 gives a scale of 0.5,
        // and shrinks along with the label.
        const TextCell format{.offset = run.offset,
                              .scale = run.size ? *run.size / settings.fontSize : 1,
                              .font = &Font::Get(run.bold ? FontWeight::Bold : weight),
                              .color = run.color,
                              .italic = run.italic};
        if (run.sprite)
            ShapeSprite(cells, *run.sprite, format);
        else
            ShapeText(cells, run.text, format, tracking);
    }
    return cells;
}

std::vector<TextLine> TextShaping::BreakLines(std::span<const TextCell> cells, float width) {
    std::vector<TextLine> lines;
    // The <= gives an empty text one line, and a text that ends in a line break an empty last
    // line.
    for (std::size_t first = 0; first <= cells.size();) {
        const TextLine found = NextLine(cells, first, width);
        const bool wrapped = found.end < cells.size() && cells[found.end].kind != Kind::LineBreak;
        std::size_t end = found.end;
        // Only wrapping drops the blanks at the end. Before a line break or the end of the text
        // they stay, so the caret can stand among them.
        while (wrapped && end > first && cells[end - 1].kind == Kind::Space)
            --end;
        lines.push_back(MeasureLine(cells, first, end));
        lines.back().splitsWord = found.splitsWord;
        // After wrapping, the next line starts past the dropped blanks. Otherwise the line break
        // itself is skipped, or first passes the end and stops the loop.
        first = wrapped ? found.end : found.end + 1;
    }
    return lines;
}

TextLine TextShaping::MeasureLine(std::span<const TextCell> cells, std::size_t first, std::size_t end) {
    // An empty line takes the scale of the line break that ends it, or 1 at the end of the text.
    TextLine line{.first = first, .end = end, .scale = first < cells.size() ? cells[first].scale : 1};
    float pen = 0;
    for (const TextCell& cell : cells.subspan(first, end - first)) {
        // Only a cell with ink sets the width, so blanks at the end do not push a centred or
        // right-aligned line aside.
        if (cell.kind != Kind::Space)
            line.width = pen + cell.advance;
        pen += cell.advance + cell.kerning;
        line.scale = std::max(line.scale, cell.scale);
    }
    return line;
}
