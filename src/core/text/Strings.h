#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Operations on UTF-8 text. None of them depends on the locale.
namespace Strings {

/// Changes the case of ASCII and Latin-1 letters.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// These ignore the case of ASCII letters.
int CompareIgnoreCase(std::string_view a, std::string_view b);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

/// The ordering for a `std::map` or `std::set` whose keys ignore case.
struct LessIgnoreCase {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return CompareIgnoreCase(a, b) < 0; }
};

inline constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

bool Contains(std::string_view text, std::string_view part);
/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);
std::string Trim(std::string_view text, std::string_view characters = WhiteSpace);
std::string TrimStart(std::string_view text, std::string_view characters = WhiteSpace);
std::string TrimEnd(std::string_view text, std::string_view characters = WhiteSpace);
/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

enum class EmptyParts { Keep, Remove };
std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty = EmptyParts::Keep);
std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty = EmptyParts::Keep);

template <class Texts>
std::string Join(const Texts& texts, std::string_view separator) {
    std::string joined;
    std::string_view gap;
    for (const auto& text : texts) {
        joined.append(gap).append(text);
        gap = separator;
    }
    return joined;
}

// Surrounding white space and a sign are allowed. Anything else that is not part of the value, or a number that is
// out of range or not finite, gives nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false", in any case.
std::optional<bool> ParseBool(std::string_view text);

/// What malformed UTF-8 or UTF-16 decodes to.
inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Decodes the code point at `position`, which must be inside the text, and moves past it.
char32_t NextCodePoint(std::string_view text, size_t& position);
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& text, char32_t codePoint);
std::string EncodeUtf8(std::u32string_view codePoints);
size_t CodePointCount(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);

/// Writes every byte as "%XX" except letters, digits, "-_.~" and those in `alsoKeep`.
std::string PercentEncode(std::string_view text, std::string_view alsoKeep = {});
/// A "%" that no two hexadecimal digits follow is kept as it is.
std::string PercentDecode(std::string_view text);
/// Percent encoding with "+" for a space, as in the body of a form.
std::string FormEncode(std::string_view text);
std::string FormDecode(std::string_view text);

} // namespace Strings
