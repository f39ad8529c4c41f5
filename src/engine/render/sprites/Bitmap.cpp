/*
 * Samples, shrinks and exports pictures held as premultiplied floats, treating everything outside
 * them as clear so that edges blend out softly.
 */
#include "engine/render/sprites/Bitmap.h"

#include <algorithm>
#include <cmath>

Pixel Bitmap::AtOrClear(int x, int y) const {
    return x < 0 || y < 0 || x >= _width || y >= _height ? Pixel{} : At(x, y);
}

Pixel Bitmap::Sample(float x, float y) const {
    // Written as a negation so that NaN also returns clear before the conversion to int.
    if (!(x > -1 && y > -1 && x < _width + 1 && y < _height + 1))
        return {};
    const int left = int(std::floor(x - 0.5f));
    const int top = int(std::floor(y - 0.5f));
    const float across = x - 0.5f - left;
    const float down = y - 0.5f - top;
    const auto row = [&](int at) { return AtOrClear(left, at) * (1 - across) + AtOrClear(left + 1, at) * across; };
    return row(top) * (1 - down) + row(top + 1) * down;
}

Bitmap Bitmap::Halved() const {
    Bitmap half((_width + 1) / 2, (_height + 1) / 2);
    // Each sample falls where four pixels meet and so averages them. With an odd side, the last
    // one blends with the clear outside.
    for (int y = 0; y < half._height; ++y)
        for (int x = 0; x < half._width; ++x)
            half.At(x, y) = Sample(2 * x + 1, 2 * y + 1);
    return half;
}

std::vector<std::uint8_t> Bitmap::ToBytes() const {
    std::vector<std::uint8_t> bytes(_pixels.size() * 4);
    std::uint8_t* next = bytes.data();
    // Negative values and NaN fail the test and become 0.
    for (const Pixel& pixel : _pixels)
        for (const float channel : {pixel.r, pixel.g, pixel.b, pixel.a})
            *next++ = channel > 0 ? static_cast<std::uint8_t>(std::lround(std::min(channel, 1.0f) * 255)) : 0;
    return bytes;
}
