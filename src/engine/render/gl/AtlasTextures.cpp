/*
 * Copies an atlas's regions from memory into textures, in the order in which the atlas lists them.
 * A counter remembers how many are done, so new regions must be appended at the end. Each new
 * region becomes a cell with a gutter, which is halved once per further mip level and written to
 * the matching place. A GL context must be current during `Update`.
 */
#include "engine/render/gl/AtlasTextures.h"

#include "engine/render/sprites/Atlas.h"

#include <cstring>

#include <GLES3/gl3.h>

namespace {

struct Cell {
    int width;
    int height;
    int channels;
    // Must stay below the other three members, because its size is worked out from them.
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(std::size_t(width) * height * channels);
};

/// The region with its edge pixels repeated across the gutter, so that filtering never reaches a neighbour.
Cell WithGutter(const AtlasRegion& region, int channels) {
    Cell cell{Atlas::CellSide(region.width), Atlas::CellSide(region.height), channels};
    std::uint8_t* next = cell.bytes.data();
    for (int y = 0; y < cell.height; ++y) {
        const int sourceY = std::clamp(y - Atlas::Gutter, 0, region.height - 1);
        const std::uint8_t* row = &region.pixels[static_cast<std::size_t>(sourceY) * region.width * channels];
        for (int x = 0; x < cell.width; ++x, next += channels) {
            // Clamping repeats the edges: with a gutter of 4 and a region 10 wide, cell columns 0
            // to 4 read column 0 and those from 13 on read column 9.
            const int sourceX = std::clamp(x - Atlas::Gutter, 0, region.width - 1);
            std::memcpy(next, row + static_cast<std::ptrdiff_t>(sourceX) * channels, channels);
        }
    }
    return cell;
}

// Averages blocks of two by two pixels, adding 2 to round to the nearest: 10, 11, 11 and 11 sum to
// 43 and give 11, not 10. An odd last row or column is dropped, so sides should stay even down to
// the last level.
Cell Halved(const Cell& cell) {
    Cell half{cell.width / 2, cell.height / 2, cell.channels};
    const int right = cell.channels;
    const int down = cell.width * cell.channels;
    std::uint8_t* next = half.bytes.data();
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* source = &cell.bytes[std::size_t{2} * y * down];
        for (int x = 0; x < half.width; ++x, source += right)
            for (int channel = 0; channel < cell.channels; ++channel, ++source)
                *next++ = (source[0] + source[right] + source[down] + source[down + right] + 2) / 4;
    }
    return half;
}

} // namespace

void AtlasTextures::Update() {
    for (; _uploaded < _atlas.Regions().size(); ++_uploaded)
        Upload(_atlas.Regions()[_uploaded]);
}

void AtlasTextures::AddPage() {
    glBindTexture(GL_TEXTURE_2D, _pages.emplace_back(GlObject::Kind::Texture).Name());
    glTexStorage2D(GL_TEXTURE_2D, Atlas::MipLevels, _atlas.Channels() == 1 ? GL_R8 : GL_RGBA8, Atlas::PageSize,
                   Atlas::PageSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void AtlasTextures::Upload(const AtlasRegion& region) {
    while (region.page >= _pages.size())
        AddPage();
    glBindTexture(GL_TEXTURE_2D, Texture(region.page));
    // Rows of a one-channel cell may have any length, while GL by default expects them padded to
    // four bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    Cell cell = WithGutter(region, _atlas.Channels());
    for (int level = 0; level < Atlas::MipLevels; ++level) {
        if (level > 0)
            cell = Halved(cell);
        // The region's position is that of its picture, so the gutter comes off first: with a
        // gutter of 4, an x of 68 gives 64, then 32, then 16.
        glTexSubImage2D(GL_TEXTURE_2D, level, (region.x - Atlas::Gutter) >> level, (region.y - Atlas::Gutter) >> level,
                        cell.width, cell.height, cell.channels == 1 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                        cell.bytes.data());
    }
}
