/*
 * Covers the player's level and the compendium, both in a started game. The level test feeds in
 * experience and watches events, rewards and the window that celebrates. The compendium tests
 * report items as gained and follow the results through claims, the menu and the ribbons on the
 * board. Restarts show which of these results are saved.
 */
#include "PastTutorialTest.h"
#include "engine/content/Content.h"
#include "game/board/items/ItemFactory.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/WorldManager.h"
#include "game/foundation/AppInterface.h"
#include "game/kitchen/cards/CraftingItemView.h"
#include "game/menus/UIManager.h"
#include "game/progression/compendium/CompendiumManager.h"
#include "game/progression/compendium/CompendiumMenu.h"
#include "game/progression/compendium/DiscoveryGates.h"
#include "game/progression/level/PlayerLevelManager.h"

namespace {

using PlayerLevelTest = PastTutorialTest;

TEST_F(PlayerLevelTest, OneGainClimbsSeveralLevelsAndOpensOneWindow) {
    player.Start();
    player.RunFrames(2);
    PlayerLevelManager& level = *AppInterface::PlayerLevelManager;
    int levelUps = 0;
    level.LeveledUp.SubscribeUnowned([&] { ++levelUps; });
    std::vector<int> gains;
    level.ExpGained.SubscribeUnowned([&](int gain) { gains.push_back(gain); });

    level.GainExp(29);
    EXPECT_EQ(levelUps, 0);
    // This gain makes 80 in all and crosses two levels at once, with 5 left over towards the next.
    // LeveledUp is raised for each level, but ExpGained only once for the whole gain.
    level.GainExp(51);
    EXPECT_EQ(levelUps, 2);
    EXPECT_EQ(level.CurrentExperience(), 5);
    EXPECT_THAT(gains, testing::ElementsAre(29, 51));
    EXPECT_EQ(level.CoinsFromLevelUp(3), 100);
    // The last entry of the table serves every level past its end.
    EXPECT_EQ(level.EnergyFromLevelUp(99), level.levelEnergyReward.back());
    // A single tap has to leave no celebration open, although two levels were gained. After the
    // restart the level is still 3 and the window does not come back.
    Drive(R"(wait 2
             expect text "+6"
             tap "Hooray!"
             expect no window CelebrationWindow
             restart
             wait 1
             expect PlayerLevelManager.CurrentLevel 3
             expect no window CelebrationWindow)");
}

class CompendiumTest : public PastTutorialTest {
protected:
    CompendiumTest() { player.Start(); }

