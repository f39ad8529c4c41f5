#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What the text forms of dates and spans share.
namespace TimePicture {

inline constexpr int FractionDigits = 7;

/// A run of one field letter, such as "yyyy", or else one literal character, whose `width` is 0.
struct Token {
    char letter;
    int width;
};

std::vector<Token> Tokenize(std::string_view picture, std::string_view fieldLetters);
std::string Padded(int64_t number, int width);
/// The first digits of the part of a second in `ticks`.
std::string Fraction(int64_t ticks, int width);

// Each of these takes what it reads off the front of `text`.
bool Skip(std::string_view& text, std::string_view expected);
std::optional<int> ReadNumber(std::string_view& text, int leastDigits, int mostDigits);
/// Digits after a decimal point, as ticks. Those finer than a tick are dropped.
std::optional<int> ReadFraction(std::string_view& text);

} // namespace TimePicture
