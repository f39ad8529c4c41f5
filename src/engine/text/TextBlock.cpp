/*
 * Sets shaped cells in a box and draws them. The constructor first chooses the font size, then
 * breaks the lines again at that size, cuts them if asked to, and places each cell and caret stop
 * from the top line down. Cells and broken lines are measured in ems, so trying another size means
 * dividing the box by it, not shaping the text again. Placed positions are in the box's own units
 * with y up, and Draw only adds the corner to them.
 */
#include "engine/text/TextBlock.h"

#include "engine/render/QuadList.h"
#include "engine/render/Sprite.h"
#include "engine/render/sprites/Atlas.h"
#include "engine/text/EmojiFont.h"
#include "engine/text/TextStyle.h"

namespace {

constexpr float LineHeight = 1.2f;
/// From the top of a line. Capitals stand in its middle, so that a button's label looks centred.
constexpr float BaselineDepth = (LineHeight + Font::CapHeight) / 2;
// How far a slanted letter moves right for each unit of height.
constexpr float ItalicSlant = 0.2f;
using TextShaping::FitTolerance;
constexpr int FitSteps = 7;

// Without wrapping the width is infinite, and only line break cells end a line.
std::vector<TextLine> LinesAt(std::span<const TextCell> cells, const TextSettings& settings, Vector2 boxInEms) {
    return TextShaping::BreakLines(cells, settings.wrap ? boxInEms.x : INFINITY);
}

bool Fits(std::span<const TextCell> cells, const TextSettings& settings, Vector2 boxInEms) {
    const std::vector<TextLine> lines = LinesAt(cells, settings, boxInEms);
    // A split word counts as not fitting even though its pieces are narrow enough, so the text
    // shrinks before it breaks inside a word.
    return std::ranges::none_of(lines, &TextLine::splitsWord) &&
           TextBlock::WidthOf(lines) <= boxInEms.x + FitTolerance &&
           TextBlock::HeightOf(lines, settings) <= boxInEms.y + FitTolerance;
}

float FittedSize(std::span<const TextCell> cells, const TextSettings& settings, Vector2 box) {
    float fitting = settings.minFontSize;
    float tooLarge = settings.fontSize;
    if (fitting <= 0 || fitting >= tooLarge || Fits(cells, settings, box / tooLarge))
        return settings.fontSize;
    for (int step = 0; step < FitSteps; ++step) {
        const float size = (fitting + tooLarge) / 2;
        (Fits(cells, settings, box / size) ? fitting : tooLarge) = size;
    }
    return fitting;
}

/// An ellipsis in the format of the line's first cell.
TextCell EllipsisFor(std::span<const TextCell> cells, const TextLine& line) {
    // An empty last line starts one past the final cell, hence the clamp. There must be at least
    // one cell.
    const TextCell& model = cells[std::min(line.first, cells.size() - 1)];
    const Font::Glyph& glyph = model.font->GlyphFor(U'…');
    return {.scale = model.scale, .advance = glyph.advance * model.scale, .font = model.font, .glyph = &glyph};
}

// Keeps the cells that fit beside the ellipsis. With a width of 5, an ellipsis of 1 and letters of
// 1.5, the room is 4, so two letters stay and the line becomes 4 wide. If not even one cell fits,
// the ellipsis stands alone.
void EndWithEllipsis(TextLine& line, std::span<const TextCell> cells, float width) {
    const float room = width - EllipsisFor(cells, line).advance;
    std::size_t end = line.first;
    for (float pen = 0; end < line.end && pen + cells[end].advance <= room; ++end)
        pen += cells[end].advance + cells[end].kerning;
    // Measuring afresh leaves out blanks at the cut, so the ellipsis follows the last word
    // directly. It also replaces the whole line, so the ellipsis must be recorded afterwards.
    line = TextShaping::MeasureLine(cells, line.first, end);
    line.width += EllipsisFor(cells, line).advance;
    line.hasEllipsis = true;
}

void Truncate(std::vector<TextLine>& lines, std::span<const TextCell> cells, const TextSettings& settings,
              Vector2 boxInEms) {
    // The first line stays even in a box too low for it, because a block needs at least one line.
    // With plain lines of 1.2 ems and a box of 3, two lines (2.4) stay and a third (3.6) does not.
    std::size_t kept = 1;
    while (kept < lines.size() && TextBlock::HeightOf({lines.data(), kept + 1}, settings) <= boxInEms.y + FitTolerance)
        ++kept;
    const bool dropsLines = kept < lines.size();
    lines.resize(kept);
    for (TextLine& line : lines)
        if (line.width > boxInEms.x + FitTolerance || (dropsLines && &line == &lines.back()))
            EndWithEllipsis(line, cells, boxInEms.x);
}

/// The share of the spare room that goes before the text: both alignments run start, middle, end.
template <class Alignment>
float LeadingShare(Alignment alignment) {
    // Relies on the order of both enums: 0, 1 and 2 become 0, 0.5 and 1.
    return int(alignment) / 2.0f;
}

void DrawLetter(QuadList& list, const TextBlock::Cell& cell, Vector2 corner, float fontSize, GlyphInk ink) {
    const Font::Field& field = cell.font->FieldOf(*cell.glyph);
    if (!field.region)
        return;
    const float em = fontSize * cell.scale;
    const Rect& bounds = field.bounds;
    ink.slant = cell.italic ? ItalicSlant : 0;
    // The quad's lower left corner shifts by its own height above the baseline, so a slanted
    // letter keeps its place on the baseline. One that reaches 0.2 em below it starts 0.04 em
    // further left.
    const float left = corner.x + cell.x + (bounds.x + bounds.y * ink.slant) * em;
    list.AddGlyph({left, corner.y + cell.y + bounds.y * em, bounds.width * em, bounds.height * em}, *field.region, ink);
}

void DrawPicture(QuadList& list, const TextBlock::Cell& cell, Vector2 corner, float fontSize, float opacity) {
    const AtlasRegion* emoji = cell.sprite ? nullptr : &EmojiFont::Get().Region(cell.emoji);
    const float em = fontSize * cell.scale;
    const float height = TextShaping::PictureHeight * em;
    const float width = height * (emoji ? float(emoji->width) / emoji->height : cell.sprite->aspect);
    // Centres the picture in its advance and on the middle of the capitals. The advance already
    // includes the cell's scale, so it is multiplied by fontSize and not by em.
    const Rect rect{corner.x + cell.x + (cell.advance * fontSize - width) / 2,
                    corner.y + cell.y + (Font::CapHeight * em - height) / 2, width, height};
    const Color tint = cell.color.value_or(Color::White) * Color::White.WithAlpha(opacity);
    if (emoji)
        list.AddImage(rect, *emoji, tint);
    else
        list.AddSprite(rect, *cell.sprite, tint);
}

} // namespace

