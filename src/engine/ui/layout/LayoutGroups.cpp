/*
 * Measures and places children in rows, columns, grids and wrapped lines. `LayoutGroup` does the
 * shared work: it collects the children, takes the padding off the room, asks the subclass for
 * sizes or slots, and adds the padding back. Widths are settled before heights throughout, because
 * a child's height can depend on its width. Measuring and placing go through the same helpers, so
 * that the height a group asks for agrees with the slots it later hands out.
 */
#include "engine/ui/layout/LayoutGroups.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"

#include <algorithm>

DESCRIBE(LayoutGroup).Field("padding", &LayoutGroup::padding);

DESCRIBE(RowLayout)
    .Field("spacing", &RowLayout::spacing)
    .Field("justify", &RowLayout::justify)
    .Field("align", &RowLayout::align);

DESCRIBE(ColumnLayout)
    .Field("spacing", &ColumnLayout::spacing)
    .Field("justify", &ColumnLayout::justify)
    .Field("align", &ColumnLayout::align);

DESCRIBE(GridLayout)
    .Field("cellSize", &GridLayout::cellSize)
    .Field("spacing", &GridLayout::spacing)
    .Field("columns", &GridLayout::columns)
    .Field("rows", &GridLayout::rows)
    .Field("justify", &GridLayout::justify)
    .Field("align", &GridLayout::align);

DESCRIBE(FlowLayout)
    .Field("spacing", &FlowLayout::spacing)
    .Field("justify", &FlowLayout::justify)
    .Field("align", &FlowLayout::align);

using namespace LayoutMaths;

namespace {

using Items = std::span<RectTransform* const>;

// A disabled `LayoutElement` is passed over, so its child is laid out as usual.
bool IgnoresLayout(const SceneObject& object) {
    const auto* element = object.GetComponent<LayoutElement>();
    return element && element->IsEnabled() && element->ignoreLayout;
}

// Leaves out `flexible` and `fixed`, so flexible children do not make their group flexible within
// its own parent. Only a `LayoutElement` on the group does that.
SizeWish Padded(const SizeWish& wish, float padding) {
    return {wish.min + padding, wish.preferred + padding};
}

std::vector<SizeWish> Widths(Items items) {
    std::vector<SizeWish> wishes;
    for (const RectTransform* item : items)
        wishes.push_back(Layout::WishedWidth(*item));
    return wishes;
}

// Needs one extent for each item, in the same order.
std::vector<SizeWish> Heights(Items items, std::span<const Extent> widths) {
    std::vector<SizeWish> wishes;
    for (std::size_t i = 0; i < items.size(); ++i)
        wishes.push_back(Layout::WishedHeight(*items[i], widths[i].size));
    return wishes;
}

std::vector<Extent> PlaceEachAcross(std::span<const SizeWish> wishes, float room, Align align) {
    std::vector<Extent> extents;
    for (const SizeWish& wish : wishes)
        extents.push_back(PlaceAcross(wish, room, align));
    return extents;
}

std::vector<Rect> Combine(std::span<const Extent> across, std::span<const Extent> down) {
    std::vector<Rect> rects;
    for (std::size_t i = 0; i < across.size(); ++i)
        rects.push_back({across[i].start, down[i].start, across[i].size, down[i].size});
    return rects;
}

// `Align::Start` serves for any `justify`, since justifying moves the items or widens the gaps but
// leaves their widths, and so their heights, alone.
SizeWish RowHeight(Items items, float width, float spacing) {
    return Largest(Heights(items, Distribute(Widths(items), width, spacing, Align::Start)));
}

std::vector<Rect> RowSlots(Items items, Vector2 room, float spacing, Align justify, Align align) {
    const std::vector<Extent> across = Distribute(Widths(items), room.x, spacing, justify);
    return Combine(across, PlaceEachAcross(Heights(items, across), room.y, align));
}

// Seven items over three rows give (7 + 2) / 3 = 3 columns. The divisor must be above 0.
int DivideRoundingUp(int count, int divisor) {
    return (count + divisor - 1) / divisor;
}

} // namespace

SizeWish LayoutGroup::WishedWidth() const {
    return Padded(InnerWidth(CollectItems()), padding.Total().x);
}

// `width` includes the padding, which comes off before the children are measured and whose
// vertical part is added to the result.
SizeWish LayoutGroup::WishedHeight(float width) const {
    return Padded(InnerHeight(CollectItems(), width - padding.Total().x), padding.Total().y);
}

void LayoutGroup::Arrange() {
    const std::vector<RectTransform*> items = CollectItems();
    // Slots come back one for each item and in the same order, which the loop below relies on.
    const std::vector<Rect> slots = Slots(items, Transform().Size() - padding.Total());
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i]->SetSlot(Rect{slots[i].x + padding.left, slots[i].y + padding.top, slots[i].width, slots[i].height});

    // Hands an empty slot to children that ignore the layout, so that one from an earlier
    // arrangement does not linger after `ignoreLayout` is switched on.
    for (SceneObject* child : Owner().ChildrenView()) {
        if (IgnoresLayout(*child))
            RectTransform::Of(*child).SetSlot({});
    }
}

std::vector<RectTransform*> LayoutGroup::CollectItems() const {
    std::vector<RectTransform*> items;
    for (const SceneObject* child : Owner().ChildrenView()) {
        if (!child->IsActiveSelf() || child->IsDoomed() || IgnoresLayout(*child))
            continue;
        if (auto* item = child->GetComponent<RectTransform>())
            items.push_back(item);
    }
    return items;
}

