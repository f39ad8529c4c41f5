/*
 * Works on UTF-8 text byte by byte, without a locale. `ToLower` and `ToUpper` also change accented
 * Latin-1 letters, whereas the functions that ignore case go through `FoldCase`, which knows ASCII
 * letters only. The parsers trim first and give nothing unless all the remaining text is valid.
 * Form encoding is percent encoding in which spaces and plus signs are exchanged at the right
 * step.
 */
#include "core/text/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Strings {

namespace {

constexpr int CaseDistance = 'a' - 'A';
// In UTF-8 the accented Latin-1 letters share a first byte. Their second bytes run from these, with the signs for
// times and divide in the middle.
constexpr unsigned char Latin1Lead = 0xC3;
constexpr unsigned char Latin1FirstUpper = 0x80;
constexpr unsigned char Latin1FirstLower = 0xA0;
constexpr int Latin1LetterCount = 31;
constexpr int Latin1SignIndex = 23;

// One byte replaces one byte, so the length stays the same. `É` is C3 89, at index 9 from 0x80;
// adding 32 gives C3 A9, which is `é`.
std::string ShiftCase(std::string_view text, unsigned char firstAscii, unsigned char firstLatin1, int shift) {
    std::string result(text);
    unsigned char previous = 0;
    for (char& character : result) {
        const auto byte = static_cast<unsigned char>(character);
        const int index = byte - firstLatin1;
        const bool isAscii = byte >= firstAscii && byte <= firstAscii + ('z' - 'a');
        const bool isLatin1 =
            previous == Latin1Lead && index >= 0 && index < Latin1LetterCount && index != Latin1SignIndex;
        if (isAscii || isLatin1)
            character = static_cast<char>(byte + shift);
        previous = byte;
    }
    return result;
}

// Folds to upper case, so `_` sorts after the ASCII letters. The unsigned cast puts non-ASCII
// bytes above ASCII instead of below zero.
int FoldCase(char character) {
    return character >= 'a' && character <= 'z' ? character - CaseDistance : static_cast<unsigned char>(character);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view padded) {
    const std::string text = Trim(padded);
    const char* end = text.data() + text.size();
    // `from_chars` takes no plus sign, so one is skipped, but not before a minus, so that `+-5`
    // fails.
    const bool hasPlus = text.starts_with('+') && !text.starts_with("+-");
    Number number{};
    const auto result = std::from_chars(text.data() + (hasPlus ? 1 : 0), end, number);
    // Rejects leftovers as in `12px`, overflow, and the words for infinity and NaN that
    // `from_chars` accepts for reals.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

bool IsUnreserved(char character) {
    const int folded = FoldCase(character);
    return (folded >= 'A' && folded <= 'Z') || (folded >= '0' && folded <= '9') || Contains("-_.~", {&character, 1});
}

std::optional<char> ReadEscape(std::string_view text) {
    constexpr size_t Length = 3;
    if (text.size() < Length || text[0] != '%')
        return std::nullopt;
    unsigned char byte = 0;
    const char* end = text.data() + Length;
    // Both hex digits must be read: `%4G` stops after the 4 and is no escape.
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end)
        return std::nullopt;
    return static_cast<char>(byte);
}

} // namespace

std::string ToLower(std::string_view text) {
    return ShiftCase(text, 'A', Latin1FirstUpper, CaseDistance);
}

std::string ToUpper(std::string_view text) {
    return ShiftCase(text, 'a', Latin1FirstLower, -CaseDistance);
}

int CompareIgnoreCase(std::string_view a, std::string_view b) {
    const auto [inA, inB] = std::ranges::mismatch(a, b, {}, FoldCase, FoldCase);
    // When one text is the start of the other, the shorter comes first: `ab` against `abc` gives 0
    // - 1.
    if (inA == a.end() || inB == b.end())
        return (inA != a.end()) - (inB != b.end());
    return FoldCase(*inA) - FoldCase(*inB);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, FoldCase, FoldCase);
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix) {
    // The length check keeps the subtraction from wrapping around.
    return text.size() >= suffix.size() && EqualsIgnoreCase(text.substr(text.size() - suffix.size()), suffix);
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    const auto same = [](char a, char b) { return FoldCase(a) == FoldCase(b); };
    // An empty part is found even in empty text, where `search` would return the end.
    return part.empty() || std::search(text.begin(), text.end(), part.begin(), part.end(), same) != text.end();
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(WhiteSpace) == text.npos;
}

std::string Trim(std::string_view text, std::string_view characters) {
    return TrimStart(TrimEnd(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
    // If the text holds nothing but these characters the search gives `npos`, capped here to the
    // full length; in `TrimEnd`, `npos + 1` wraps to 0. Both leave an empty string.
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    return std::string(text.substr(0, text.find_last_not_of(characters) + 1));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty) {
    return Split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty) {
    std::vector<std::string> parts;
    // An empty separator would match at 0 forever, so the text then stays one part. What follows
    // the last separator is a part too: `a,` gives `a` and an empty one.
    for (size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    parts.emplace_back(text);
    if (empty == EmptyParts::Remove)
        std::erase(parts, "");
    return parts;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false")
        return std::nullopt;
    return word == "true";
}

std::string PercentEncode(std::string_view text, std::string_view alsoKeep) {
    constexpr std::string_view HexDigits = "0123456789ABCDEF";
    std::string encoded;
    // Each byte is escaped on its own, so `é` becomes `%C3%A9`.
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (IsUnreserved(character) || alsoKeep.find(character) != alsoKeep.npos)
            encoded += character;
        else
            encoded += {'%', HexDigits[byte / 16], HexDigits[byte % 16]};
    }
    return encoded;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        const std::optional<char> escaped = ReadEscape(text);
        // A `%` that starts no valid escape is kept as it is. Decoded characters are not read
        // again: `%2541` gives `%41`.
        decoded += escaped.value_or(text[0]);
        text.remove_prefix(escaped ? 3 : 1);
    }
    return decoded;
}

std::string FormEncode(std::string_view text) {
    // Spaces are kept for the exchange; a real plus has become `%2B` by then, so the two stay
    // distinct.
    return Replace(PercentEncode(text, " "), " ", "+");
}

std::string FormDecode(std::string_view text) {
    // Plus signs go first, or a decoded `%2B` would turn into a space as well.
    return PercentDecode(Replace(text, "+", " "));
}

} // namespace Strings