// Line spacing stretches every line but the last: two lines of scale 1 at a spacing of 1.5 take
// 1.8 + 1.2 = 3 ems.
float TextBlock::HeightOf(std::span<const TextLine> lines, const TextSettings& settings) {
    float height = 0;
    for (const TextLine& line : lines)
        height += line.scale * LineHeight * (&line == &lines.back() ? 1 : settings.lineSpacing);
    return height;
}

// Needs at least one line, which BreakLines always gives.
float TextBlock::WidthOf(std::span<const TextLine> lines) {
    return std::ranges::max(lines, {}, &TextLine::width).width;
}

TextBlock::TextBlock(std::span<const TextCell> shaped, std::size_t textLength, const TextSettings& settings,
                     Vector2 box)
    : boxSize(box), fontSize(FittedSize(shaped, settings, box)) {
    std::vector<TextLine> broken = LinesAt(shaped, settings, box / fontSize);
    if (settings.overflow == TextOverflow::Ellipsis && !shaped.empty())
        Truncate(broken, shaped, settings, box / fontSize);

    // With y up, a text 60 high in a box of 100 has its top at 100, 80 or 60 for top, middle and
    // bottom. If the text is too high the spare room is negative, and a centred text sticks out
    // equally at both ends.
    float top = box.y - (box.y - HeightOf(broken, settings) * fontSize) * LeadingShare(settings.verticalAlign);
    for (const TextLine& line : broken) {
        const float width = line.width * fontSize;
        const float height = line.scale * LineHeight * fontSize;
        const float baseline = top - line.scale * BaselineDepth * fontSize;
        const float left = (box.x - width) * LeadingShare(settings.align);
        Line& placed = lines.emplace_back(Line{{left, top - height, width, height}});

        float pen = left;
        for (const TextCell& cell : shaped.subspan(line.first, line.end - line.first)) {
            // Blanks get a caret stop too, though they are not kept for drawing.
            placed.caretStops.emplace_back(cell.offset, pen);
            if (cell.kind != TextCell::Kind::Space)
                cells.push_back({cell, pen, baseline});
            pen += (cell.advance + cell.kerning) * fontSize;
        }
        // The stop after the last cell takes the offset of whatever follows: a line break, a
        // dropped blank, a cut cell or the next line's start.
        placed.caretStops.emplace_back(line.end < shaped.size() ? shaped[line.end].offset : textLength, pen);
        if (line.hasEllipsis) {
            const TextCell ellipsis = EllipsisFor(shaped, line);
            // The line's width includes the ellipsis, so it ends flush with the line.
            cells.push_back({ellipsis, left + width - ellipsis.advance * fontSize, baseline});
        }
        top -= height * settings.lineSpacing;
    }
}

void TextBlock::Draw(QuadList& list, Vector2 corner, const TextStyle* style, Color color) const {
    const float opacity = color.a;
    const auto faded = [&](Color ink) { return ink.WithAlpha(ink.a * opacity); };
    // Each coat covers the whole text before the next, so that no letter's outline cuts into its neighbour.
    const auto underCoat = [&](Vector2 at, const GlyphInk& ink) {
        for (const Cell& cell : cells)
            if (cell.glyph)
                DrawLetter(list, cell, at, fontSize, ink);
    };

    const float dilation = style ? style->dilation : 0;
    // The shadow is widened by the outline as well, to match the outlined letter. Its offset is in
    // ems and grows with the text.
    if (style && style->shadowColor.a > 0)
        underCoat(corner + style->shadowOffset * fontSize,
                  {faded(style->shadowColor), dilation + style->outline, style->shadowSoftness});
    if (style && style->outline > 0)
        underCoat(corner, {faded(style->outlineColor), dilation + style->outline});

    // The plain colour already carries the opacity in its alpha, so only the style's and the tags'
    // colours are faded.
    const Color face = style && style->color ? faded(*style->color) : color;
    for (const Cell& cell : cells)
        if (cell.glyph)
            DrawLetter(list, cell, corner, fontSize, {cell.color ? faded(*cell.color) : face, dilation});
    // Pictures come last and get neither shadow nor outline.
    for (const Cell& cell : cells)
        if (!cell.glyph)
            DrawPicture(list, cell, corner, fontSize, opacity);
}