SizeWish RowLayout::InnerWidth(Items items) const {
    return Sum(Widths(items), spacing);
}

SizeWish RowLayout::InnerHeight(Items items, float width) const {
    return RowHeight(items, width, spacing);
}

std::vector<Rect> RowLayout::Slots(Items items, Vector2 room) const {
    return RowSlots(items, room, spacing, justify, align);
}

SizeWish ColumnLayout::InnerWidth(Items items) const {
    return Largest(Widths(items));
}

// Each child is measured at the width that `Slots` would give it, so a stretched label is asked
// for its height at the full width.
SizeWish ColumnLayout::InnerHeight(Items items, float width) const {
    return Sum(Heights(items, PlaceEachAcross(Widths(items), width, align)), spacing);
}

std::vector<Rect> ColumnLayout::Slots(Items items, Vector2 room) const {
    const std::vector<Extent> across = PlaceEachAcross(Widths(items), room.x, align);
    return Combine(across, Distribute(Heights(items, across), room.y, spacing, justify));
}

// The minimum is the length at no width, where an automatic grid still has one column. With
// `columns` or `rows` set the width plays no part and both lengths agree: five cells of 100 in
// three columns, 10 apart, ask for 320. Columns without an item are not counted.
SizeWish GridLayout::InnerWidth(Items items) const {
    const int count = static_cast<int>(items.size());
    const auto lengthIn = [&](float width) {
        return RunLength(std::min(Shape(count, width).x, count), cellSize.x, spacing.x);
    };
    return {lengthIn(0), lengthIn(Maths::Infinity)};
}

SizeWish GridLayout::InnerHeight(Items items, float width) const {
    const float height = RunLength(Shape(static_cast<int>(items.size()), width).y, cellSize.y, spacing.y);
    return {height, height};
}

std::vector<Rect> GridLayout::Slots(Items items, Vector2 room) const {
    const int count = static_cast<int>(items.size());
    const Vector2Int shape = Shape(count, room.x);
    const bool stretches = justify == Align::Stretch;

    Vector2 cell = cellSize;
    // Shares the width among all the columns, even those left empty. For a room of 350 with three
    // columns and gaps of 10, a cell is 360 / 3 - 10 = 110.
    if (stretches)
        cell.x = (room.x + spacing.x) / static_cast<float>(shape.x) - spacing.x;
    const Vector2 block{RunLength(std::min(shape.x, count), cell.x, spacing.x), RunLength(shape.y, cell.y, spacing.y)};
    // The block is moved as a whole, so a short last row starts at its left edge. A block larger
    // than the room gives a negative lead when centred, and spills over both sides evenly.
    const Vector2 origin{stretches ? 0 : Lead(justify, room.x - block.x), Lead(align, room.y - block.y)};

    std::vector<Rect> slots;
    for (int i = 0; i < count; ++i) {
        // Item 4 in three columns has remainder 1 and quotient 1, so it goes in the second column
        // of the second row.
        const Vector2 corner = origin + Vector2(i % shape.x, i / shape.x) * (cell + spacing);
        slots.push_back({corner.x, corner.y, cell.x, cell.y});
    }
    return slots;
}

// `rows` wins over `columns` when both are set. The column count is kept at 1 or more when `rows`
// decides it, because `Slots` divides by it even when there are no items.
Vector2Int GridLayout::Shape(int count, float width) const {
    if (rows > 0)
        return {std::max(1, DivideRoundingUp(count, rows)), std::min(rows, count)};
    const int across = columns > 0 ? columns : CellsThatFit(width, cellSize.x, spacing.x);
    return {across, count > 0 ? (count - 1) / across + 1 : 0};
}

// At its narrowest each item has a line to itself, so the widest minimum decides. The preferred
// width holds them all on one line.
SizeWish FlowLayout::InnerWidth(Items items) const {
    const std::vector<SizeWish> widths = Widths(items);
    return {Largest(widths).min, Sum(widths, spacing.x).preferred};
}

// Once the width has fixed the line breaks, the height has no slack, so minimum and preferred are
// the same.
SizeWish FlowLayout::InnerHeight(Items items, float width) const {
    std::vector<SizeWish> heights;
    for (const Items line : Lines(items, width))
        heights.push_back(RowHeight(line, width, spacing.x));
    const float height = Sum(heights, spacing.y).preferred;
    return {height, height};
}

std::vector<Rect> FlowLayout::Slots(Items items, Vector2 room) const {
    std::vector<Rect> slots;
    // Measures the lines exactly as the loop below does, so the whole stack is placed by `align`
    // before the first row goes down.
    float top = Lead(align, room.y - InnerHeight(items, room.x).preferred);
    for (const Items line : Lines(items, room.x)) {
        const float height = RowHeight(line, room.x, spacing.x).preferred;
        for (const Rect& slot : RowSlots(line, {room.x, height}, spacing.x, justify, Align::Center))
            slots.push_back({slot.x, slot.y + top, slot.width, slot.height});
        top += height + spacing.y;
    }
    return slots;
}

// Each line is a view into the caller's items, not a copy, so it must not outlive them. The counts
// from `Wrap` add up to the number of items, and `items` shrinks to what is still unplaced.
std::vector<Items> FlowLayout::Lines(Items items, float width) const {
    std::vector<Items> lines;
    for (const std::size_t count : Wrap(Widths(items), width, spacing.x)) {
        lines.push_back(items.first(count));
        items = items.subspan(count);
    }
    return lines;
}
