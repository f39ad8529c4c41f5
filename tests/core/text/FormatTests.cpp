/*
 * Pins down the text functions by example: Format with its placeholders and number patterns, then
 * the Strings helpers for case, splitting, parsing and encodings. Expected texts are written out
 * in full, and the loops add the failing input to the message so that a broken case can be
 * identified. Several cases depend on text being UTF-8, where a character may take more than one
 * byte.
 */
#include "core/Exception.h"
#include "core/maths/Maths.h"
#include "core/text/Format.h"
#include "core/text/Strings.h"
#include "core/time/TimeSpan.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(Format, PlacesAlignsAndEscapes) {
    // Doubled braces stand for one literal brace, so the last group is an opening brace, the
    // argument and a closing brace.
    EXPECT_EQ(Format("{1}{0}{1} {{{0}}}", "a", std::string("b")), "bab {a}");
    // Width counts characters, not bytes: "éa" gets two spaces to reach 4. A width that is too
    // small cuts nothing off.
    EXPECT_EQ(Format("[{0,4}][{0,-4}][{1,4:00}][{0,1}]", "éa", 7), "[  éa][éa  ][  07][éa]");
    // With one argument, {1} is out of range just as {-1} is malformed.
    for (const char* pattern : {"{", "}", "{}", "{0", "{1}", "{-1}", "{a}", "{0,}", "{0 x}", "{0,99999999}", "{0:Q}"})
        EXPECT_THROW(Format(pattern, 1), FormatError) << pattern;
}

TEST(Format, WritesNumbers) {
    // Halves round away from zero on the decimal text: 2.675 gives 2.68 although the stored double
    // lies slightly below it. "#" hides a lone zero, and a negative number that rounds to zero
    // loses its sign.
    const std::tuple<double, const char*, const char*> reals[] = {
        {10, "", "10"},
        {0, "", "0"},
        {-2.5, "", "-2.5"},
        {0.0001, "", "0.0001"},
        {1.5e-5, "", "1.5E-05"},
        {1e15, "", "1E+15"},
        {0.4, "#", ""},
        {2.5, "#", "3"},
        {-0.4, "0", "0"},
        {9.996, "0.##", "10"},
        {2.675, "0.##", "2.68"},
        {0.05, "F1", "0.1"},
        {0.004, "F1", "0.0"},
        {999999.5, "N0", "1,000,000"},
        {0.256, "P1", "25.6%"},
        {0, "P0", "0%"},
        {-1234.5, "$#,##0.00", "-$1,234.50"},
        {NAN, "00", "NaN"},
    };
    for (const auto& [value, format, text] : reals)
        EXPECT_EQ(ToText(value, format), text) << value << " as " << format;

    // D3 counts digits without the sign, and X writes a negative int as its 32-bit two's
    // complement.
    EXPECT_EQ(Format("{0:#}|{0:00}|{1:00}|{1:D3}|{1:X}|{2:x2}", 0, -5, uint8_t{10}), "|00|-05|-005|FFFFFFFB|0a");
    EXPECT_EQ(Format("{0} {1} {2}", 0.1f, INT64_MIN, UINT64_MAX), "0.1 -9223372036854775808 18446744073709551615");
}

TEST(Format, WritesOtherValues) {
    const TimeSpan span(0, 1, 5);
    const TimeSpan* none = nullptr;
    // A pointer is formatted as what it points to; a null one or an empty optional gives no text.
    EXPECT_EQ(Format("{0} {1} {2:mm\\:ss} {2}", true, Vector2Int(3, -4), &span), "True (3, -4) 01:05 00:01:05");
    EXPECT_EQ(Format("[{0}{1}{2:00}]", none, std::optional<int>(), std::optional(4)), "[04]");
}

TEST(Strings, EditsAndCompares) {
    // ÷ and × lie among the accented letters, at the usual distance between cases, but must not be
    // turned into each other.
    EXPECT_EQ(Strings::ToUpper("crème ÷ 2"), "CRÈME ÷ 2");
    EXPECT_EQ(Strings::ToLower("CRÈME × 2"), "crème × 2");
    EXPECT_EQ(Strings::Trim(" \t") + Strings::Trim(" a b\n"), "a b");
    // Replaced text is not searched again, and an empty search text changes nothing.
    EXPECT_EQ(Strings::Replace("aXaa", "a", "aa") + Strings::Replace("b", "", "c"), "aaXaaaab");
    EXPECT_THAT(Strings::Split(",a,,b", ','), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(Strings::Split(",a,,b", ',', Strings::EmptyParts::Remove), ElementsAre("a", "b"));
    // "b" equals "B" under this order, so the one inserted first stays.
    EXPECT_THAT((std::set<std::string, Strings::LessIgnoreCase>{"B", "ab", "a", "b"}), ElementsAre("a", "ab", "B"));
    EXPECT_TRUE(Strings::ContainsIgnoreCase("Golden Wheat", "EN wH"));
    EXPECT_TRUE(Strings::ContainsIgnoreCase("", ""));
    EXPECT_FALSE(Strings::ContainsIgnoreCase("Wheat", "wheats"));
    EXPECT_FALSE(Strings::ContainsIgnoreCase("", "a"));
}

TEST(Strings, ParsesStrictly) {
    EXPECT_EQ(Strings::ParseInt(" +12 "), 12);
    EXPECT_EQ(Strings::ParseFloat("-2.5e1"), -25);
    EXPECT_EQ(Strings::ParseBool("FALSE"), false);
    // 2147483648 is one more than the largest int.
    for (const char* text : {"", "+", "+-1", "1.0", "1 2", "0x1", "2147483648"})
        EXPECT_FALSE(Strings::ParseInt(text)) << text;
    for (const char* text : {"nan", "inf", "1e99", "1,5"})
        EXPECT_FALSE(Strings::ParseFloat(text)) << text;
}

TEST(Strings, ConvertsEncodings) {
    // The tomato lies beyond U+FFFF and needs a surrogate pair in UTF-16.
    EXPECT_EQ(Strings::ToUtf16("aé€🍅"), u"aé€🍅");
    EXPECT_EQ(Strings::FromUtf16(u"aé€🍅"), "aé€🍅");
    EXPECT_EQ(Strings::FromUtf16(std::u16string(1, 0xD800)), "\uFFFD");
    // In turn: a lone continuation byte, an overlong form, an encoded surrogate, a value above
    // U+10FFFF and a truncated sequence. Each becomes one replacement character, and the "z" after
    // it survives.
    for (const char* malformed : {"\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82"})
        EXPECT_EQ(Strings::DecodeUtf8(malformed + std::string("z")), U"\uFFFDz");

    EXPECT_EQ(Strings::FormEncode("a b+é/~"), "a+b%2B%C3%A9%2F~");
    // Hex digits may be lower case, and incomplete or invalid escapes stay as they are.
    EXPECT_EQ(Strings::FormDecode("a+b%2B%c3%A9%zz%4"), "a b+é%zz%4");
}
