/*
 * Does decimal arithmetic on integer units and a scale. Operators bring their operands to a common
 * scale or multiply them in 128 bits, and Narrow then fits the result back into 64 bits and 18
 * decimals. Rounding goes through DivideToEven, so halves are treated alike in arithmetic, Round
 * and conversion from floating point.
 */
#include "core/maths/Decimal.h"

#include "core/Exception.h"
#include "core/text/Format.h"
#include "core/text/Strings.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace {

__extension__ using Wide = __int128;

constexpr int MostDecimals = 18;
constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;

constexpr Wide PowerOfTen(int exponent) {
    Wide power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

Wide Abs(Wide value) {
    return value < 0 ? -value : value;
}

// Division truncates towards zero, and the doubled remainder tells whether to step away from it.
// 25 / 10 is a tie on an even 2 and stays 2; 35 / 10 becomes 4 and -35 / 10 becomes -4.
Wide DivideToEven(Wide dividend, Wide divisor) {
    const Wide quotient = dividend / divisor;
    const Wide twiceRest = 2 * Abs(dividend % divisor);
    if (twiceRest < Abs(divisor) || (twiceRest == Abs(divisor) && quotient % 2 == 0))
        return quotient;
    return (dividend < 0) == (divisor < 0) ? quotient + 1 : quotient - 1;
}

/// Gives up decimals until the units fit.
Decimal Narrow(Wide units, int scale) {
    for (int dropped = std::max(0, scale - MostDecimals); dropped <= scale; ++dropped) {
        // Rounds from the original units on each try, so no digit is rounded twice.
        // 12345678901234567890 at scale 2 is too large, and fits after one drop as
        // 1234567890123456789 at scale 1.
        const Wide rounded = DivideToEven(units, PowerOfTen(dropped));
        if (Abs(rounded) <= INT64_MAX)
            return Decimal(static_cast<int64_t>(rounded), scale - dropped);
    }
    throw OverflowException("The value is too large for a decimal.");
}

// `scale` must not be below the value's own, because PowerOfTen returns 1 for a negative exponent.
Wide UnitsAt(Decimal value, int scale) {
    return value.Units() * PowerOfTen(scale - value.Scale());
}

Decimal WithoutTrailingZeros(Decimal value) {
    while (value.Scale() > 0 && value.Units() % 10 == 0)
        value = Decimal(value.Units() / 10, value.Scale() - 1);
    return value;
}

Decimal FromReal(double value, int significantDigits) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(std::abs(value) < static_cast<double>(INT64_MAX)))
        throw OverflowException(Format("{0} does not fit a decimal.", value));

    std::string text = fmt::format("{:.{}e}", value, significantDigits - 1);
    std::erase(text, '.');
    // stoll stops at the 'e'. For 1.99f the text is "1990000e+00", so units are 1990000 at scale
    // 6, which ends as 199 at scale 2.
    const Wide units = std::stoll(text);
    const int scale = significantDigits - 1 - std::stoi(text.substr(text.find('e') + 1));
    // Such a value is below 10^-19 and rounds to zero. Going on could overflow the power of ten in
    // Narrow.
    if (scale > MostDecimals + significantDigits)
        return {};
    return WithoutTrailingZeros(Narrow(units * PowerOfTen(-scale), std::max(scale, 0)));
}

} // namespace

Decimal::Decimal(int64_t units, int scale) : _units(units), _scale(scale) {
    if (scale < 0 || scale > MostDecimals)
        throw ArgumentOutOfRangeException(Format("A decimal cannot have {0} places.", scale));
}

// "-12.50" splits into units -1250 and decimals "50", giving scale 2. The separate check of the
// decimals catches ".-5", which would pass as -5 once the point is gone.
std::optional<Decimal> Decimal::Parse(std::string_view text) {
    std::string digits = Strings::Trim(text);
    const size_t point = std::min(digits.find('.'), digits.size());
    digits.erase(point, 1);
    const std::string_view decimals = std::string_view(digits).substr(point);
    const std::optional<int64_t> units = Strings::ParseInt64(digits);
    if (!units || decimals.size() > MostDecimals || decimals.find_first_not_of("0123456789") != decimals.npos)
        return std::nullopt;
    return Decimal(*units, static_cast<int>(decimals.size()));
}

Decimal Decimal::FromFloat(float value) {
    return FromReal(value, FloatDigits);
}

Decimal Decimal::FromDouble(double value) {
    return FromReal(value, DoubleDigits);
}

Decimal Decimal::Round(int decimals) const {
    // Places are never added: rounding 1.50 to 5 decimals leaves it as it is.
    const int scale = std::clamp(decimals, 0, _scale);
    return Narrow(DivideToEven(_units, PowerOfTen(_scale - scale)), scale);
}

int64_t Decimal::ToInt64() const {
    return static_cast<int64_t>(_units / PowerOfTen(_scale));
}

double Decimal::ToDouble() const {
    return static_cast<double>(_units) / static_cast<double>(PowerOfTen(_scale));
}

std::string Decimal::ToString(std::string_view format) const {
    const std::string digits = std::to_string(static_cast<uint64_t>(Abs(_units)));
    const std::string ownPlaces = "F" + std::to_string(_scale);
    // Where the point falls among the digits: 1.50 has "150" and 1, 0.05 has "5" and -1.
    const int exponent = static_cast<int>(digits.size()) - _scale;
    return Formatting::Digits(_units < 0, digits, exponent, format.empty() ? ownPlaces : format);
}

Decimal operator+(Decimal a, Decimal b) {
    const int scale = std::max(a._scale, b._scale);
    return Narrow(UnitsAt(a, scale) + UnitsAt(b, scale), scale);
}

Decimal operator-(Decimal a, Decimal b) {
    const int scale = std::max(a._scale, b._scale);
    return Narrow(UnitsAt(a, scale) - UnitsAt(b, scale), scale);
}

Decimal operator*(Decimal a, Decimal b) {
    return Narrow(Wide(a._units) * b._units, a._scale + b._scale);
}

Decimal operator/(Decimal a, Decimal b) {
    if (b._units == 0)
        throw ArgumentException("A decimal was divided by zero.");

    constexpr Wide RoomForADigit = PowerOfTen(37);
    Wide dividend = UnitsAt(a, std::max(a._scale, b._scale));
    int scale = std::max(0, a._scale - b._scale);
    // Appends zeros until the division is exact, 18 decimals are reached or another digit might
    // overflow. For 1 / 8 the dividend grows to 1000 at scale 3, giving 0.125.
    for (; scale < MostDecimals && Abs(dividend) < RoomForADigit && dividend % b._units != 0; ++scale)
        dividend *= 10;
    return Narrow(DivideToEven(dividend, b._units), scale);
}

// Compares by value, so 1.5 and 1.50 are equal although they print differently.
std::strong_ordering operator<=>(Decimal a, Decimal b) {
    const int scale = std::max(a._scale, b._scale);
    return UnitsAt(a, scale) <=> UnitsAt(b, scale);
}
