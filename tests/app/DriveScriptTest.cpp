#include "core/text/Format.h"
#include "drive/Script.h"
#include "engine/content/Content.h"
#include "engine/scene/Lifetime.h"
#include "support/game/GameTest.h"

#include <regex>
#include <sstream>

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

/// A script line and what its error must say.
struct Refusal {
    const char* line;
    const char* error;
};

class DriveScriptTest : public GameTest {
protected:
    void ExpectRefusals(std::initializer_list<Refusal> refusals) {
        for (const Refusal& refusal : refusals)
            EXPECT_THAT([&] { Drive(refusal.line); }, ThrowsMessage<DriveError>(HasSubstr(refusal.error)))
                << refusal.line;
    }
};

TEST_F(DriveScriptTest, RepeatingNoTimesRunsNothingAndOnlyNumbersCompare) {
    // Merging what is not there fails, so this line passes only if it runs nothing.
    Drive("repeat 0 merge \"Nothing\"");
    Drive("expect no items \"Nothing\" > 5\nexpect items \"Nothing\" < 5");

    // The cell holds no number, so neither a comparison nor its opposite holds.
    for (const char* line : {"expect no cell 3 3 > 5", "expect cell 3 3 > 5", "expect no cell 3 3 < 5"})
        EXPECT_THAT([&] { Drive(line); }, ThrowsMessage<DriveError>(HasSubstr("which is no number"))) << line;
    EXPECT_THAT([&] { Drive("repeat -1 back"); }, ThrowsMessage<DriveError>(HasSubstr("fewer than 0")));
}

TEST_F(DriveScriptTest, LinesTypedAtTheGameReportAFailureAndGoOn) {
    AddContent("ItemPrefabs/Test/BrownEgg",
               R"({ "extends": "ItemPrefabs/Poultry/Egg", "BaseItemScript": { "uniqueId": 9901 } })");
    std::istringstream typed("allow-error \"\"\nwait until board\nmerge \"Nothing\"\nspawn \"BrownEgg\" 10 15\n"
                             "frobnicate\n");
    std::ostringstream said;
    Script(player, said).Run(typed, "input", Script::OnFailure::Report);

    EXPECT_THAT(said.str(), HasSubstr("input:3: merge \"Nothing\""));
    EXPECT_THAT(said.str(), HasSubstr("input:5: frobnicate"));
    // The line between the two failures still played.
    Drive("expect items \"BrownEgg\" 1");
    // A script read from a file ends at its first failure.
    std::istringstream file("merge \"Nothing\"\nspawn \"BrownEgg\" 10 16\n");
    EXPECT_THAT([&] { Script(player, said).Run(file, "file.drive"); },
                ThrowsMessage<DriveError>(HasSubstr("file.drive:1:")));
    Drive("expect items \"BrownEgg\" 1");
}

TEST_F(DriveScriptTest, FilesAreNamedWithinTheDataFolderAndPatternsMatchWholeNames) {
    Drive("restart");
    Drive("expect file \"GameData/Save*.dat\"\nexpect file \"*/SaveGame.dat\"\nexpect no file \"*/Game.dat\"");
    Drive("expect no file \"GameData/*/SaveGame.dat\"");

    ExpectRefusals({
        {"truncate \"../outside\" 0", "within the data folder"},
        {"expect file \"../*\"", "within the data folder"},
        {"truncate \"GameData/Nothing.dat\" 0", "no such file"},
        {"truncate \"GameData/SaveGame.dat\" 100000000", "at most its own length"},
        {"truncate \"GameData/SaveGame.dat\" -1", "at most its own length"},
        {"qa", "before the game starts"},
    });
    Drive("expect file \"GameData/SaveGame.dat\"");
}

