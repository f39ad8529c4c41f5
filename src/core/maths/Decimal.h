#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// An exact decimal number of up to 18 digits, for prices. It remembers its scale, so 1.50 prints as "1.50".
/// A result with more digits is rounded, halves to even; one that is too large throws `OverflowException`.
class Decimal {
public:
    constexpr Decimal() = default;
    constexpr Decimal(std::integral auto whole) : _units(whole) {}
    /// `units` / 10^`scale`: Decimal(199, 2) is 1.99.
    Decimal(int64_t units, int scale);

    /// Reads "-12.50".
    static std::optional<Decimal> Parse(std::string_view text);
    // These keep 7 and 15 significant digits, so 1.99f becomes exactly 1.99.
    static Decimal FromFloat(float value);
    static Decimal FromDouble(double value);

    constexpr int64_t Units() const { return _units; }
    constexpr int Scale() const { return _scale; }

    /// Halves go to the even neighbour.
    Decimal Round(int decimals = 0) const;
    /// Drops the fraction.
    int64_t ToInt64() const;
    double ToDouble() const;
    float ToFloat() const { return static_cast<float>(ToDouble()); }
    std::string ToString(std::string_view format = {}) const;

    Decimal operator-() const { return Decimal() - *this; }
    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a, Decimal b);
    friend Decimal operator*(Decimal a, Decimal b);
    /// Throws `ArgumentException` for a divisor of zero.
    friend Decimal operator/(Decimal a, Decimal b);
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }
    friend std::strong_ordering operator<=>(Decimal a, Decimal b);
    friend bool operator==(Decimal a, Decimal b) { return (a <=> b) == 0; }

private:
    int64_t _units = 0;
    int _scale = 0;
};
