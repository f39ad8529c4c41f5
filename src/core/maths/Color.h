#pragma once

#include <optional>
#include <string>
#include <string_view>

/// An sRGB colour with straight alpha, each channel from 0 to 1.
struct Color {
    /// Red, from 0 to 1.
    float r = 1;
    /// Green, from 0 to 1.
    float g = 1;
    /// Blue, from 0 to 1.
    float b = 1;
    /// Opacity, from 0 (clear) to 1 (solid).
    float a = 1;

    static const Color White, Black, Clear, Gray, Red, Green, Blue, Yellow;

    /// Reads "#rgb", "#rrggbb", "#rrggbbaa" or a plain colour name such as "red".
    static std::optional<Color> Parse(std::string_view text);
    /// "#RRGGBBAA".
    std::string ToString() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0};
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::Red{1, 0, 0};
inline constexpr Color Color::Green{0, 1, 0};
inline constexpr Color Color::Blue{0, 0, 1};
inline constexpr Color Color::Yellow{1, 0.92f, 0.016f};
