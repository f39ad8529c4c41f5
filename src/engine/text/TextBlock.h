#pragma once

#include "engine/text/TextLayout.h"
#include "engine/text/TextShaping.h"

#include <vector>

/// Shaped text set in a box of one size. Positions are measured from the box's bottom left corner.
struct TextBlock {
    struct Cell : TextCell {
        /// The pen's position, on the baseline.
        float x = 0;
        float y = 0;
    };

    struct Line {
        Rect bounds;
        /// Every place the caret can stand, left to right: a byte offset and its x.
        std::vector<std::pair<std::size_t, float>> caretStops;
    };

    /// The height of the lines, in ems.
    static float HeightOf(std::span<const TextLine> lines, const TextSettings& settings);
    static float WidthOf(std::span<const TextLine> lines);

    TextBlock(std::span<const TextCell> shaped, std::size_t textLength, const TextSettings& settings, Vector2 box);

    void Draw(QuadList& list, Vector2 corner, const TextStyle* style, Color color) const;

    Vector2 boxSize;
    float fontSize;
    /// Only those that leave a mark.
    std::vector<Cell> cells;
    /// At least one.
    std::vector<Line> lines;
};
