/*
 * Does the sums of layout along one axis, without any state of its own. Wishes are added up or
 * compared, then turned into extents, line counts or cell counts. Spacing goes between neighbours
 * only, so a run of n items has n - 1 gaps.
 */
#include "engine/ui/layout/LayoutMaths.h"

#include "core/maths/Maths.h"

#include <algorithm>
#include <utility>

namespace {

/// Keeps rounding error from pushing an item that fits exactly on to the next line.
constexpr float FitTolerance = 0.01f;

} // namespace

SizeWish LayoutMaths::Sum(std::span<const SizeWish> wishes, float spacing) {
    // Cells of no size leave just the gaps: three items 10 apart give 20, and none give 0.
    const float gaps = RunLength(static_cast<int>(wishes.size()), 0, spacing);
    SizeWish sum{gaps, gaps};
    for (const SizeWish& wish : wishes) {
        sum.min += wish.min;
        sum.preferred += wish.preferred;
        sum.flexible += wish.flexible;
    }
    return sum;
}

SizeWish LayoutMaths::Largest(std::span<const SizeWish> wishes) {
    SizeWish largest;
    for (const SizeWish& wish : wishes) {
        largest.min = std::max(largest.min, wish.min);
        largest.preferred = std::max(largest.preferred, wish.preferred);
    }
    return largest;
}

float LayoutMaths::Lead(Align align, float spare) {
    switch (align) {
    case Align::Start: return 0;
    case Align::End: return spare;
    default: return spare / 2;
    }
}

std::vector<Extent> LayoutMaths::Distribute(std::span<const SizeWish> wishes, float room, float spacing,
                                            Align justify) {
    const SizeWish total = Sum(wishes, spacing);
    // Two items of 50 to 100 without spacing in a room of 150 are halfway, so each gets 75. Where
    // minimum and preferred totals agree there is no range to divide by, and 1 stands in.
    const float comfort = total.preferred > total.min ? Maths::InverseLerp(total.min, total.preferred, room) : 1;
    float spare = std::max(room - total.preferred, 0.0f);
    // Emptying `spare` here keeps room given to flexible items from being used again for gaps or
    // for the lead.
    const float share = total.flexible > 0 ? std::exchange(spare, 0.0f) / total.flexible : 0;
    // A single item has no gap to widen, so its spare room stays and `Lead` centres it.
    if (justify == Align::Stretch && wishes.size() > 1)
        spacing += std::exchange(spare, 0.0f) / static_cast<float>(wishes.size() - 1);

    std::vector<Extent> extents;
    extents.reserve(wishes.size());
    float start = Lead(justify, spare);
    for (const SizeWish& wish : wishes) {
        const float size = Maths::Lerp(wish.min, wish.preferred, comfort) + wish.flexible * share;
        extents.push_back({start, size});
        start += size + spacing;
    }
    return extents;
}

Extent LayoutMaths::PlaceAcross(const SizeWish& wish, float room, Align align) {
    const bool fills = wish.flexible > 0 || (align == Align::Stretch && !wish.fixed);
    // The minimum wins over the room, so an item can overflow: a minimum of 100 centred in 80
    // starts at -10.
    const float size = std::max(wish.min, fills ? room : std::min(wish.preferred, room));
    return {Lead(align, room - size), size};
}

std::vector<std::size_t> LayoutMaths::Wrap(std::span<const SizeWish> wishes, float room, float spacing) {
    std::vector<std::size_t> lines;
    float used = 0;
    for (const SizeWish& wish : wishes) {
        // An item too long for any line still gets one to itself, so no line is empty.
        if (lines.empty() || used + wish.preferred > room + FitTolerance) {
            lines.push_back(0);
            used = 0;
        }
        ++lines.back();
        used += wish.preferred + spacing;
    }
    return lines;
}

int LayoutMaths::CellsThatFit(float room, float cell, float spacing) {
    // One extra gap in the room makes up for the last cell having none: 320 fits (320 + 10) / 110
    // = 3 cells of 100.
    return std::max(1, Maths::FloorToInt((room + spacing + FitTolerance) / (cell + spacing)));
}

float LayoutMaths::RunLength(int cells, float cell, float spacing) {
    return cells > 0 ? static_cast<float>(cells) * (cell + spacing) - spacing : 0;
}
