/*
 * Checks how sprite tags in text find their sprites: by set and name from loaded content, or by
 * bare name through a resolver that the program installs. The resolver is state shared by the
 * whole engine, so a layout built anywhere asks the one set last.
 */
#include "engine/text/InlineSprites.h"

#include "engine/render/QuadList.h"
#include "engine/render/Sprite.h"
#include "engine/render/sprites/Atlas.h"
#include "engine/text/TextLayout.h"
#include "support/LogCapture.h"
#include "support/engine/EngineTest.h"

using InlineSpritesTest = EngineTest;

TEST_F(InlineSpritesTest, ATagDrawsTheSpriteOfItsSetInItsOwnTint) {
    AddContent("SpriteSets/Farm", R"({"$type": "SpriteSet", "sprites": {"Egg": "🥚"}})");
    QuadList list;
    // Only the first tag may draw: the second names no sprite of the set, and the third tries to
    // leave the sprite folder by its path.
    TextLayout(R"(<sprite="Farm" name="Egg" color=#00f><sprite="Farm" name="Absent"><sprite="../Farm" name="Egg">)", {})
        .Draw(list, {0, 0, 200, 50}, Color::Red);

    ASSERT_EQ(list.Quads().size(), 1u);
    EXPECT_EQ(list.Quads()[0].shape, Content::Load<SpriteSet>("SpriteSets/Farm").sprites.At("Egg")->Region().uv);
    EXPECT_EQ(list.Quads()[0].color, Color::Blue);
}

TEST_F(InlineSpritesTest, TheResolverAnswersBareNamesUntilTheGameEnds) {
    Sprite egg;
    InlineSprites::SetResolver([&](std::string_view name) { return name == "105" ? &egg : nullptr; });
    EXPECT_EQ(InlineSprites::Find("", "105"), &egg);
    EXPECT_EQ(InlineSprites::Find("", "106"), nullptr);

    RestartEngine();
    EXPECT_EQ(InlineSprites::Find("", "105"), nullptr);
}

TEST_F(InlineSpritesTest, TheResolverMaySetItselfAgainOrFailWhileItAnswers) {
    Sprite egg;
    const std::string id = "105";
    // The running resolver replaces itself and then reads its captured id, so it must stay alive
    // until its call returns.
    InlineSprites::SetResolver([&egg, id](std::string_view name) -> const Sprite* {
        InlineSprites::SetResolver([&egg](std::string_view) { return &egg; });
        return name == id ? &egg : nullptr;
    });
    EXPECT_EQ(InlineSprites::Find("", "105"), &egg);
    EXPECT_EQ(InlineSprites::Find("", "106"), &egg);

    InlineSprites::SetResolver([](std::string_view) -> const Sprite* { throw std::runtime_error("no items yet"); });
    ExpectError("no items yet");
    const TextLayout label(R"(<sprite name="105">egg)", {});
    // A failed lookup is logged and takes no width.
    EXPECT_FLOAT_EQ(label.PreferredWidth(), TextLayout("egg", {}).PreferredWidth());
}
