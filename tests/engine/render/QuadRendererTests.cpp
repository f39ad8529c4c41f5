/*
 * Draws quad lists into a small framebuffer and reads pixels back to check what the shaders and
 * batches really show. The fixture maps one unit to one pixel with y pointing up, so a position in
 * a list is also the pixel to look at. Most tests fill the shared list and call Render, which
 * clears the surface, draws, empties the list and returns the picture. The test of long batches
 * draws by itself because it passes a handover.
 */
#include "engine/render/gl/QuadRenderer.h"

#include "engine/render/QuadList.h"
#include "engine/render/Sprite.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Handover.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"
#include "support/fakes/GlContext.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace {

constexpr int Side = 100;
constexpr Rect Whole{0, 0, Side, Side};

class QuadRendererTest : public testing::Test {
protected:
    // Runs before the first fixture is built, so there is a context by the time the framebuffer
    // and the renderer are constructed as members.
    static void SetUpTestSuite() { RequireGlContext(); }

    /// Draws the list over black and empties it.
    Screenshot Render() {
        surface.Clear(Color::Black);
        renderer.Draw(list, glm::ortho<float>(0, Side, 0, Side));
        // Lets one test render several pictures in a loop without the earlier quads showing
        // through.
        list.Clear();
        return surface.Read();
    }

    Framebuffer surface{{Side, Side}};
    QuadRenderer renderer;
    QuadList list;
};

} // namespace

// Only the second corner factor is 0, so the top right corner is square and its pixel at 97, 97
// shows the border. The top left one is rounded: 2, 97 lies about 39 from the arc's centre at 30,
// 70, beyond the radius of 30. The pixel at height 9 is above the border of 4 but within the lip
// of 10, where red is halved.
TEST_F(QuadRendererTest, APanelHasItsCornersBorderAndLip) {
    list.AddPanel(Whole, {.color = Color::Red,
                          .radius = 30,
                          .corners = {1, 0, 1, 1},
                          .border = 4,
                          .borderColor = Color::Blue,
                          .lip = 10,
                          .lipShade = 0.5f});
    const Screenshot shot = Render();
    EXPECT_EQ(shot.At({50, 50}), Color::Red);
    EXPECT_EQ(shot.At({2, 97}), Color::Black);
    EXPECT_EQ(shot.At({97, 97}), Color::Blue);
    EXPECT_NEAR(shot.At({50, 9}).r, 0.5f, 0.01f);
}

// Turning fills start at the top: three quarters clockwise leave the top left dark, and one
// quarter counterclockwise lights just that. An amount above 1 counts as full, while one that is
// not finite shows nothing.
TEST_F(QuadRendererTest, FillsShowTheRightPart) {
    using enum QuadFill::Kind;
    // The quarters that are lit: top left, top right, bottom left, bottom right.
    const std::pair<QuadFill, const char*> cases[] = {
        {{FromLeft, 0.5f}, "#.#."}, {{FromRight, 0.5f}, ".#.#"},  {{FromBottom, 0.5f}, "..##"},
        {{FromTop, 0.5f}, "##.."},  {{Clockwise, 0.75f}, ".###"}, {{CounterClockwise, 0.25f}, "#..."},
        {{FromLeft, 7}, "####"},    {{FromLeft, NAN}, "...."},    {{Clockwise, INFINITY}, "...."},
    };
    Sprite square;
    square.layers = {{.shape = SpriteShape::Box}};
    Sprite panel;
    panel.panel = PanelStyle{.radius = 8};
    // A sprite made of layers and one made of a panel are different kinds of quad, so both go
    // through the same cases.
    for (const Sprite* sprite : {&square, &panel}) {
        for (const auto& [fill, expected] : cases) {
            list.AddSprite(Whole, *sprite, Color::White, {.fill = fill});
            const Screenshot shot = Render();
            std::string lit;
            // The points follow the order of the expected string. Height 75 is the upper half,
            // since y points up.
            for (const Vector2Int point : {Vector2Int{25, 75}, {75, 75}, {25, 25}, {75, 25}})
                lit += shot.At(point).r > 0.5f ? '#' : '.';
            EXPECT_EQ(lit, expected);
        }
    }
}

TEST_F(QuadRendererTest, OnlyTheImagesAskedToAreGreyedOrSilhouetted) {
    Sprite square;
    square.layers = {{.shape = SpriteShape::Box, .color = Color::Red}};
    // Without this the square would keep its shape and not fill a column 30 wide and 100 high.
    list.AddSprite({0, 0, 30, Side}, square, Color::White, {.preserveAspect = false});
    list.AddSprite({30, 0, 30, Side}, square, Color::White, {.preserveAspect = false, .greyscale = 1});
    list.AddSprite({60, 0, 30, Side}, square, Color::White, {.preserveAspect = false});
    // Tinting red with blue by multiplying would give black, so a blue column proves that the
    // silhouette replaces the sprite's own colour.
    list.AddSprite({90, 0, 10, Side}, square, Color::Blue, {.preserveAspect = false, .silhouette = 1});

    const Screenshot shot = Render();
    EXPECT_EQ(shot.At({15, 50}), Color::Red);
    // Pure red turns into grey by its weight in brightness, 0.299, so the green channel rises from
    // 0 to that.
    EXPECT_NEAR(shot.At({45, 50}).g, 0.299f, 0.01f);
    EXPECT_EQ(shot.At({75, 50}), Color::Red);
    EXPECT_EQ(shot.At({95, 50}), Color::Blue);
}

