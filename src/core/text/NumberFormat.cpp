/*
 * Writes numbers from their decimal digits. A value becomes a `Number`, a format becomes a
 * `Picture`, and `Write` joins the two: it shifts for percent, rounds, then lays out the whole and
 * fractional digits. Plain and hexadecimal integers skip this and go straight to `fmt`. Reals
 * without a format go through `WriteShortest`, whose picture keeps all their decimals. A format
 * that suits neither way throws `FormatError`.
 */
#include "core/Exception.h"
#include "core/text/Format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fmt/core.h>
#include <optional>

namespace {

constexpr int DefaultDecimals = 2;
constexpr int PercentShift = 2;
constexpr int GroupSize = 3;
// Outside these powers of ten the shortest text has an exponent.
constexpr int LargestPlainPower = 14;
constexpr int SmallestPlainPower = -4;

/// The number 0.`digits` x 10^`exponent`.
struct Number {
    bool negative = false;
    std::string digits;
    int exponent = 0;

    bool IsZero() const { return digits.find_first_not_of('0') == digits.npos; }
    // A number that has been rounded to zero loses its minus: -0.004 with `F2` gives `0.00`.
    std::string Sign() const { return negative && !IsZero() ? "-" : ""; }
    // Positions outside the stored digits read as zero, which lets `Whole` and `Fraction` work
    // with any exponent.
    char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }
    int DecimalCount() const { return std::max(0, static_cast<int>(digits.size()) - exponent); }

    // The first `kept` digits stay and the next one decides. 2.675 to two decimals is `2675` with
    // exponent 1, so three digits stay and the 5 turns `267` into `268`.
    void RoundTo(int decimals) {
        const int kept = exponent + decimals;
        if (kept >= std::ssize(digits))
            return;
        const bool up = DigitAt(kept) >= '5';
        digits.resize(std::max(kept, 0));
        if (!up)
            return;
        // Trailing nines would carry into zeros, which need not be stored. If nothing is left, the
        // carry makes a new leading digit: 9.99 to one decimal goes from `99` to `1` with exponent
        // 2, which is 10.
        digits.erase(digits.find_last_not_of('9') + 1);
        if (digits.empty()) {
            digits = "1";
            ++exponent;
        } else {
            ++digits.back();
        }
    }

    std::string Whole(int leastDigits) const {
        std::string text;
        for (int i = 0; i < exponent; ++i)
            text += DigitAt(i);
        text.erase(0, text.find_first_not_of('0'));
        return std::string(std::max<ptrdiff_t>(0, leastDigits - std::ssize(text)), '0') + text;
    }

    std::string Fraction(int leastDigits, int mostDigits) const {
        std::string text;
        for (int i = 0; i < mostDigits; ++i)
            text += DigitAt(exponent + i);
        while (std::ssize(text) > leastDigits && text.back() == '0')
            text.pop_back();
        return text;
    }
};

/// A letter and an optional precision, such as "F1".
struct StandardFormat {
    char letter;
    std::optional<int> precision;
};

/// A layout such as "#,##0.00%".
struct Picture {
    std::string prefix;
    std::string suffix;
    int wholeDigits = 0;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool grouped = false;
    bool percent = false;
};

// Gives nothing for text that is to be read as a picture. The length limit leaves room for two
// digits, so the precision is at most 99.
std::optional<StandardFormat> ReadStandard(std::string_view format) {
    constexpr size_t Longest = 3;
    if (format.empty() || format.size() > Longest || !std::isalpha(static_cast<unsigned char>(format[0])))
        return std::nullopt;
    if (format.size() == 1)
        return StandardFormat{format[0], std::nullopt};
    if (format.find_first_not_of("0123456789", 1) != format.npos)
        return std::nullopt;
    return StandardFormat{format[0], std::stoi(std::string(format.substr(1)))};
}

Picture ToPicture(StandardFormat format) {
    const int letter = std::toupper(format.letter);
    if (letter != 'F' && letter != 'N' && letter != 'P')
        throw FormatError(fmt::format("The format \"{}\" does not suit this number.", format.letter));
    const int decimals = format.precision.value_or(DefaultDecimals);
    return {.suffix = letter == 'P' ? "%" : "",
            .wholeDigits = 1,
            .leastDecimals = decimals,
            .mostDecimals = decimals,
            .grouped = letter != 'F',
            .percent = letter == 'P'};
}

void ReadPlaces(std::string_view places, Picture& picture) {
    bool afterPoint = false;
    for (const char place : places) {
        if (place == '.') {
            afterPoint = true;
        } else if (place == ',') {
            picture.grouped = true;
        } else if (place != '0' && place != '#') {
            throw FormatError(fmt::format("The number picture \"{}\" has text between its digits.", places));
        } else if (afterPoint) {
            ++picture.mostDecimals;
            // The last `0` sets the least count, so `0.0#0` always shows three decimals.
            picture.leastDecimals = place == '0' ? picture.mostDecimals : picture.leastDecimals;
        } else if (place == '0' || picture.wholeDigits > 0) {
            // Counting starts at the first `0`, and each later place adds one: `#,##0` needs one
            // digit, `0#` two.
            ++picture.wholeDigits;
        }
    }
}

