/*
 * Checks how SplitTestManager settles each test on one of two values, from the saved file where it
 * holds a group and from a random draw where it doesn't. The cases share one manager, so a second
 * Initialize has to replace what the first one set.
 */
#include "game/economy/splittests/SplitTestManager.h"

#include "support/engine/EngineTest.h"

namespace {

using SplitTestManagerTest = EngineTest;

TEST_F(SplitTestManagerTest, SavedGroupsAreKeptAndTheRestAreDrawn) {
    auto& manager = Spawn<SplitTestManager>(
        R"({"SplitTestManager": {"splitTestData": {"splitTests": [["a", 1, 2, 30], ["b", 3, 4, 30]]}}})");
    // A draw below 30 picks the second value: 29 turns a into 2, while 30 leaves b at 3. Toggles
    // pair with names by position, so in the third case b takes false and a, left without a
    // toggle, is drawn. Truncated JSON counts as no file.
    const struct {
        const char* file;
        std::vector<int> draws;
    } cases[] = {
        {nullptr, {29, 30}},
        {R"({"splitTestIdentifiers":["gone","b","a"],"splitTestToggles":[true,false,true]})", {}},
        {R"({"splitTestIdentifiers":["b","a"],"splitTestToggles":[false]})", {0}},
        {R"({"splitTestIdentifiers":["a",)", {0, 99}},
    };
    for (const auto& [file, draws] : cases) {
        if (file)
            platform.files.WriteText(manager.SplitTestFilePath(), file);
        platform.random.QueueInts(draws);
        // A draw too many would take this one.
        platform.random.QueueInts({-1});

        manager.Initialize();

        EXPECT_EQ(Random::Range(-1, 0), -1);
        EXPECT_EQ(manager.SplitTestValue("a"), 2);
        EXPECT_EQ(manager.SplitTestValue("b"), 3);
        EXPECT_EQ(platform.files.ReadText(manager.SplitTestFilePath()),
                  R"({"splitTestIdentifiers":["a","b"],"splitTestToggles":[true,false]})");
    }
    EXPECT_THROW(manager.SplitTestValue("gone"), KeyNotFoundException);

    manager.ClearSplitTestData();
    EXPECT_FALSE(platform.files.FileExists(manager.SplitTestFilePath()));
    // These draws reverse both groups, so a value left over from the loop would show.
    platform.random.QueueInts({99, 0});
    manager.Initialize();
    EXPECT_EQ(manager.SplitTestValue("a"), 1);
    EXPECT_EQ(manager.SplitTestValue("b"), 4);
}

} // namespace
