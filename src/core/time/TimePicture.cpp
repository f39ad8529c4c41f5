/*
 * Splits pictures into tokens and supplies the small steps that read and write the fields of dates
 * and spans. The reading functions move the caller's view past what they take, and leave it alone
 * when the expected digits or letters are missing.
 */
#include "core/time/TimePicture.h"

#include "core/text/Strings.h"
#include "core/time/TimeSpan.h"

#include <algorithm>
#include <fmt/core.h>

namespace TimePicture {

namespace {

size_t LeadingDigitCount(std::string_view text) {
    return std::min(text.find_first_not_of("0123456789"), text.size());
}

} // namespace

// A run grows only while the same letter repeats directly and the last token is a field, so "\dd"
// gives a literal d and then a field of width 1.
std::vector<Token> Tokenize(std::string_view picture, std::string_view fieldLetters) {
    std::vector<Token> tokens;
    bool quoted = false;
    for (size_t i = 0; i < picture.size(); ++i) {
        const char letter = picture[i];
        if (letter == '\\' && i + 1 < picture.size())
            tokens.push_back({picture[++i], 0});
        else if (letter == '\'')
            quoted = !quoted;
        else if (quoted || fieldLetters.find(letter) == fieldLetters.npos)
            tokens.push_back({letter, 0});
        else if (i > 0 && picture[i - 1] == letter && tokens.back().width > 0)
            ++tokens.back().width;
        else
            tokens.push_back({letter, 1});
    }
    return tokens;
}

std::string Padded(int64_t number, int width) {
    return fmt::format("{:0{}}", number, width);
}

std::string Fraction(int64_t ticks, int width) {
    // Padding to seven digits before the cut keeps leading zeros: 500,000 ticks become "0500000",
    // and width 3 gives "050".
    return Padded(ticks % TimeSpan::TicksPerSecond, FractionDigits).substr(0, width);
}

bool Skip(std::string_view& text, std::string_view expected) {
    if (!Strings::StartsWithIgnoreCase(text, expected))
        return false;
    text.remove_prefix(expected.size());
    return true;
}

std::optional<int> ReadNumber(std::string_view& text, int leastDigits, int mostDigits) {
    // The upper limit separates adjoining fields: from "20240131", a limit of 4 takes "2024".
    const std::string_view digits = text.substr(0, LeadingDigitCount(text.substr(0, mostDigits)));
    if (std::ssize(digits) < leastDigits)
        return std::nullopt;
    text.remove_prefix(digits.size());
    return Strings::ParseInt(digits);
}

std::optional<int> ReadFraction(std::string_view& text) {
    std::string digits(text.substr(0, LeadingDigitCount(text)));
    if (digits.empty())
        return std::nullopt;
    text.remove_prefix(digits.size());
    // Pads or cuts to whole ticks, so "5" becomes 5,000,000 and "123456789" becomes 1,234,567.
    digits.resize(FractionDigits, '0');
    return Strings::ParseInt(digits);
}

} // namespace TimePicture
