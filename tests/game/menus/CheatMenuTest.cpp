/*
 * Runs the developer cheats against a game started in dev mode, partly by calling them directly
 * and partly by tapping through the menu with scripts. The tests cover saving and loading by name,
 * the popups and log lines, and the cheats that merge, reset or fill the board. Counts are mostly
 * taken before the cheat and compared afterwards, because the level brings items of its own. The
 * board cheats work over time, so a script waits before the result is read.
 */
#include "drive/Monkey.h"
#include "engine/ui/widgets/InputField.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/items/ItemFactory.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/WorldManager.h"
#include "game/economy/attribution/ConversionValueProviders.h"
#include "game/economy/attribution/SKAdNetworkManager.h"
#include "game/economy/attribution/TarniaSKAdNetworkManager.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/persistence/PersistenceManager.h"
#include "game/foundation/scenes/SceneManifest.h"
#include "game/foundation/scenes/SceneTransitionManager.h"
#include "game/kitchen/pantry/StoredItemManager.h"
#include "game/menus/debug/BoardCheats.h"
#include "game/menus/debug/DebugLists.h"
#include "game/menus/debug/DebugMenu.h"
#include "game/menus/debug/DebugMenuScript.h"
#include "game/progression/compendium/CompendiumManager.h"
#include "game/progression/level/PlayerLevelManager.h"
#include "support/game/GameTest.h"
#include "support/game/SampleItems.h"

#include <algorithm>

namespace {

class CheatMenuTest : public GameTest {
protected:
    // The game starts in the constructor, so a test begins with the player already running.
    CheatMenuTest() : GameTest({.dev = true}) { player.Start(); }

    static DebugMenuScript& Cheats() { return *DebugMenuScript::Instance.Get(); }
    static PersistenceManager& Saves() { return *AppInterface::PersistenceManager; }

