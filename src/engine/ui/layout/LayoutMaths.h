#pragma once

#include <span>
#include <vector>

/// Where things go in more room than they need. `Start` is the left or the top.
enum class Align {
    /// Packed at the left or the top.
    Start,
    /// Packed in the middle.
    Center,
    /// Packed at the right or the bottom.
    End,
    /// Grown, or spaced out, to fill all the room.
    Stretch,
};

/// The room that something asks for along one axis.
struct SizeWish {
    float min = 0;
    float preferred = 0;
    /// Its share of any room left over.
    float flexible = 0;
    /// A designer chose the size, so a group does not stretch it.
    bool fixed = false;

    static SizeWish Exactly(float size) { return {size, size, 0, true}; }
};

/// A stretch of one axis, measured from the left or the top.
struct Extent {
    float start = 0;
    float size = 0;

    bool operator==(const Extent&) const = default;
};

/// The arithmetic of layout, one axis at a time.
namespace LayoutMaths {

/// What a run of items needs when set end to end.
SizeWish Sum(std::span<const SizeWish> wishes, float spacing);
/// What a run of items needs when set side by side.
SizeWish Largest(std::span<const SizeWish> wishes);

/// How much of `spare` room goes before the items.
float Lead(Align align, float spare);
/// Sets items end to end. Short of room they shrink together towards their minimums. Spare room goes to the flexible
/// ones, or failing those is placed by `justify`, for which `Stretch` widens the gaps.
std::vector<Extent> Distribute(std::span<const SizeWish> wishes, float room, float spacing, Align justify);
/// Sets one item across a run. An item of fixed size is centred in place of being stretched.
Extent PlaceAcross(const SizeWish& wish, float room, Align align);

/// Breaks items into lines no longer than `room`, and gives the number of items on each line.
std::vector<std::size_t> Wrap(std::span<const SizeWish> wishes, float room, float spacing);
/// How many cells fit in a line; at least one.
int CellsThatFit(float room, float cell, float spacing);
float RunLength(int cells, float cell, float spacing);

} // namespace LayoutMaths