// The two clips leave 40 to 60 across. Had the transform moved them by 10 as it moves the
// rectangles, the red would run from 50 to 70 and the pixels at 40 and 60 would differ.
TEST_F(QuadRendererTest, ClipsNestAndIgnoreTheTransform) {
    list.SetTransform(glm::translate(Matrix4(1), {10, 0, 0}));
    list.PushClip({0, 0, 60, Side});
    list.PushClip({40, 0, 60, Side});
    list.AddRect(Whole, Color::Red);
    // The transform puts it at 80 to 90, wholly outside the clip, so it is not even stored.
    list.AddRect({70, 0, 10, 10}, Color::Green);
    EXPECT_EQ(list.Quads().size(), 1u);
    list.PopClip();
    // Only the outer clip, 0 to 60, is left. The pixel at 15 would be dark if the inner one still
    // applied.
    list.AddRect({0, 0, Side, 10}, Color::Blue);

    const Screenshot shot = Render();
    EXPECT_EQ(shot.At({39, 50}), Color::Black);
    EXPECT_EQ(shot.At({40, 50}), Color::Red);
    EXPECT_EQ(shot.At({59, 50}), Color::Red);
    EXPECT_EQ(shot.At({60, 50}), Color::Black);
    EXPECT_EQ(shot.At({15, 5}), Color::Blue);
}

TEST_F(QuadRendererTest, SpritesStandUprightAndTile) {
    Sprite sprite;
    sprite.layers = {{.shape = SpriteShape::Box, .offset = {-0.25f, 0.25f}, .scale = 0.5f, .color = Color::Green}};
    // The area shows two repeats, starting half a repeat early. Pixel 37 falls at -0.5 + 2 * 0.375
    // = 0.25, in the green left half, and pixel 87 at 1.25, the same place one repeat on. Pixel 12
    // falls at -0.25, which wraps to 0.75 and is empty.
    list.AddTiledSprite(Whole, sprite, {-0.5f, 0, 2, 1});
    const Screenshot shot = Render();
    EXPECT_EQ(shot.At({12, 75}), Color::Black);
    EXPECT_EQ(shot.At({37, 75}), Color::Green);
    EXPECT_EQ(shot.At({37, 25}), Color::Black);
    EXPECT_EQ(shot.At({87, 75}), Color::Green);
}

TEST_F(QuadRendererTest, ALongBatchHandedOverInPiecesKeepsItsOrder) {
    // 25 layers of one-pixel columns, each layer redder than the last, all in one batch.
    constexpr int Layers = 25;
    // Whole-number division gives the layer: quads 0 to 99 are layer 0 with no red, and quads 2400
    // to 2499 are layer 24 with red at 24 / 24 = 1.
    for (int quad = 0; quad < Layers * Side; ++quad)
        list.AddRect({float(quad % Side), 0, 1, Side}, Color(float(quad / Side) / (Layers - 1), 1, 0));
    ASSERT_EQ(list.Batches().size(), 1u);

    Handover handover;
    surface.Clear(Color::Black);
    // The 2,500 quads are 5,000 triangles, drawn as 2,000, 2,000 and 1,000, with a handover
    // between one piece and the next.
    EXPECT_EQ(renderer.Draw(list, glm::ortho<float>(0, Side, 0, Side), QuadRenderer::Depth::Ignore, &handover), 3);
    EXPECT_EQ(handover.Pieces(), 2) << "after 2,000 and 4,000 of its 5,000 triangles";
    const Screenshot shot = surface.Read();
    for (const int x : {0, 37, Side - 1})
        EXPECT_EQ(shot.At({x, 50}), Color(1, 1, 0)) << "the last layer covers column " << x;
}

// The three points step outwards from the middle of the stem to the outline and then past it. The
// first would be blue if the outline were drawn over the letter.
TEST_F(QuadRendererTest, ALetterLiesOverItsOutline) {
    TextStyle style;
    style.outline = 0.1f;
    style.outlineColor = Color::Blue;
    TextLayout("I", {.style = &style, .fontSize = 80}).Draw(list, Whole, Color::Red);
    const Screenshot shot = Render();
    EXPECT_EQ(shot.At({50, 50}), Color::Red);
    EXPECT_EQ(shot.At({59, 50}), Color::Blue);
    EXPECT_EQ(shot.At({68, 50}), Color::Black);
}
