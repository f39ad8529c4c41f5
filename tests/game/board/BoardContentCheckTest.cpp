/*
 * Runs the board's content rules over the real content folder, held in memory with one snippet
 * swapped, and compares the complete list of fault messages. The unchanged content has to give no
 * faults, which is what lets the other tests put every message down to their own edit. The
 * engine's general check runs first on the same files, so an edit must still be content that the
 * engine accepts.
 */
#include "game/board/BoardContentCheck.h"
#include "engine/Engine.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/ContentLibrary.h"
#include "support/TestPaths.h"
#include "support/TestPlatform.h"

#include <fstream>
#include <gmock/gmock.h>
#include <sstream>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The game's own content with one file changed.
class BoardContentCheckTest : public testing::Test {
protected:
    BoardContentCheckTest() { files.AddFolder(SourcePath("content")); }

    /// Replaces the first `from` in the content file at `path` with `to`.
    void Change(const std::string& path, const std::string& from, const std::string& to) {
        // Read from the disk and not from `files`, so a second change to the same path starts from
        // the original text and loses the first.
        std::ifstream file(SourcePath("content") / (path + ".json"));
        std::stringstream text;
        text << file.rdbuf();
        std::string json = text.str();
        const std::size_t at = json.find(from);
        // Catches a snippet that no longer matches after the content was edited. The assertion
        // leaves only this helper: the calling test goes on, with the content as it was.
        ASSERT_NE(at, std::string::npos) << from << " is not in " << path;
        files.Add(path + ".json", json.replace(at, from.size(), to));
    }

    // Builds a new engine on each call, so it sees the files as they are now. The general check is
    // an EXPECT because a fatal assertion can't be used in a function that returns a value.
    std::vector<std::string> Faults() {
        const Engine engine(files);
        EXPECT_THAT(engine.GetContent().CheckAll(), IsEmpty());
        return BoardContentCheck::Faults(engine.GetContent(), files);
    }

    // Declared before `files`, so it is set up first and torn down last.
    const TestPlatform platform;
    ContentFiles files;
};

// The baseline for the tests below: a fault in the shipped content would turn up in their exact
// lists as well.
TEST_F(BoardContentCheckTest, TheGameHoldsToEveryRule) {
    EXPECT_THAT(Faults(), IsEmpty());
}

