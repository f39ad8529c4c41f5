/*
 * Checks how text is measured, broken into lines, fitted, aligned and drawn. Most checks derive
 * their box from the layout's own measured width, so they hold for whatever font is loaded.
 * Heights grow upwards, so the top of a box is its YMax, and text offsets count bytes.
 */
#include "engine/text/TextLayout.h"

#include "engine/render/QuadList.h"
#include "engine/render/sprites/Atlas.h"
#include "engine/text/FontFile.h"

#include <gmock/gmock.h>

namespace {

float WidthOf(std::string_view text, const TextSettings& settings = {}) {
    return TextLayout(text, settings).PreferredWidth();
}

} // namespace

TEST(TextLayout, BreaksLines) {
    // One unit of slack over "fresh eggs" means that a second pair must wrap, while trailing
    // spaces hang over the edge without opening a line. A word wider than the box is split, and a
    // final break opens an empty line.
    const Rect box{0, 0, WidthOf("fresh eggs") + 1, 500};
    const std::pair<const char*, int> cases[] = {
        {"", 1},       {"fresh eggs", 1}, {"fresh eggs    ", 1}, {"fresh eggs fresh eggs", 2},
        {"a\n\nb", 3}, {"a<br/>", 2},     {"mmmmmmmm", 2},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(TextLayout(text, {}).LineCount(box), lines) << text;
    EXPECT_EQ(TextLayout("fresh eggs fresh eggs", {.wrap = false}).LineCount(box), 1);
    // Even a box of negative width takes one character per line, so breaking always moves forward.
    EXPECT_EQ(TextLayout("abc", {}).LineCount({0, 0, -5, 0}), 3);
}

TEST(TextLayout, FitsABoxOfItsPreferredSize) {
    for (const float size : {11.0f, 23.7f, 64.0f}) {
        const TextLayout text("Away to Tarnia, <size=40>today</size>!", {.fontSize = size, .minFontSize = 5});
        const float width = text.PreferredWidth();
        const Rect box{3, 7, width, text.PreferredHeight(width)};
        // The box is exactly as large as the text asked for, so rounding must neither wrap the
        // line nor shrink the font. A tenth less width has to cost more height.
        EXPECT_EQ(text.LineCount(box), 1);
        EXPECT_EQ(text.FittedFontSize(box), size);
        EXPECT_GT(text.PreferredHeight(width * 0.9f), box.height);
    }
}

TEST(TextLayout, MeasuresKerningSizesAndEmojiSequences) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.1f);
    // Twice the width at size 48 shows that the default size is 24.
    EXPECT_NEAR(WidthOf("<size=48>egg</size>"), 2 * WidthOf("egg"), 0.01f);
    EXPECT_GT(WidthOf("<b>egg</b>", {.richText = false}), 2 * WidthOf("egg"));
    // Each sequence is several code points that must join into one picture, as wide as a single
    // emoji.
    for (const char* sequence : {"❤️", "👩‍🍳", "👍🏽", "1️⃣"})
        EXPECT_FLOAT_EQ(WidthOf(sequence), WidthOf("🥚")) << sequence;
}

TEST(TextLayout, AlignsInItsBox) {
    const Rect box{100, 50, 300, 200};
    const auto bounds = [&](TextAlign align, TextVerticalAlign vertical) {
        return TextLayout("two\nlines", {.align = align, .verticalAlign = vertical}).Bounds(box);
    };
    EXPECT_NEAR(bounds(TextAlign::Left, TextVerticalAlign::Top).x, 100, 0.01f);
    EXPECT_NEAR(bounds(TextAlign::Left, TextVerticalAlign::Top).YMax(), 250, 0.01f);
    EXPECT_NEAR(bounds(TextAlign::Right, TextVerticalAlign::Bottom).XMax(), 400, 0.01f);
    EXPECT_NEAR(bounds(TextAlign::Right, TextVerticalAlign::Bottom).y, 50, 0.01f);
    EXPECT_LT(glm::distance(bounds(TextAlign::Center, TextVerticalAlign::Middle).Center(), box.Center()), 0.01f);
}

TEST(TextLayout, ShrinksBeforeItSplitsAWord) {
    const Rect box{0, 0, WidthOf("Strawberries") * 0.75f, 200};
    TextLayout text("Strawberries", {.minFontSize = 10});
    // The word needs 1 / 0.75 of the box at size 24, so it fits at 24 * 0.75 = 18. With a minimum
    // of 20 the size stops there, although the word is still too wide.
    EXPECT_NEAR(text.FittedFontSize(box), 18, 0.2f);
    EXPECT_EQ(text.LineCount(box), 1);

    text.Set("Strawberries", {.minFontSize = 20});
    EXPECT_EQ(text.FittedFontSize(box), 20);
}

TEST(TextLayout, EllipsisKeepsTextInsideItsBox) {
    const Rect box{0, 0, 150, 60};
    for (const bool wrap : {true, false}) {
        const TextLayout text("Far too many words for such a very small box to hold",
                              {.overflow = TextOverflow::Ellipsis, .wrap = wrap});
        EXPECT_EQ(text.LineCount(box), wrap ? 2 : 1);
        EXPECT_LE(text.Bounds(box).width, box.width);
        // The lower bound keeps the ellipsis from passing by cutting away nearly everything.
        EXPECT_GT(text.Bounds(box).width, box.width / 2);
    }
}

TEST(TextLayout, CaretAndPointerAgreeOnEveryCharacter) {
    const Rect box{10, 20, 300, 100};
    const TextLayout text("aé🥚\n\nb ", {.richText = false});
    // These are the bytes at which characters start: a at 0, é at 1, the egg at 3, the breaks at 7
    // and 8, b at 9, the space at 10 and the end at 11.
    for (const std::size_t offset : {0, 1, 3, 7, 8, 9, 10, 11})
        EXPECT_EQ(text.OffsetAt(box, text.Caret(box, offset).Center()), offset);
    EXPECT_EQ(text.OffsetAt(box, {-999, 999}), 0u);
    EXPECT_EQ(text.OffsetAt(box, {999, -999}), 11u);
    // An offset past the end of an empty text still gives a caret that can be seen.
    EXPECT_GT(TextLayout().Caret(box, 5).height, 0);
}

TEST(TextLayout, RasterisesNothingUntilDrawn) {
    const auto regions = [] { return Atlas::Glyphs().Regions().size() + Atlas::Sprites().Regions().size(); };
    const std::size_t before = regions();
    EXPECT_GT(TextLayout("Þ¶ 🦑", {}).Bounds({0, 0, 200, 50}).width, 0);
    EXPECT_EQ(regions(), before);
}

TEST(TextLayout, MarkupColourKeepsTheLabelsOpacity) {
    QuadList list;
    TextLayout("a <color=#00f>b", {}).Draw(list, {0, 0, 200, 50}, Color::Red.WithAlpha(0.5f));
    ASSERT_EQ(list.Quads().size(), 2u);
    EXPECT_EQ(list.Quads()[0].color, Color::Red.WithAlpha(0.5f));
    EXPECT_EQ(list.Quads()[1].color, Color::Blue.WithAlpha(0.5f));
}

TEST(FontFile, AMissingFontNamesItsPackage) {
    EXPECT_THAT([] { FontFile("Absent.ttf", "fonts-absent"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("install the package fonts-absent")));
}