Picture ReadPicture(std::string_view format) {
    if (const auto standard = ReadStandard(format))
        return ToPicture(*standard);

    const size_t last = format.find_last_of("0#");
    if (last == format.npos)
        throw FormatError(fmt::format("The number picture \"{}\" has no place for a digit.", format));
    // The places run from the first digit or point to the last digit, and what surrounds them is
    // kept as text. As `last` was found, this search succeeds too.
    const size_t first = format.find_first_of("0#.");
    Picture picture{.prefix = std::string(format.substr(0, first)),
                    .suffix = std::string(format.substr(last + 1)),
                    .percent = format.find('%') != format.npos};
    ReadPlaces(format.substr(first, last + 1 - first), picture);
    return picture;
}

std::string Write(Number number, const Picture& picture) {
    // The shift has to come before rounding: 0.1256 with `P1` becomes 12.56 and then `12.6%`.
    number.exponent += picture.percent ? PercentShift : 0;
    number.RoundTo(picture.mostDecimals);

    std::string whole = number.Whole(picture.wholeDigits);
    // Going from right to left keeps the positions still to come valid: `1234567` becomes
    // `1234,567`, then `1,234,567`.
    for (ptrdiff_t at = std::ssize(whole) - GroupSize; picture.grouped && at > 0; at -= GroupSize)
        whole.insert(at, 1, ',');
    const std::string fraction = number.Fraction(picture.leastDecimals, picture.mostDecimals);
    return number.Sign() + picture.prefix + whole + (fraction.empty() ? "" : ".") + fraction + picture.suffix;
}

/// The fewest digits that read back as the same value, so that 2.675 rounds as it is written.
template <class Real>
Number ShortestDigits(Real value) {
    // The zeroed buffer ends the text for `atoi`. 2.675 is written as `2.675e+00`, giving the
    // digits `2675` and the exponent 0 + 1.
    std::array<char, 32> buffer{};
    char* end = std::to_chars(buffer.begin(), buffer.end(), std::abs(value), std::chars_format::scientific).ptr;
    char* mark = std::find(buffer.data(), end, 'e');
    Number number{value < 0, std::string(buffer.data(), mark), std::atoi(mark + 1) + 1};
    std::erase(number.digits, '.');
    return number;
}

std::string WriteShortest(Number number) {
    const int power = number.exponent - 1;
    const bool plain = power >= SmallestPlainPower && power <= LargestPlainPower;
    // Leaves one digit before the point and puts the power after it: 1e15 gives `1E+15`.
    // `DecimalCount` below depends on this new exponent.
    if (!plain)
        number.exponent = 1;
    const std::string text = Write(number, {.wholeDigits = 1, .mostDecimals = number.DecimalCount()});
    return plain ? text : fmt::format("{}E{:+03}", text, power);
}

template <class Real>
std::string WriteReal(Real value, std::string_view format) {
    // These values have no digits and must be caught before `ShortestDigits`.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    if (format.empty() || format == "R" || format == "G")
        return WriteShortest(ShortestDigits(value));
    return Write(ShortestDigits(value), ReadPicture(format));
}

} // namespace

std::string Formatting::Integer(unsigned long long bits, bool isSigned, int byteCount, std::string_view format) {
    const bool negative = isSigned && static_cast<long long>(bits) < 0;
    // Unsigned negation also works for the smallest signed value, whose magnitude has no signed
    // form.
    const unsigned long long magnitude = negative ? 0 - bits : bits;
    // Hexadecimal shows only the bytes of the original type: -1 from one byte gives `FF`, not
    // sixteen digits.
    const unsigned long long ownBits = bits & (~0ULL >> (sizeof(bits) - byteCount) * 8);

    const StandardFormat standard = ReadStandard(format.empty() ? "D" : format).value_or(StandardFormat{});
    const int width = std::max(1, standard.precision.value_or(1));
    switch (standard.letter) {
    case 'D':
    case 'd':
    case 'G': return fmt::format("{}{:0{}}", negative ? "-" : "", magnitude, width);
    case 'X': return fmt::format("{:0{}X}", ownBits, width);
    case 'x': return fmt::format("{:0{}x}", ownBits, width);
    default:
        const std::string digits = std::to_string(magnitude);
        // With the exponent equal to the digit count, all digits stand before the point.
        return Digits(negative, digits, static_cast<int>(digits.size()), format);
    }
}

std::string Formatting::Real(float value, std::string_view format) {
    return WriteReal(value, format);
}

std::string Formatting::Real(double value, std::string_view format) {
    return WriteReal(value, format);
}

std::string Formatting::Digits(bool negative, std::string digits, int exponent, std::string_view format) {
    return Write({negative, std::move(digits), exponent}, ReadPicture(format));
}
