/*
 * Drives board actions declared as JSON snippets and checks what they do to items, land and clouds
 * in a started game. Spawn turns a snippet into a live scene object. Some components act by
 * themselves, so tests run two frames before looking; others wait for Activate.
 */
#include "game/board/actions/ItemActions.h"
#include "drive/Board.h"
#include "engine/content/Content.h"
#include "engine/scene/Lifetime.h"
#include "game/board/land/Clouds.h"
#include "game/board/land/TapToClear.h"
#include "game/board/level/GameLevel.h"
#include "support/game/GameTest.h"

class ItemActionsTest : public GameTest {
protected:
    ItemActionsTest() { player.Start(); }

    SceneObject& Spawn(const std::string& json) {
        // Each snippet needs a content path of its own, or a later Spawn would reuse an earlier
        // one's. gtest builds a new fixture for every test, so the count starts again at 1.
        const std::string path = "Actions/" + std::to_string(++_spawned);
        AddContent(path, json);
        return *Instantiate(&Content::Load<SceneObject>(path));
    }

private:
    int _spawned = 0;
};

TEST_F(ItemActionsTest, ItemsAreCreatedTappedAndDestroyedForThePlayer) {
    // All three locations fall in cell 7 20, since 7.9 and 20.9 count as 7 and 20, yet three items
    // must end up on the board. The Ref turns false once the creator is gone.
    const Ref<SceneObject> creator = Spawn(R"({ "CreateItems": { "itemIDsToCreate": [103, 103, 103],
        "itemLocations": [[7.9, 0, 20.9], [7, 0, 20], [7, 0, 20]] } })");
    player.RunFrames(2);
    EXPECT_FALSE(creator);
    Drive(R"(expect cell 7 20 "Flour"
             expect items "Flour" 3)");

    Spawn(R"({ "DestroyItems": { "itemIDToDestroy": 103, "numToDestroy": 1 } })");
    player.RunFrames(2);
    EXPECT_EQ(Board::ItemsNamed("Flour").size(), 2u);

    // Each tap stores its item, and so changes the board under the loop.
    ExpectError("Item Wheat is not tappable.");
    Spawn(
        R"({ "AutoTapItem": { "itemsToTap": ["ItemPrefabs/Grain/Wheat", "ItemPrefabs/Grain/Flour"], "tapAllReachable": true } })")
        .RequireComponent<AutoTapItem>()
        .Activate();
    Drive(R"(wait until items "Flour" 0)");
}

TEST_F(ItemActionsTest, OnlyLandThatCanBeClearedNowFlashes) {
    const SceneObject& level = GameLevel::Current()->Owner();
    const auto pulses = [&](const char* name) {
        return level.Find(name)->RequireComponent<TapToClear>().enableScaling;
    };
    CloudFlash& flash = Spawn(R"({ "CloudFlash": {} })").RequireComponent<CloudFlash>();

    flash.Activate();
    EXPECT_TRUE(pulses("Glade"));
    EXPECT_FALSE(pulses("Hilltop"));
    flash.Deactivate();
    EXPECT_FALSE(pulses("Glade"));
}

TEST_F(ItemActionsTest, CloudLayersArePlacedOnceByHowMuchLandIsInShade) {
    struct Case {
        int shades;
        std::optional<float> x;
    };
    // nullopt stands for layers that keep their starting -9. The neighbours 1871, 1872 and 1873
    // give three different places, so a limit that is off by one shows.
    const Case cases[] = {{0, std::nullopt}, {1871, 6}, {1872, 4}, {1873, 0}, {1900, 2}, {1901, 0}};
    for (const Case& test : cases) {
        SceneObject& root =
            Spawn(R"({ "CloudMonitor": { "zClouds": "@Z", "xClouds": "@X", "shadowContainer": "@Shades" },
            "/Z": { "position": [0, 0, -9] }, "/X": { "position": [-9, 0, 0] }, "/Shades": {} })");
        for (int shade = 0; shade < test.shades; ++shade)
            SceneObject::Create("Shade", root.Find("Shades"));
        player.RunFrames(2);
        // A shade added after placement must not move the layers: 1871 and a late one make 1872,
        // which by itself would give 4, but 6 is still expected.
        if (test.shades > 0)
            SceneObject::Create("Late", root.Find("Shades"));
        player.RunFrames(2);

        const float x = test.x.value_or(-9);
        EXPECT_EQ(root.Find("X")->Position(), Vector3(x, 0, 0)) << test.shades << " in shade";
        EXPECT_EQ(root.Find("Z")->Position(), Vector3(0, 0, x)) << test.shades << " in shade";
        Destroy(root);
    }
}
