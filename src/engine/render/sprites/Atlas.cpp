/*
 * Places pictures in rows, called shelves, that fill pages from the top. Add first looks for an
 * identical picture and otherwise takes the next cell of a shelf. Regions live in a deque because
 * the hash table and callers keep pointers or references to them, which adding at the end leaves
 * valid.
 */
#include "engine/render/sprites/Atlas.h"

#include <stdexcept>
#include <string_view>

Atlas& Atlas::Sprites() {
    static Atlas atlas(4);
    return atlas;
}

Atlas& Atlas::Glyphs() {
    static Atlas atlas(1);
    return atlas;
}

const AtlasRegion& Atlas::Add(int width, int height, std::vector<std::uint8_t> pixels) {
    if (width < 1 || height < 1 || width > LargestSide || height > LargestSide)
        throw std::invalid_argument("A picture must be at least one pixel and fit an atlas page");

    const std::size_t hash =
        std::hash<std::string_view>()({reinterpret_cast<const char*>(pixels.data()), pixels.size()});
    // The hash only finds candidates; the width and bytes decide.
    for (auto [match, end] = _byHash.equal_range(hash); match != end; ++match)
        if (match->second->width == width && match->second->pixels == pixels)
            return *match->second;

    // A side of 10 takes 10 + 16, rounded up to 32, which keeps every region on the gutter's grid.
    Shelf& shelf = ShelfFor(CellSide(width), CellSide(height));
    const int x = shelf.used + Gutter;
    const int y = shelf.top + Gutter;
    shelf.used += CellSide(width);

    const Vector4 uv = Vector4(x, y + height, x + width, y) / float(PageSize);
    _regions.push_back({shelf.page, x, y, width, height, uv, std::move(pixels)});
    _byHash.emplace(hash, &_regions.back());
    return _regions.back();
}

Atlas::Shelf& Atlas::ShelfFor(int cellWidth, int cellHeight) {
    for (Shelf& shelf : _shelves)
        if (shelf.height == cellHeight && shelf.used + cellWidth <= PageSize)
            return shelf;

    // Only the last shelf's page is considered for a new shelf.
    const Shelf last = _shelves.empty() ? Shelf{} : _shelves.back();
    const int top = last.top + last.height;
    if (top + cellHeight > PageSize)
        return _shelves.emplace_back(Shelf{last.page + 1, 0, cellHeight});
    return _shelves.emplace_back(Shelf{last.page, top, cellHeight});
}