TEST_F(BoardContentCheckTest, AFaultNamesTheFileTheFieldAndWhatItClashesWith) {
    // Each row is one edit and the full text it must produce. In the Twig#2 row, position [11, 0,
    // 10] becomes [10, 0, 10]; the cell is the first and third number, so the item lands on 10 10,
    // where Twig already stands.
    const struct {
        const char* path;
        // Must be exact down to the spaces, and the first match wins. The opening quote matters:
        // "sprite" with its quote doesn't match inside "iconSprite", so the two Rooster picture
        // rows change different fields.
        const char* from;
        const char* to;
        const char* fault;
        // Set only where one edit breaks two rules, as when Hen becomes an appliance: it differs
        // from its folder and also has no recipe set. ElementsAre compares in order, so this is
        // the second fault of the list.
        const char* alsoFault = nullptr;
    } cases[] = {
        {"ItemPrefabs/Poultry/Hen", R"("uniqueId": 113)", R"("uniqueId": 111)",
         "ItemPrefabs/Poultry/Hen.json: BaseItemScript.uniqueId: duplicate items for id 111! Hen and Egg: "
         "ItemPrefabs/Poultry/Egg.json has it too"},
        {"ItemPrefabs/Poultry/Rooster", R"("nextMergeItem": "ItemPrefabs/Poultry/Peacock")",
         R"("nextMergeItem": "ItemPrefabs/Poultry/Chick")",
         "ItemPrefabs/Poultry/Rooster.json: BaseItemScript.nextMergeItem: leads back to ItemPrefabs/Poultry/Chick, "
         "an earlier step of its chain"},
        {"ItemPrefabs/Poultry/Rooster", R"("iconSprite": "🐓")", R"("iconSprite": "🐥")",
         "ItemPrefabs/Poultry/Rooster.json: BaseItemRendererScript.iconSprite: the same icon as "
         "ItemPrefabs/Poultry/Chick, an earlier step of its merge chain; steps must look unlike"},
        // An ingredient that loads as an appliance: its base has every child that it changes.
        {"ItemPrefabs/Poultry/Hen", R"("extends": "Templates/Ingredient")", R"("extends": "Templates/Appliance")",
         "ItemPrefabs/Poultry/Hen.json: extends: Templates/Appliance is another kind than the rest of "
         "ItemPrefabs/Poultry/, which are made from Templates/Ingredient",
         "ItemPrefabs/Poultry/Hen.json: ApplianceScript.recipeSets: an appliance needs at least one recipe set; with "
         "none its cooking window opens empty"},
        {"ItemPrefabs/Poultry/Rooster", R"("sprite": "🐓")", R"("sprite": "🐔")",
         "ItemPrefabs/Poultry/Rooster.json: /Model/Picture SpriteRenderer.sprite: the same picture on the board as "
         "ItemPrefabs/Poultry/Hen, an earlier step of its merge chain, though their icons differ; steps must look "
         "unlike"},
        // An appliance with nothing to cook, or nothing to be seen by.
        {"ItemPrefabs/Reef/TeaRoom", R"("recipeSets": ["Recipes/TeaRoom"], )", "",
         "ItemPrefabs/Reef/TeaRoom.json: ApplianceScript.recipeSets: an appliance needs at least one recipe set; with "
         "none its cooking window opens empty"},
        {"ItemPrefabs/Reef/TeaRoom", R"(, "MeshRenderer": { "mesh": "Meshes/Cottage" })", "",
         "ItemPrefabs/Reef/TeaRoom.json: /Model/Body MeshRenderer.mesh: an appliance needs a mesh for its body; with "
         "none it stands on the board unseen"},
        // Items placed in a level.
        {"Scenes/Reef", R"("/Twig#2": { "extends": "ItemPrefabs/Timber/Twig", "position": [11, 0, 10])",
         R"("/Twig#2": { "extends": "ItemPrefabs/Timber/Twig", "position": [10, 0, 10])",
         "Scenes/Reef.json: /Level/DefaultItems/Twig#2 position: the cell 10 10 is taken by "
         "/Level/DefaultItems/Twig"},
        {"Scenes/Reef", R"("position": [12, 0, 11])", R"("position": [1, 0, 1])",
         "Scenes/Reef.json: /Level/DefaultItems/Twig#3 position: the cell 1 1 is no land"},
        {"Scenes/Cove", R"("/DefaultItems": {)",
         R"("/DefaultItems": { "/Stray": { "extends": "ItemPrefabs/Timber/Twig", "position": [15, 0, 10] },)",
         "Scenes/Cove.json: /Level/DefaultItems/Stray position: the cell 15 10 is Road land, and this item stands "
         "only on Default"},
        {"Scenes/Cove", R"("UnlockArea": { "areaSize": [4, 4] })",
         R"("UnlockArea": { "areaSize": [4, 4], "onlyAllowedItem": "ItemPrefabs/Treasures/Shell" })",
         "Scenes/Cove.json: /Level/DefaultItems/Chest position: the cell 11 4 is kept for Shell by "
         "/Level/Land/Island/Point"},
    };
    for (const auto& [path, from, to, fault, alsoFault] : cases) {
        // All rows share one fixture, so the content is loaded afresh; otherwise the edits of
        // earlier rows would add their faults to this one.
        files = {};
        files.AddFolder(SourcePath("content"));
        Change(path, from, to);
        if (alsoFault)
            EXPECT_THAT(Faults(), ElementsAre(fault, alsoFault)) << path << ": " << to;
        else
            EXPECT_THAT(Faults(), ElementsAre(fault)) << path << ": " << to;
    }
}

// Once Peacock leads to Egg, every step has one before it and the chain has no natural start.
// Walking from the lowest id, Egg's 111, makes Peacock's link the one that closes the loop. A walk
// from another step would blame another file.
TEST_F(BoardContentCheckTest, AChainThatIsAllLoopIsNamedOnceFromItsLowestId) {
    // The comma is part of the snippet, so the new field fits in before whatever follows and the
    // JSON stays valid.
    Change("ItemPrefabs/Poultry/Peacock", R"("uniqueId": 115,)",
           R"("uniqueId": 115, "nextMergeItem": "ItemPrefabs/Poultry/Egg",)");

    // Every step of the loop leads back, but the chain is one fault.
    EXPECT_THAT(Faults(), ElementsAre("ItemPrefabs/Poultry/Peacock.json: BaseItemScript.nextMergeItem: leads back to "
                                      "ItemPrefabs/Poultry/Egg, an earlier step of its chain"));
}

} // namespace
