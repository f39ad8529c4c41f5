/*
 * Checks small visual and sound effects against the clock. Each test spawns its object from a JSON
 * template, lets a set number of frames or seconds pass, and compares what is shown with the value
 * worked out for that moment. Effects that destroy their object are watched through a Ref taken
 * beforehand, since the Ref tests false once the object is gone.
 */
#include "core/maths/Maths.h"
#include "engine/Screen.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/foundation/AppInterface.h"
#include "game/menus/effects/FlipBooks.h"
#include "game/menus/effects/Motions.h"
#include "game/menus/effects/Pulses.h"
#include "game/menus/effects/Relays.h"
#include "game/menus/rewards/RewardItemInfoCell.h"
#include "game/menus/sound/SoundManager.h"
#include "game/progression/celebration/CelebrationMenu.h"
#include "support/engine/EngineTest.h"

namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, APulseGrowsForItsCycleShrinksBackAndEndsAtItsOwnSize) {
    PulseObjectScale& pulse = Spawn<PulseObjectScale>(R"({ "scale": 2, "PulseObjectScale": { "scaleFactor": 1.2 } })");
    const auto scale = [&] { return pulse.Owner().LocalScale().x; };
    // Each frame shows the pulse as it stood at the start of that frame.
    RunFrames(16);
    // The full size is 2 * 1.2 = 2.4. After 16 frames 15 steps are visible, which is half the
    // growth: 2.2. After 31 frames 30 steps are visible and the pulse is at its peak, and 30 more
    // bring it back to 2.
    EXPECT_NEAR(scale(), 2.2f, 0.001);
    RunFrames(15);
    EXPECT_NEAR(scale(), 2.4f, 0.001);
    RunFrames(30);
    EXPECT_NEAR(scale(), 2, 0.001);

    RunFrames(10);
    // Disabling the component puts the size back itself, so the check is exact and no further
    // frame is run.
    pulse.SetEnabled(false);
    EXPECT_EQ(scale(), 2);
}

TEST_F(EffectsTest, AFlipBookShowsEachSpriteForItsFramesAndCanEndItsObject) {
    ImageAnimation& book = Spawn<ImageAnimation>(R"({ "Image": {}, "ImageAnimation": {
        "sprites": ["Sprites/Icons/Coin", "Sprites/Icons/Gem", "Sprites/Icons/Exp"],
        "image": "@.", "loop": false, "destroyOnEnd": true } })");
    const Ref<SceneObject> object = book.Owner();
    const Sprite* gem = &Content::Load<Sprite>("Sprites/Icons/Gem");

    // Frames count from the spawn. Gem, the second sprite, is not up after 11 and is up after 12;
    // the object still lives after 17 and is gone by 19. That fits a step every six frames, at 6,
    // 12 and 18.
    RunFrames(11);
    EXPECT_NE(book.image->sprite, gem);
    RunFrames(1);
    EXPECT_EQ(book.image->sprite, gem);
    RunFrames(5);
    EXPECT_TRUE(object);
    RunFrames(2);
    EXPECT_FALSE(object);
}

TEST_F(EffectsTest, ATextureSheetGivenNewTilesShowsItsFirstTileAtOnce) {
    auto& sheet = Spawn<TextureSheetAnimationScript>(R"({
        "MeshRenderer": { "mesh": "Meshes/Quad" }, "RenderQuadScript": { "MeshRenderer": "@." },
        "TextureSheetAnimationScript": { "RenderQuad": "@." } })");
    // This is a reference to the live rectangle, so each check below reads what the sheet wrote
    // last.
    const Rect& uv = sheet.RenderQuad->MeshRenderer->uvRect;

    // Four columns and two rows make a tile 0.25 wide and 0.5 high. The first tile has y 0.5
    // because y counts up from the bottom of the texture.
    sheet.SetTextureSheetData(4, 2, 8, 10);
    EXPECT_EQ(uv, (Rect{0, 0.5f, 0.25f, 0.5f}));
    // Row 0 is the top of the sheet.
    sheet.SetFrame(5);
    // Tile 5 is column 1 of row 1, as 5 = 1 * 4 + 1, hence x 0.25 and y 0.
    EXPECT_EQ(uv, (Rect{0.25f, 0, 0.25f, 0.5f}));
    // At 10 tiles a second, 0.25 seconds gives 2.5, so tile 2 is shown. The running animation
    // counts from its start and does not go on from the tile that SetFrame chose.
    RunSeconds(0.25f);
    EXPECT_EQ(uv, (Rect{0.5f, 0.5f, 0.25f, 0.5f}));
}