TEST_F(DriveScriptTest, LabelsTellTheirColourAndWhetherTheirControlIsGreyed) {
    // A price badge: its button only holds whether it would answer, and is switched off.
    AddContent("Test/Panel", R"({
      "Canvas": { "sortingOrder": 20 },
      "/Price": { "RectTransform": { "position": [-100, 0], "size": [120, 60] }, "Image": {},
                  "Button": { "enabled": false, "interactable": false },
                  "/Amount": { "RectTransform": { "anchor": "stretch" }, "Text": { "text": "Nine", "color": "#cc0000" } } },
      "/Note": { "RectTransform": { "position": [200, 0], "size": [120, 60] }, "Text": { "text": "Plain" } }
    })");
    Drive("wait 0.1");
    const Ref<SceneObject> panel = Instantiate(&Content::Load<SceneObject>("Test/Panel"));
    Drive("expect colour \"Nine\" \"#cc0000\"\nexpect colour \"Price/Amount\" \"#c00\"\nexpect no colour \"Nine\" red");
    Drive("expect greyed \"Nine\"\nexpect no greyed \"Plain\"\nexpect no greyed \"Note\"");
    Drive("expect distance \"Price\" \"Note\" 300\nexpect distance \"Note\" \"Plain\" < 1");

    // What is not on the screen neither holds nor fails to.
    for (const char* line : {"expect colour \"Gone\" red", "expect no colour \"Gone\" red", "expect greyed \"Gone\"",
                             "expect no greyed \"Gone\"", "expect distance \"Note\" \"Gone\" > 0",
                             "expect no distance \"Gone\" \"Note\" > 0"})
        EXPECT_THAT([&] { Drive(line); }, ThrowsMessage<DriveError>(HasSubstr("named \"Gone\""))) << line;
    EXPECT_THAT([&] { Drive("expect colour \"Nine\" reddish"); }, ThrowsMessage<DriveError>(HasSubstr("no colour")));
}

TEST_F(DriveScriptTest, SpawnPlacesAnItemThatIsSavedAndSaysWhyItCannot) {
    // Two kinds that show one name; only their templates' names tell them apart.
    for (const auto& [name, id] : {std::pair("BrownEgg", "9901"), std::pair("BlueEgg", "9902")})
        AddContent(std::string("ItemPrefabs/Test/") + name,
                   std::string(R"({ "extends": "ItemPrefabs/Poultry/Egg", "BaseItemScript": { "uniqueId": )") + id +
                       R"(, "displayName": "Speckled Egg" } })");
    Drive("wait until board\nspawn \"BrownEgg\" 10 15\nrestart\nwait until board\nexpect items \"BrownEgg\" 1");

    ExpectRefusals({
        {"spawn \"Speckled Egg\" 10 15", "more than one item is called \"Speckled Egg\": name its template"},
        {"spawn \"Nothing\" 10 15", "there is no item \"Nothing\""},
        {"spawn \"BlueEgg\" 10 15", "(10, 15) is taken by Speckled Egg"},
        {"spawn \"BlueEgg\" 1 1", "(1, 1) is no land"},
        {"spawn \"BlueEgg\" 20 20", "(20, 20) is land where no item stands"},
    });
    Drive("expect no items \"BlueEgg\" > 0");
}

TEST_F(DriveScriptTest, SpawnMakesAGroupThatMergesAsOneAroundWhatStandsInTheWay) {
    for (const auto& [name, id] : {std::pair("BrownEgg", "9901"), std::pair("BlueEgg", "9902")})
        AddContent(std::string("ItemPrefabs/Test/") + name,
                   std::string(R"({ "extends": "ItemPrefabs/Poultry/Egg", "BaseItemScript": { "uniqueId": )") + id +
                       "} }");
    // Among the wheat and the sheaves of home's meadow, and another in the way.
    Drive("wait until board\nspawn \"BlueEgg\" 10 15");
    Drive("spawn 6 \"BrownEgg\" near 10 16\nexpect items \"BrownEgg\" 6");
    // Six in one group make two at a single merge, whichever of them a finger lifts first.
    Drive("merge \"BrownEgg\"\nwait 2\nexpect items \"BrownEgg\" 0\nexpect items \"BlueEgg\" 1");

    ExpectRefusals({
        {"spawn 500 \"BrownEgg\" near 10 16", "no room for 500 of BrownEgg in a block two cells deep"},
        {"spawn 2 \"BrownEgg\" 10 16", "needs \"near\" and a cell"},
        {"spawn 0 \"BrownEgg\" near 10 16", "at least one"},
    });
}