    static CompendiumManager& Book() { return *AppInterface::CompendiumManager; }
    static BaseItemScript& Item(const std::string& path) {
        return Content::Load<BaseItemScript>("ItemPrefabs/" + path);
    }
    static void Discover(const std::string& path) { Book().GainedItem(Item(path).uniqueId); }
};

// Three gains make two discoveries, since coral is reported twice. The id outside the chains is
// unlocked like any other but has no reward to claim, and a claimed reward stays claimed over a
// restart.
TEST_F(CompendiumTest, OnlyChainItemsBecomeClaimableAndOnlyOnce) {
    constexpr int OutsideAnyChain = 99999;
    const int coral = Item("Treasures/Coral").uniqueId;
    int discoveries = 0;
    Book().ItemDiscovered.SubscribeUnowned([&] { ++discoveries; });

    Book().GainedItem(OutsideAnyChain);
    Book().GainedItem(coral);
    EXPECT_TRUE(Book().IsItemRewardClaimable(coral));
    Book().ClaimUnlockReward(coral);
    Book().GainedItem(coral);
    EXPECT_EQ(discoveries, 2);

    player.Restart();
    for (const int id : {OutsideAnyChain, coral}) {
        EXPECT_TRUE(Book().IsItemUnlocked(id));
        EXPECT_FALSE(Book().IsItemRewardClaimable(id));
    }
}

// The menu is opened while the ovens still stand, so its buttons outlive the appliances they lead
// to. Clicking them must neither fail nor close the menu.
TEST_F(CompendiumTest, TheButtonOfAnApplianceThatHasGoneDoesNothing) {
    const Ref<CompendiumMenu> menu = AppInterface::UIManager->ShowCompendiumMenu();
    player.RunFrames();
    const std::vector<BaseItemScript*> ovens =
        GameLevel::Current()->World()->GetItemsWithId(Item("Kitchen/Oven").uniqueId, false);
    ASSERT_FALSE(ovens.empty());
    for (BaseItemScript* oven : ovens)
        oven->DestroySelf(true, false);
    player.RunFrames();
    for (CraftingItemView* button : menu->appliancesList->GetComponentsInChildren<CraftingItemView>())
        button->ButtonClicked();
    player.RunFrames();
    EXPECT_TRUE(menu);
}

TEST_F(CompendiumTest, GoingToAnItemFindsItsTab) {
    AppInterface::UIManager->ShowCompendiumMenu()->ScrollToItem(Item("Treasures/Coral"));
    Drive(R"(wait 0.5
             expect text "Beach Finds"
             expect no text "Poultry")");
}

TEST_F(CompendiumTest, FinishingARibbonChainMovesThePlaceholderAndSpareRibbonsOn) {
    auto& placeholder = Content::Load<RibbonDummy>("ItemPrefabs/Ribbons/NextRibbon");
    EXPECT_EQ(placeholder.GetRealItem(), &Item("Ribbons/BlueRibbon1"));
    WorldManager& world = *GameLevel::Current()->World();
    // The cell is noted now because the blue ribbon is about to be replaced, and its successor has
    // to lie in the same place.
    const Vector2Int cell = world.AddItem(Item("Ribbons/BlueRibbon1").uniqueId)->GetGridPoint();
    player.RunFrames(2);

    // Discovering the end of the blue chain moves the placeholder on to the red one, and the spare
    // blue ribbon on the board turns into the first red.
    Discover("Ribbons/BlueRibbon3");
    const std::vector<BaseItemScript*> replacements = world.GetItemsWithId(Item("Ribbons/RedRibbon1").uniqueId, false);
    ASSERT_EQ(replacements.size(), 1u);
    EXPECT_EQ(replacements[0]->GetGridPoint(), cell);

    // Nine skips reach past the end of a chain, so the placeholder stops at its last ribbon. As
    // each chain is finished it goes on to the next, and when none is left it stands for nothing.
    placeholder.itemLevelSkips = 9;
    EXPECT_EQ(placeholder.GetRealItem(), &Item("Ribbons/RedRibbon3"));
    Discover("Ribbons/RedRibbon3");
    EXPECT_EQ(placeholder.GetRealItem(), &Item("Ribbons/SeaRibbon3"));
    Discover("Ribbons/SeaRibbon3");
    EXPECT_EQ(placeholder.GetRealItem(), nullptr);
}

// The claim must pay its 5 coins without opening the page; only the next tap on the same item does
// that, and going back returns to the list.
TEST_F(CompendiumTest, TheFirstTapClaimsCoinsAndTheSecondOpensThePage) {
    Drive(R"(tap "Book"
             wait 0.5
             tap "Claim"
             wait until CurrencyManager.goldAmount 5
             expect no text "How to get it"
             tap "Known/Icon"
             wait until text "How to get it"
             tap "Back"
             wait until text "Poultry")");
}

// The chain is looked up by its root, wheat, and the items have to come in merging order, not by
// name or id.
TEST_F(CompendiumTest, EachCategoryListsItsChainFromTheRootUp) {
    CompendiumMergeChain* grain = Book().FindChainWithRoot(Item("Grain/Wheat").uniqueId);
    ASSERT_TRUE(grain);
    std::vector<std::string> names;
    for (const Ref<BaseItemScript>& item : Book().GetItemsForCategory(*grain))
        names.push_back(item->displayName);
    EXPECT_THAT(names, testing::ElementsAre("Wheat", "Sheaf", "Flour", "Dough", "Loaf"));
}

} // namespace
