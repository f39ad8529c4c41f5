/*
 * Turns the bottom-up pixel buffer into single colours or into a PNG file, finding a pixel by the
 * same row-by-row index in both.
 */
#include "engine/render/Screenshot.h"

#include <stb_image_write.h>

#include <stdexcept>

Color Screenshot::At(Vector2Int point) const {
    if (point.x < 0 || point.y < 0 || point.x >= size.x || point.y >= size.y)
        throw std::out_of_range("The point lies outside the screenshot");
    // In a picture 100 pixels wide, point (3, 2) is pixel 203 and starts at byte 812.
    const uint8_t* pixel = &pixels[static_cast<size_t>(point.y * size.x + point.x) * Channels];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Screenshot::SavePng(const std::filesystem::path& path) const {
    constexpr int ColorChannels = 3;
    std::vector<uint8_t> topDown;
    topDown.reserve(pixels.size());
    // PNG rows run from the top down, so the rows are taken in reverse.
    for (int y = size.y - 1; y >= 0; --y) {
        for (int x = 0; x < size.x; ++x) {
            const uint8_t* pixel = &pixels[static_cast<size_t>(y * size.x + x) * Channels];
            topDown.insert(topDown.end(), pixel, pixel + ColorChannels);
        }
    }
    // A stride of 0 tells stb that the rows are packed without gaps.
    if (!stbi_write_png(path.c_str(), size.x, size.y, ColorChannels, topDown.data(), 0))
        throw std::runtime_error("Cannot write " + path.string());
}
