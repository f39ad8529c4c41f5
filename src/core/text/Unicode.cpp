/*
 * Converts between UTF-8, UTF-16 and code points. NextCodePoint decodes one UTF-8 sequence and
 * AppendUtf8 encodes one code point; the other conversions loop over these two. Malformed input
 * raises no error but turns into ReplacementCharacter, and both directions apply the same IsValid
 * test.
 */
#include "core/text/Strings.h"

#include <array>
#include <bit>

namespace Strings {

namespace {

constexpr char32_t LastCodePoint = 0x10FFFF;
constexpr char32_t FirstHighSurrogate = 0xD800;
constexpr char32_t FirstLowSurrogate = 0xDC00;
constexpr char32_t FirstPaired = 0x10000;
constexpr char32_t SurrogateCount = 0x400;

constexpr int LongestSequence = 4;
constexpr int TrailBits = 6;
constexpr unsigned char TrailMark = 0x80;
constexpr unsigned char TrailMask = 0x3F;
/// By the length of a UTF-8 sequence, the first code point that needs it.
constexpr std::array<char32_t, LongestSequence + 1> FirstOfLength{0, 0, 0x80, 0x800, 0x10000};

bool IsHighSurrogate(char32_t unit) {
    return unit >= FirstHighSurrogate && unit < FirstLowSurrogate;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= FirstLowSurrogate && unit < FirstLowSurrogate + SurrogateCount;
}

bool IsValid(char32_t codePoint) {
    return codePoint <= LastCodePoint && !IsHighSurrogate(codePoint) && !IsLowSurrogate(codePoint);
}

} // namespace

// The lead byte starts with as many one bits as the sequence has bytes, or with none for ASCII. E2
// 82 AC has three: the lead gives 2, and the trail bytes turn that into 0x82 and then 0x20AC.
char32_t NextCodePoint(std::string_view text, size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position++]);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > LongestSequence)
        return ReplacementCharacter;

    char32_t codePoint = lead & (0xFF >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence is not consumed, so the next call reads it as a lead and
        // a valid character after a cut sequence is kept.
        if (position == text.size() || (text[position] & 0xC0) != TrailMark)
            return ReplacementCharacter;
        codePoint = codePoint << TrailBits | (text[position++] & TrailMask);
    }
    // Rejects a value written in more bytes than it needs, such as C0 80 for 0, as well as
    // surrogates and values above LastCodePoint.
    return codePoint >= FirstOfLength[length] && IsValid(codePoint) ? codePoint : ReplacementCharacter;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    for (size_t position = 0; position < text.size();)
        codePoints += NextCodePoint(text, position);
    return codePoints;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    if (!IsValid(codePoint))
        codePoint = ReplacementCharacter;
    int length = LongestSequence;
    // Stops at length 1 at the latest, because FirstOfLength[1] is 0.
    while (codePoint < FirstOfLength[length])
        --length;

    // The cast to char keeps the low byte: for length 3, 0xFF00 >> 3 is 0x1FE0, which leaves 0xE0.
    const unsigned leadMark = length == 1 ? 0 : 0xFF00 >> length;
    text += static_cast<char>(leadMark | codePoint >> TrailBits * (length - 1));
    for (int trail = length - 2; trail >= 0; --trail)
        text += static_cast<char>(TrailMark | (codePoint >> TrailBits * trail & TrailMask));
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints)
        AppendUtf8(text, codePoint);
    return text;
}

size_t CodePointCount(std::string_view text) {
    return DecodeUtf8(text).size();
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t codePoint : DecodeUtf8(text)) {
        if (codePoint < FirstPaired) {
            units += static_cast<char16_t>(codePoint);
            continue;
        }
        // U+1F600 lies 0xF600 past FirstPaired, which divides into 0x3D and 0x200, so the units
        // are D83D and DE00.
        units += static_cast<char16_t>(FirstHighSurrogate + (codePoint - FirstPaired) / SurrogateCount);
        units += static_cast<char16_t>(FirstLowSurrogate + (codePoint - FirstPaired) % SurrogateCount);
    }
    return units;
}

std::string FromUtf16(std::u16string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t codePoint = text[i];
        // A surrogate without its partner passes through unchanged, and AppendUtf8 writes the
        // replacement for it.
        if (IsHighSurrogate(codePoint) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]))
            codePoint =
                FirstPaired + (codePoint - FirstHighSurrogate) * SurrogateCount + (text[++i] - FirstLowSurrogate);
        AppendUtf8(result, codePoint);
    }
    return result;
}

} // namespace Strings
