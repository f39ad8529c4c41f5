/*
 * Paints sprites described in JSON and samples the pictures to check placing, colour, erasing,
 * nesting and outlines. It also checks that faulty descriptions are refused and that regions in
 * the atlas are reused and kept apart. The sprite tests pass only the fields that matter to Load,
 * which registers them as new content and loads it. ColorAt then reads a picture in the same
 * coordinates that the layers use.
 */
#include "engine/render/Sprite.h"

#include "core/maths/Geometry.h"
#include "engine/render/sprites/Atlas.h"
#include "engine/render/sprites/SpritePainter.h"
#include "support/engine/EngineTest.h"

namespace {

class SpriteTest : public EngineTest {
protected:
    const Sprite& Load(const std::string& fields) {
        // The number makes each path new, so a later call does not get an earlier sprite back. It
        // keeps counting when the engine restarts within a test.
        const std::string path = "Sprites/Test" + std::to_string(_loaded++);
        AddContent(path, R"({"$type": "Sprite", )" + fields + "}");
        return Content::Load<Sprite>(path);
    }

private:
    int _loaded = 0;
};

/// The colour at a point given as layers give theirs.
std::string ColorAt(const Bitmap& picture, float x, float y) {
    // Both axes are measured in picture heights from the centre, and y is turned over because rows
    // run downwards. In a picture of 100 by 100 the point 0.25, 0.25 is sampled at 75, 25.
    const Pixel pixel = picture.Sample(picture.Width() / 2.0f + x * picture.Height(), (0.5f - y) * picture.Height());
    return Color{pixel.r, pixel.g, pixel.b, pixel.a}.ToString();
}

} // namespace

TEST_F(SpriteTest, LayersArePlacedColouredAndErasedInOrder) {
    const Bitmap picture = SpritePainter::Paint(Load(R"("layers": [
        {"shape": "Box", "size": [0.9, 0.2], "rotation": 45, "color": "#f00"},
        {"offset": [-0.3, 0.3], "scale": 0.2, "color": "#00f"},
        {"scale": 0.1, "erase": true}])"));
    // The long box turned by 45 degrees runs from bottom left to top right, so this point is on it
    // and its mirror image at 0.25, -0.25 is empty.
    EXPECT_EQ(ColorAt(picture, 0.25f, 0.25f), "#FF0000FF");
    EXPECT_EQ(ColorAt(picture, -0.3f, 0.3f), "#0000FFFF");
    EXPECT_EQ(ColorAt(picture, 0.25f, -0.25f), "#00000000");
    // The last layer erases what lies under it, leaving the middle of the box fully transparent.
    EXPECT_EQ(ColorAt(picture, 0, 0), "#00000000");
}

TEST_F(SpriteTest, ANestedSpriteCanBeFlippedAndRecoloured) {
    const Bitmap picture = SpritePainter::Paint(Load(R"("layers": [{"flip": true, "hue": 120,
        "sprite": {"layers": [{"offset": [0.3, 0], "scale": 0.3, "color": "#f00"}]}}])"));
    // The flip moves the spot from 0.3 to -0.3, and a hue turn of 120 degrees makes red green.
    EXPECT_EQ(ColorAt(picture, -0.3f, 0), "#00FF00FF");
    EXPECT_EQ(ColorAt(picture, 0.3f, 0), "#00000000");
}

TEST_F(SpriteTest, TheOutlineStaysInsideThePicture) {
    const Bitmap picture = SpritePainter::Paint(Load(R"("layers": [{"color": "#f00"}], "outline": 0.1)"));
    EXPECT_EQ(ColorAt(picture, 0.35f, 0), "#FF0000FF");
    // The outline takes the outer tenth, from 0.4 to 0.5, and is white when no colour is given.
    // The point 0.4, 0.4 is about 0.57 from the centre, outside the round shape.
    EXPECT_EQ(ColorAt(picture, 0.45f, 0), "#FFFFFFFF");
    EXPECT_EQ(ColorAt(picture, 0.4f, 0.4f), "#00000000");
}

// Each string has one wrong value and is printed on failure, so a case that slips through can be
// told from the rest.
TEST_F(SpriteTest, FaultyFieldsAreContentErrors) {
    for (const char* fields : {R"("emoji": "egg")", R"("emoji": "🥚🥚")", R"("layers": ["7"])",
                               R"("layers": [{"emoji": "x"}])", R"("resolution": 0)", R"("aspect": 100)"})
        EXPECT_THROW(Load(fields), ContentError) << fields;
}

TEST_F(SpriteTest, ReloadedContentTakesNoMoreRoomInTheAtlas) {
    const AtlasRegion* first = &Load(R"("emoji": "👩‍🍳")").Region();
    RestartEngine();
    // The path is a new one and the engine has restarted, so the same address means that the
    // region was found by its picture.
    EXPECT_EQ(&Load(R"("emoji": "👩‍🍳")").Region(), first);
    // The cook is a joined sequence that begins with this very character, so a lookup by the first
    // character alone would confuse the two.
    EXPECT_NE(&Load(R"("emoji": "👩")").Region(), first);
}

TEST(Atlas, RegionsKeepTheirGuttersAndSpillOnToNewPages) {
    Atlas atlas(1);
    for (int i = 0; i < 40; ++i) {
        // Widths grow from 300 to 573 and heights cycle through 200, 350 and 500, so the regions
        // do not pack into even rows.
        const int width = 300 + i * 7;
        const int height = 200 + i % 3 * 150;
        atlas.Add(width, height, std::vector<std::uint8_t>(std::size_t(width) * height));
    }
    const auto cell = [](const AtlasRegion& r) {
        // Each region is widened by its gutter, so two cells that do not overlap also leave room
        // between their pictures.
        return Rect{float(r.x), float(r.y), float(r.width), float(r.height)}.Expanded(Atlas::Gutter);
    };
    for (const AtlasRegion& region : atlas.Regions()) {
        EXPECT_LE(std::max(cell(region).XMax(), cell(region).YMax()), Atlas::PageSize);
        // Compares each pair. Regions on different pages may have the same coordinates.
        for (const AtlasRegion& other : atlas.Regions())
            EXPECT_FALSE(&other != &region && other.page == region.page && cell(other).Overlaps(cell(region)));
    }
    EXPECT_GT(atlas.Regions().back().page, 0u);
}
