#pragma once

#include "core/maths/Vectors.h"

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

/// One picture and its place in an atlas.
struct AtlasRegion {
    unsigned page = 0;
    /// The top left corner on the page.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    /// Texture coordinates of the bottom left and top right corners.
    Vector4 uv{};
    /// Top row first.
    std::vector<std::uint8_t> pixels;

    /// Like `uv` for a part of the picture, which runs from (0, 0) at the bottom left to (1, 1).
    Vector4 Window(Vector2 from, Vector2 to) const {
        const float across = uv.z - uv.x;
        const float up = uv.w - uv.y;
        return {uv.x + from.x * across, uv.y + from.y * up, uv.x + to.x * across, uv.y + to.y * up};
    }
};

/// Packs pictures on to square pages. Regions are only ever added, so a renderer uploads just those it has not seen.
class Atlas {
public:
    static constexpr int PageSize = 2048;
    /// Full size down to an eighth.
    static constexpr int MipLevels = 4;
    /// Room round each region, and the grid that regions start on: one texel of the smallest level.
    static constexpr int Gutter = 1 << (MipLevels - 1);
    static constexpr int LargestSide = PageSize - 2 * Gutter;

    /// Premultiplied colour pictures, for the whole process.
    static Atlas& Sprites();
    /// One-channel distance fields, for the whole process.
    static Atlas& Glyphs();

    explicit Atlas(int channels) : _channels(channels) {}

    /// A picture that is already there is shared, so reloading content takes no more room.
    const AtlasRegion& Add(int width, int height, std::vector<std::uint8_t> pixels);

    int Channels() const { return _channels; }
    const std::deque<AtlasRegion>& Regions() const { return _regions; }
    /// The room that a side takes, with both gutters.
    static int CellSide(int side) { return (side + 3 * Gutter - 1) / Gutter * Gutter; }

private:
    /// A row of cells of one height.
    struct Shelf {
        unsigned page = 0;
        int top = 0;
        int height = 0;
        int used = 0;
    };

    Shelf& ShelfFor(int cellWidth, int cellHeight);

    int _channels;
    std::deque<AtlasRegion> _regions;
    std::unordered_multimap<std::size_t, const AtlasRegion*> _byHash;
    std::vector<Shelf> _shelves;
};