TEST_F(EffectsTest, ARewardCellGlidesToItsPlaceFadingOutAndIsGoneOnArrival) {
    auto& cell = Spawn<RewardItemInfoCell>(
        R"({ "position": [0, 2, 5], "RewardItemInfoCell": { "background": "@Back", "icon": "@Icon" },
        "/Back": { "Image": {} }, "/Icon": { "Image": {} } })");
    const Ref<SceneObject> object = cell.Owner();
    // The glide lasts one second. Half way, x has covered 5 of 10 and z has dropped from 5 to 2.5,
    // so the cell is heading for z 0 as well.
    cell.LerpToPositionAndFadeOut(10, 4, 1);
    RunSeconds(0.5f);
    EXPECT_NEAR(object->Position().x, 5, 0.2f);
    EXPECT_NEAR(object->Position().z, 2.5f, 0.1f);
    EXPECT_LT(cell.icon->color.a, 0.6f);
    EXPECT_LT(cell.background->color.a, 0.6f);
    // This makes 1.1 seconds in all, just past arrival. From here the cell reference must not be
    // used, only the Ref.
    RunSeconds(0.6f);
    EXPECT_FALSE(object);
}

TEST_F(EffectsTest, ACelebrationReadoutFadesInOverHalfASecondKeepingItsColour) {
    // The image starts red and fully transparent, so a fade that wrote a whole colour and not just
    // the alpha would show up in the last check.
    auto& image = Spawn<Image>(R"({ "Image": { "color": [1, 0, 0, 0] }, "/Label": { "Text": {} } })");
    const Ref<Text> label = image.Owner().GetComponentInChildren<Text>();
    image.StartRoutine(CelebrationMenu::FadeInReadout(image, label));
    RunSeconds(0.25f);
    EXPECT_NEAR(image.color.a, 0.5f, 0.1f);
    EXPECT_NEAR(label->color.a, image.color.a, 0.001f);
    RunSeconds(0.3f);
    EXPECT_EQ(image.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(label->color.a, 1);
}

TEST_F(EffectsTest, AColourPulseGoesBackToItsOwnColourAndSizeWhenReset) {
    auto& pulse = Spawn<PulseObjectBetweenColors>(R"({ "scale": 2, "Image": { "color": [1, 1, 1, 1] },
        "PulseObjectBetweenColors": { "targetColor": [1, 0, 0, 1], "scaleFactor": 1.5 } })");
    // The reset below has to undo a pulse that is under way, so these checks first prove that both
    // colour and size have moved.
    RunSeconds(0.25f);
    const Image& image = pulse.RequireComponent<Image>();
    EXPECT_LT(image.color.g, 1);
    EXPECT_GT(pulse.Owner().LocalScale().x, 2);

    pulse.ResetToInitialValues();
    EXPECT_EQ(image.color, Color::White);
    EXPECT_EQ(pulse.Owner().LocalScale().x, 2);
}

TEST_F(EffectsTest, AnAnimationEventPlaysASoundOnceOrLooping) {
    auto& sound = Spawn<SoundManager>(R"({ "SoundManager": { "AudioListener": "@Ears" }, "/Ears": {} })");
    // The event object is given no sound manager of its own; its sounds reach this one through
    // AppInterface, so it is set before the first play.
    AppInterface::SoundManager = &sound;
    auto& events = Spawn<AnimationEvent>(R"({ "AnimationEvent": {} })");
    AudioClip* clip = &Content::Load<AudioClip>("Sounds/Collect");

    events.PlayAudio(clip);
    events.PlayAudioLooping(clip);
    const std::vector<AudioSource*> playing = sound.AudioListener->GetComponents<AudioSource>();
    // Each call leaves a source of its own on the listener's object, in the order of the calls:
    // first the single play, then the loop.
    ASSERT_EQ(playing.size(), 2u);
    EXPECT_FALSE(playing[0]->loop);
    EXPECT_TRUE(playing[1]->loop);
    EXPECT_EQ(playing[1]->clip, clip);
}

} // namespace

TEST_F(EffectsTest, AScrollingBackgroundSlidesOnFromWhereItsLayoutPlacedItAndJumpsBackEachScreenWidth) {
    SceneObject& canvas = Spawn(R"({ "Canvas": {},
        "/Strip": { "RectTransform": { "anchor": "left", "position": [100, 0], "size": [50, 50] },
                    "UIScrollingBackground": { "scrollSpeed": 60 } } })");
    SceneObject& strip = *canvas.Find("Strip");
    const float width = Screen::Size().x;
    // Where the layout put it, plus the distance covered so far, within one screen width.
    const auto expected = [&] { return 100 + Maths::Repeat(Time::Now() * 60, width); };

    RunFrames(1);
    EXPECT_NEAR(strip.Position().x, expected(), 1.5);
    EXPECT_NEAR(strip.Position().y, Screen::Size().y / 2, 0.5);
    // Three quarters of a screen width is still the first lap. The half width that follows makes
    // 1.25 in all, so the strip has jumped back and stands about a quarter of a width past 100.
    RunSeconds(width / 60 * 0.75f);
    EXPECT_NEAR(strip.Position().x, expected(), 1.5);
    RunSeconds(width / 60 * 0.5f);
    EXPECT_LT(strip.Position().x, 100 + width / 2);
    EXPECT_NEAR(strip.Position().x, expected(), 1.5);
}