    // Fills in the field without raising its change event, then saves under that name.
    static void SaveAs(const std::string& name) {
        Cheats().inputField->SetTextWithoutNotify(name);
        Cheats().SaveGameState();
    }
};

TEST_F(CheatMenuTest, ASaveIsAnnouncedOnlyWhenItWasWritten) {
    // Captures for the whole test, so the counts below are running totals.
    const LogCapture log;
    ExpectError("\"../one\" is not a valid name for a save file.");
    SaveAs("../one");
    // A field left empty is no name at all, and closes without a word.
    SaveAs("");
    // Neither attempt may be announced, and only the first is an error: the empty name adds no
    // second message.
    EXPECT_EQ(log.Count("Saved file:"), 0);
    EXPECT_EQ(log.Count("is not a valid name"), 1);

    SaveAs("one");
    EXPECT_EQ(log.Count("Saved file: one"), 1);
    Drive("expect file \"GameData/one\"");

    // The main file with nothing new in it is not written again.
    Saves().DoSave();
    SaveAs(Saves().gameDataFile);
    // Makes the write fail although the name is valid, so the error comes from the file and not
    // from the name check.
    player.platform.files.FailWrites(FileFault::Denied, "two");
    ExpectError("two");
    SaveAs("two");
    // Still the one from the first good save: neither the unchanged main file nor the failed one
    // adds to it.
    EXPECT_EQ(log.Count("Saved file:"), 1);
}

TEST_F(CheatMenuTest, LoadingTheMainSaveReloadsItAsItIs) {
    // Gives the save an amount that a freshly started game would not have by itself.
    AppInterface::CurrencyManager->AddGold(250);
    Saves().DoSave();
    const int gold = AppInterface::CurrencyManager->GoldAmount();
    // Turns empty when the reload replaces the manager, which proves that a reload took place at
    // all.
    const Ref<PersistenceManager> before(&Saves());

    // Kept in a local because the search result is an iterator into it.
    const std::vector<DebugMenuData> saves = DebugLists::Saves();
    // The entry is found by its label, which for a save is the file's name.
    const auto main = std::ranges::find(saves, Saves().gameDataFile, &DebugMenuData::ButtonText);
    ASSERT_NE(main, saves.end());
    main->ButtonAction();
    Drive("wait until board\nwait 1");
    EXPECT_FALSE(before);
    EXPECT_EQ(AppInterface::CurrencyManager->GoldAmount(), gold);
    // Saving has to be on again after the load, or later progress would be lost.
    EXPECT_FALSE(AppInterface::PersistenceManager->disableSaving);
}

TEST_F(CheatMenuTest, AnOpenCheatBarLiesBeneathTheWindows) {
    Drive(R"(tap "DEV"
expect widget "Gimme"
tap "Pantry"
wait 0.5
expect widget "Ingredients"
expect widget "Dishes"
expect no widget "Gimme"
back
wait 0.5
expect widget "Gimme")");
}

TEST_F(CheatMenuTest, TheAdPopupsOpenedWithoutAFlyerOrAnItemGrantNothingAndClose) {
    // Both balances are read before any popup opens, so a grant from either one would show.
    const int energy = AppInterface::EnergyManager->CurrentEnergy();
    const int gems = AppInterface::CurrencyManager->GemsAmount();
    Drive(R"(tap "DEV"
tap "Misc"
tap "Rewarded Ads"
tap "Ad reward: Energy"
wait 2
expect window ReceivedPopup
back
wait 0.5
expect no window ReceivedPopup
tap "Reward Selection"
wait 0.5
expect window RewardSelectionPopup
back
wait 0.5
expect no window RewardSelectionPopup)");
    EXPECT_EQ(AppInterface::EnergyManager->CurrentEnergy(), energy);
    EXPECT_EQ(AppInterface::CurrencyManager->GemsAmount(), gems);
}

// At the first level there is no level before it: the window offers the first level's energy.
TEST_F(CheatMenuTest, LevelUpAtTheFirstLevelShowsTheFirstLevelsGrants) {
    ASSERT_EQ(AppInterface::PlayerLevelManager->CurrentLevel(), 1);
    // The first entry belongs to level 1.
    const int energy = AppInterface::PlayerLevelManager->levelEnergyReward.front();
    Drive("tap \"DEV\"\ntap \"UI\"\ntap \"Level Up\"\nwait 1\nexpect window CelebrationWindow\nexpect text \"+" +
          std::to_string(energy) + "\"");
}

// Ripe producers hand out their goods as they are removed; none of that may stay where the level's own items return.
TEST_F(CheatMenuTest, ResettingTheLevelLeavesOnlyItsOwnItemsEachOnItsOwnCells) {
    Drive("wait 1");
    // Counted before time is skipped, while the board holds just what the level set out.
    const std::size_t authored = GameLevel::Current()->World()->GetAllItems().size();
    // Two hours ripen the producers, so that the reset has goods to deal with.
    Drive("skip 7200\nwait 1\ntap \"DEV\"\ntap \"DEBUG\"\ntap \"Game State\"\ntap \"Reset Level\"\nwait 1");
    EXPECT_NO_THROW(CheckBoard());
    EXPECT_EQ(GameLevel::Current()->World()->GetAllItems().size(), authored);
}

// Merging the middle ribbons completes the chain, and the first ribbons turn into the next fair's before their turn.
TEST_F(CheatMenuTest, MergingAllPassesOverItemsThatAnEarlierMergeReplaced) {
    constexpr int BlueRibbon = 650, BlueRosette = 651, RedRibbon = 653;
    WorldManager& board = *GameLevel::Current()->World();
    // The three rosettes are created ahead of the ribbons, so their merge can complete the chain
    // while the ribbons still wait.
    for (int id : {BlueRosette, BlueRosette, BlueRosette, BlueRibbon, BlueRibbon, BlueRibbon, BlueRibbon})
        ASSERT_TRUE(BoardCheats::CreateItem(*ItemFactory::GetPrefabBaseItem(id)));
    Drive("wait 0.5");
    BoardCheats::MergeAllItems();
    Drive("wait 2");
    EXPECT_EQ(board.GetCountOfItem(BlueRibbon, false), 0);
    // All four ribbons turned into red ones. Had three of them been merged first, fewer than four
    // would be left to turn.
    EXPECT_EQ(board.GetCountOfItem(RedRibbon, false), 4);
}

TEST_F(CheatMenuTest, TheAdNetworkLinesNeedTheRevenueProvider) {
    // This platform has no ad network, so there is no provider until one is given.
    ExpectError("Incorrect conversion value provider type: none");
    Cheats().LogSKAdNetworkCurrentData();

    TarniaSKAdNetworkManager& tarnia = *AppInterface::TarniaSKAdNetworkManager;
    // A value other than zero, so that the log line below shows it was read and not a default.
    tarnia.SetLastConversionValueSent(4);
    AppInterface::SKAdNetworkManager->SetConversionValueProvider(
        std::make_shared<RevenueConversionValueProvider>(*tarnia.conversionValueConfig, tarnia));
    // Starts only now, so the error from the call without a provider is not among the messages.
    const LogCapture log;
    Cheats().LogSKAdNetworkPersistedData();
    Cheats().LogSKAdNetworkCurrentData();
    EXPECT_EQ(log.Count("Revenue (cents): 0, Last Conversion Value: 4"), 1);
    // Matches a whole message, so the line with the last value sent cannot pass for it.
    EXPECT_THAT(log.Messages(), testing::Contains("Conversion Value: 0"));
}

// While one level is left and the next is not yet there, the board cheats have no board to act on.
TEST_F(CheatMenuTest, BetweenTwoLevelsTheBoardCheatsDoNothing) {
    Drive("wait 1");
    // Started before the journey, so that a power merge is still under way when its board
    // disappears.
    Cheats().PowerMerge();
    AppInterface::SceneTransitionManager->GoToGameLevel(SceneManifest::Instance()->Find(1), /*transition=*/true);
    // Stops at the first moment without a current level, which is the gap the calls below need.
    ASSERT_TRUE(player.RunUntil([] { return !GameLevel::Current(); }, 10));

    // Creating an item reports the lack of a board with a null result; the other cheats have
    // nothing to return and must simply get through.
    EXPECT_EQ(BoardCheats::CreateItem(*ItemFactory::GetPrefabBaseItem(SampleItems::Wheat)), nullptr);
    BoardCheats::KillCustomers();
    BoardCheats::PlayTruckUnlock();
    BoardCheats::ResetLevel();
    Cheats().PowerMerge();
    // Waits on after the new board is there, so that anything left over from the calls above would
    // have time to disturb it.
    Drive("wait until board\nwait 8");
    EXPECT_NO_THROW(CheckBoard());
}

// Each round merges what it can and taps what is ripe or storable, until a round changes nothing.
TEST_F(CheatMenuTest, APowerMergeGoesOnUpTheChainUntilTheBoardStandsStill) {
    using namespace SampleItems;
    WorldManager& board = *GameLevel::Current()->World();
    Drive("wait 1");
    const auto count = [&](int id) { return board.GetCountOfItem(id, false); };
    const StoredItemManager& pantry = *AppInterface::StoredItemManager;
    // The level and the pantry may already hold some of these, so the results are compared with
    // the counts at the start.
    const int wheat = count(Wheat), sheaves = count(Sheaf), flour = pantry.GetCountOfItem(Flour);
    // Tops the board up to nine wheat: with 4 there, 5 are added, and with nine or more, none.
    for (int i = 0; i < 9 - wheat; ++i)
        ASSERT_TRUE(BoardCheats::CreateItem(*ItemFactory::GetPrefabBaseItem(Wheat)));
    Drive("wait 0.5");

    Cheats().PowerMerge();
    Drive("wait 8");
    EXPECT_EQ(count(Wheat), 0);
    // Nine wheat merged by threes make three new sheaves. Fewer than that left over means that
    // sheaves were merged in turn.
    EXPECT_LT(count(Sheaf), sheaves + 3);
    // Flour is stored, so the tapping round takes it into the pantry.
    EXPECT_EQ(count(Flour), 0);
    EXPECT_GT(pantry.GetCountOfItem(Flour), flour);
}

TEST_F(CheatMenuTest, FastModeMergesTheBoardAndClaimsEveryDiscoveryOnceASecond) {
    using namespace SampleItems;
    WorldManager& board = *GameLevel::Current()->World();
    const CompendiumManager& book = *AppInterface::CompendiumManager;
    Drive("wait 1");
    // Three is the least that can merge, so the board is filled up to that if the level has fewer.
    while (board.GetCountOfItem(Wheat, false) < 3)
        ASSERT_TRUE(BoardCheats::CreateItem(*ItemFactory::GetPrefabBaseItem(Wheat)));
    Drive("wait 0.5");
    const int dust = AppInterface::CurrencyManager->DustAmount();

    Cheats().SetIsFastMode(true);
    Drive("wait 0.5");
    // Half a second in, the first pass has not come yet, so the wheat is untouched. By 2.5 seconds
    // it has merged.
    EXPECT_GE(board.GetCountOfItem(Wheat, false), 3);
    Drive("wait 2");
    EXPECT_LT(board.GetCountOfItem(Wheat, false), 3);
    EXPECT_FALSE(book.IsItemRewardClaimable(Sheaf));
    EXPECT_FALSE(book.HasUnlockableItems());
    // At least this much, because other discoveries may be claimed in the same passes and add dust
    // of their own.
    EXPECT_GE(AppInterface::CurrencyManager->DustAmount(),
              dust + ItemFactory::GetPrefabBaseItem(Sheaf)->dustGainedOnDiscovery);
    Cheats().SetIsFastMode(false);
}

} // namespace
