/*
 * Checks the markup parser without an engine or a font, through its two results: plain text with
 * the tags taken out, and runs that each carry their format or a sprite.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

TEST(RichText, PlainTextDropsTagsAndSprites) {
    const std::pair<const char*, const char*> cases[] = {
        {"<color=#F80>hot</color> <size=20>big</size>", "hot big"},
        {"<B>a</B><i>b</i>", "ab"},
        {"one<br>two<br/>three<br />", "one\ntwo\nthree\n"},
        {R"(<sprite="MiscIconsAtlas" name="Coin">25)", "25"},
        {"stray</color></size>", "stray"},
        {"1 < 2 <b>x", "1 < 2 x"},
        {"<<b>>", "<>"},
    };
    for (const auto& [markup, plain] : cases)
        EXPECT_EQ(RichText::PlainText(markup), plain);
}

TEST(RichText, MalformedTagsShowAsTheyStand) {
    // A tag that cannot be read in full is kept as text, so the output equals the input. That
    // covers values out of range, such as a size of 0 or 1e30, and a quote left open.
    for (const char* text :
         {"<>", "<", "a > b", "<nope>", "< b>", "<b=1>", "<color>", "<color=#12>", "<color=#fff", "<size=big>",
          "<size=0>", "<size=1e30>", "<sprite>", R"(<sprite name="open>)", R"(<sprite name="A" color=nope>)"})
        EXPECT_EQ(RichText::PlainText(text), text);
}

TEST(RichText, ClosingATagRestoresTheOuterFormat) {
    // Closing a colour uncovers the one around it: c is red again but keeps size 20. The closing
    // tags before d add no empty run, hence four.
    const auto runs = RichText::Parse("<color=#f00>a<size=20><color=#00f>b</color>c</size></color><b>d");
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].color, Color::Red);
    EXPECT_EQ(runs[0].size, std::nullopt);
    EXPECT_EQ(runs[1].color, Color::Blue);
    EXPECT_EQ(runs[2].color, Color::Red);
    EXPECT_EQ(runs[2].size, 20.0f);
    EXPECT_EQ(runs[3].color, std::nullopt);
    EXPECT_TRUE(runs[3].bold);
}

TEST(RichText, ReadsBothFormsOfSpriteTag) {
    const auto runs = RichText::Parse(R"(<sprite name="105"><sprite="MiscIconsAtlas" name="Arrow" color=#AAAAAA>)");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].sprite.value().atlas, "");
    EXPECT_EQ(runs[0].sprite.value().name, "105");
    EXPECT_EQ(runs[1].sprite.value().atlas, "MiscIconsAtlas");
    EXPECT_EQ(runs[1].sprite.value().name, "Arrow");
    EXPECT_EQ(runs[1].sprite.value().tint, Color::Parse("#AAAAAA"));
}
