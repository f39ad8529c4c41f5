#pragma once

#include <cstdint>
#include <vector>

/// A colour with premultiplied alpha.
struct Pixel {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    Pixel operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    Pixel operator+(const Pixel& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    Pixel Over(const Pixel& below) const { return *this + below * (1 - a); }
};

/// A picture being worked on, top row first.
class Bitmap {
public:
    Bitmap(int width, int height) : _width(width), _height(height), _pixels(std::size_t(width) * height) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    Pixel& At(int x, int y) { return _pixels[y * _width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[y * _width + x]; }
    /// Clear beyond the edges.
    Pixel AtOrClear(int x, int y) const;
    /// Interpolates; pixel centres lie at halves.
    Pixel Sample(float x, float y) const;

    Bitmap Halved() const;
    /// Four bytes to a pixel: red, green, blue, alpha.
    std::vector<std::uint8_t> ToBytes() const;

private:
    int _width;
    int _height;
    std::vector<Pixel> _pixels;
};
