#pragma once

#include "engine/ui/layout/Layout.h"

/// Sizes and places its children, passing over those that are switched off, doomed or set to ignore it.
class LayoutGroup : public Widget, public ILayoutContent {
public:
    SizeWish WishedWidth() const final;
    SizeWish WishedHeight(float width) const final;
    void Arrange() final;

    /// Room kept free inside its edges: `[left, top, right, bottom]`.
    Margins padding;

protected:
    using Items = std::span<RectTransform* const>;

    // These work inside the padding, from its top left corner with y down.
    virtual SizeWish InnerWidth(Items items) const = 0;
    virtual SizeWish InnerHeight(Items items, float width) const = 0;
    virtual std::vector<Rect> Slots(Items items, Vector2 room) const = 0;

private:
    std::vector<RectTransform*> CollectItems() const;
};

/// Children from left to right.
class RowLayout : public LayoutGroup {
public:
    /// The gap between children.
    float spacing = 0;
    /// Along the row.
    Align justify = Align::Center;
    /// Across it.
    Align align = Align::Center;

private:
    SizeWish InnerWidth(Items items) const override;
    SizeWish InnerHeight(Items items, float width) const override;
    std::vector<Rect> Slots(Items items, Vector2 room) const override;
};

/// Children from top to bottom.
class ColumnLayout : public LayoutGroup {
public:
    /// The gap between children.
    float spacing = 0;
    /// Down the column.
    Align justify = Align::Start;
    /// Across it.
    Align align = Align::Stretch;

private:
    SizeWish InnerWidth(Items items) const override;
    SizeWish InnerHeight(Items items, float width) const override;
    std::vector<Rect> Slots(Items items, Vector2 room) const override;
};

/// Children in equal cells, row by row.
class GridLayout : public LayoutGroup {
public:
    /// The size of each cell.
    Vector2 cellSize{100, 100};
    /// The gaps between columns and between rows.
    Vector2 spacing{};
    /// 0 is as many as fit.
    int columns = 0;
    /// Above 0, the grid has this many rows and grows sideways.
    int rows = 0;
    /// Where the block of cells goes from left to right. `Stretch` widens the cells to fill the width.
    Align justify = Align::Center;
    /// Where it goes from top to bottom.
    Align align = Align::Start;

private:
    SizeWish InnerWidth(Items items) const override;
    SizeWish InnerHeight(Items items, float width) const override;
    std::vector<Rect> Slots(Items items, Vector2 room) const override;

    /// Columns and rows.
    Vector2Int Shape(int count, float width) const;
};

/// Children at their own sizes, in rows that wrap like words.
class FlowLayout : public LayoutGroup {
public:
    /// The gaps between children and between rows.
    Vector2 spacing{};
    /// Where each row goes from left to right.
    Align justify = Align::Center;
    /// Where the rows go from top to bottom.
    Align align = Align::Start;

private:
    SizeWish InnerWidth(Items items) const override;
    SizeWish InnerHeight(Items items, float width) const override;
    std::vector<Rect> Slots(Items items, Vector2 room) const override;

    std::vector<Items> Lines(Items items, float width) const;
};