TEST_F(DriveScriptTest, ATapOnACoveredCellNamesWhatCoversIt) {
    Drive("wait until board\ntap \"Shop\"\nwait 1");
    EXPECT_THAT([&] { Drive("tap 10 15"); },
                ThrowsMessage<DriveError>(HasSubstr("the interface covers the cell (10, 15): it is covered by ")));
}

TEST_F(DriveScriptTest, HiddenNamesAnItemUnderAnotherItemsBadgeAndWhoseBadgeItIs) {
    // On home's shore the old boat's badge hangs over the cells behind it.
    Drive("wait until board\nwait 1\nexpect no hidden\nspawn \"Egg\" 6 15");
    EXPECT_THAT([&] { Drive("expect no hidden"); },
                ThrowsMessage<DriveError>(HasSubstr("  6  15  Egg, hidden by Old Boat's ")));
    std::ostringstream said;
    std::istringstream line("print hidden\n");
    Script(player, said).Run(line, "input");
    EXPECT_THAT(said.str(), HasSubstr("Egg, hidden by Old Boat's "));
}

TEST_F(DriveScriptTest, PrintBoardGivesTheCellsThatALargerItemCovers) {
    AddContent("ItemPrefabs/Test/LongPumpkin", R"({ "extends": "ItemPrefabs/Garden/PrizePumpkin",
      "BaseItemScript": { "uniqueId": 9903, "displayName": "Long Pumpkin", "gridSize": [2, 3] } })");
    Drive("wait until board\nspawn 1 \"LongPumpkin\" near 10 16");
    std::ostringstream said;
    std::istringstream line("print board\n");
    Script(player, said).Run(line, "input");
    const std::string board = said.str();

    std::smatch found;
    ASSERT_TRUE(std::regex_search(
        board, found, std::regex(R"( *(\d+) +(\d+)  Long Pumpkin \(9903\) covers (\d+) (\d+) to (\d+) (\d+)\n)")))
        << board;
    const auto at = [&](int index) { return std::stoi(found[index]); };
    EXPECT_EQ(at(1), at(3));
    EXPECT_EQ(at(2), at(4));
    EXPECT_EQ(at(5), at(1) + 1);
    EXPECT_EQ(at(6), at(2) + 2);
    // The far corner printed is one that the board itself counts as the item's.
    Drive(Format("expect cell {0} {1} \"Long Pumpkin\"", at(5), at(6)));
    // A one-cell item gives its cell alone.
    EXPECT_THAT(board, HasSubstr("Wheat (101)\n"));
}

TEST_F(DriveScriptTest, BesideTakesInTheWholeOfALargerItemAndItsCornersOnly) {
    AddContent("ItemPrefabs/Test/SquarePumpkin", R"({ "extends": "ItemPrefabs/Garden/PrizePumpkin",
      "BaseItemScript": { "uniqueId": 9903, "displayName": "Square Pumpkin", "gridSize": [2, 2] } })");
    for (const auto& [name, id] : {std::pair("BrownEgg", "9901"), std::pair("BlueEgg", "9902")})
        AddContent(std::string("ItemPrefabs/Test/") + name,
                   std::string(R"({ "extends": "ItemPrefabs/Poultry/Egg", "BaseItemScript": { "uniqueId": )") + id +
                       "} }");
    // The pumpkin covers 15 17 to 16 18: the brown egg touches its far corner, the blue one stands a cell beyond.
    Drive("wait until board\nspawn \"SquarePumpkin\" 15 17\nspawn \"BrownEgg\" 17 19\nspawn \"BlueEgg\" 18 19");
    Drive("expect beside 15 17 \"BrownEgg\"\nexpect beside 16 18 \"BrownEgg\"\nexpect no beside 15 17 \"BlueEgg\"");
    // A free cell has its own neighbours, and an item is not beside itself.
    Drive("expect beside 18 20 \"BlueEgg\"\nexpect no beside 15 17 \"Square Pumpkin\"");
    EXPECT_THAT([&] { Drive("expect beside 15 17 \"BlueEgg\""); },
                ThrowsMessage<DriveError>(HasSubstr("Egg beside it")));
}

} // namespace
