/*
 * Exercises the economy inside a running game: balances, prices, packs, rewards and the scene
 * actions that pay out. The fixture adds its own items and starts the player, then the tests
 * change the wallet, pantry and board and read back amounts and logged events. Some gains land
 * later than the call that grants them, so those tests run the player before they look.
 */
#include "EconomyTest.h"
#include "engine/content/Content.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/GroundManager.h"
#include "game/board/level/ItemOverflowBubble.h"
#include "game/economy/wallet/CurrencyActions.h"
#include "game/economy/wallet/PurchasablePack.h"
#include "game/kitchen/pantry/StoredItemManager.h"
#include "game/menus/UIManager.h"

#include <climits>

namespace {

class WalletTest : public EconomyTest {
protected:
    // Jam is the one item with Storable, so it ends up in the pantry, while Crate and Barn need
    // room on the board. Tests also address Jam by its id 798, so the two must stay in step.
    WalletTest() {
        AddContent("ItemPrefabs/Test/Jam", R"({"extends": "Templates/Item", "Storable": {},
            "BaseItemScript": {"uniqueId": 798, "displayName": "Jam"}})");
        AddContent("ItemPrefabs/Test/Barn", R"({"extends": "Templates/Item",
            "BaseItemScript": {"uniqueId": 799, "displayName": "Barn", "gridSize": [4, 4]}})");
        AddContent("ItemPrefabs/Test/Crate", R"({"extends": "Templates/Item",
            "BaseItemScript": {"uniqueId": 797, "displayName": "Crate"}})");
        player.Start();
    }

    static BaseItemScript& Item(const std::string& name) {
        return Content::Load<BaseItemScript>("ItemPrefabs/Test/" + name);
    }
    static int StoredJam() { return AppInterface::StoredItemManager->GetCountOfItem(Item("Jam").uniqueId); }
};

// A negative amount is stored as 0, and INT_MAX on top of the starting gems stops at INT_MAX
// instead of wrapping round. Three balances are read only after the restart, so they must have
// come through the save.
TEST_F(WalletTest, BalancesStayInRangeAndSurviveARestart) {
    EXPECT_EQ(Wallet().GemsAmount(), Wallet().startingGems);
    Wallet().SetGoldAmount(-20);
    Wallet().AddGems(INT_MAX);
    Wallet().AddDust(7);

    player.Restart();

    EXPECT_EQ(Wallet().GoldAmount(), 0);
    EXPECT_EQ(Wallet().GemsAmount(), INT_MAX);
    EXPECT_EQ(Wallet().DustAmount(), 7);
    Wallet().SetDustAmount(-3);
    EXPECT_EQ(Wallet().DustAmount(), 0);
}

// Buckets end at 5 minutes, 1 hour and 24 hours, and each part of the time is charged per minute
// at its own bucket's rate. Three hours cost 5 * 2 + 55 * 1 + 120 * 0.5 = 125. Two days go past
// the last bucket and keep its rate: 10 + 55 + 2820 * 0.5 = 1475. At the short end 30 seconds cost
// 1, 45 seconds round 1.5 up to 2, and 29 seconds are free.
TEST_F(WalletTest, ExpeditingChargesEachBucketAtItsOwnRate) {
    auto& wallet = Spawn<CurrencyManager>(R"({"CurrencyManager": {
        "expediteTimeCostBuckets": [[0, 5, 0], [1, 0, 0], [24, 0, 0]], "expediteTimeCosts": [2, 1, 0.5]}})");
    wallet.Initialize();
    for (const auto& [seconds, gems] : {std::pair{29, 0}, {30, 1}, {45, 2}, {1800, 35}, {10800, 125}, {172800, 1475}})
        EXPECT_EQ(wallet.GetExpediteCost(TimeSpan::FromSeconds(seconds)), gems) << seconds;

    // With fewer rates than buckets the last rate covers the rest: 5 minutes at 2 and 175 at 1
    // make 185. Without rates the cost is 0.
    wallet.expediteTimeCosts = {2, 1};
    EXPECT_EQ(wallet.GetExpediteCost(TimeSpan::FromHours(3)), 185);
    wallet.expediteTimeCosts = {};
    EXPECT_EQ(wallet.GetExpediteCost(TimeSpan::FromHours(3)), 0);
}

TEST_F(WalletTest, SeveralPricesArePaidAndLoggedTogether) {
    Wallet().SetGoldAmount(25);
    AppInterface::StoredItemManager->AddItemID(798, 2);
    const StoreCost jam{.costType = CostType::Items, .currencyCost = 3, .itemCost = Item("Jam")};
    // The gold alone would suffice, but a combined price is affordable only when its parts all
    // are, and the pantry holds 2 of the 3 jam.
    const MultiStoreCost price{{{CostType::Gold, 25}, jam}};
    EXPECT_FALSE(price.CanAfford());
    EXPECT_EQ(jam.ToString(), "2/3");
    EXPECT_EQ(price.MainCost().ToString(true), R"(<sprite="MiscIconsAtlas" name="Coin">25)");

    AppInterface::StoredItemManager->AddItemID(798, 1);
    ASSERT_TRUE(price.CanAfford());
    price.SubtractCurrency();
    // Deducting and logging are separate calls. The log splits by kind: the gold part goes to
    // currency_spent and the jam part to item_spent, both with the same source and target.
    price.LogSpent("Test", "Gate");

    EXPECT_EQ(Wallet().GoldAmount(), 0);
    EXPECT_EQ(StoredJam(), 0);
    EXPECT_EQ(LastEvent("currency_spent"),
              R"({"source":"Test","item_id":-1,"item_desc":"Gate","currency":"gold","amount":25,"index":-1})");
    EXPECT_EQ(LastEvent("item_spent"), R"({"source":"Test","used_item_id":798,"used_item_desc":"Jam",)"
                                       R"("target_item_id":-1,"target_item_desc":"Gate","amount":3,"index":-1})");
}

TEST_F(WalletTest, PricesThatAreNotDeducted) {
    EXPECT_EQ(MultiStoreCost().MainCost().ToString(), "Free");
    // An item price that names no item counts as affordable, whatever its amount.
    EXPECT_TRUE((StoreCost{CostType::Items, 3}.CanAfford()));

    ExpectError("ChargeCurrency does not work for IAP costs.");
    // Deducting an IAP price logs an error and returns, whereas a video price passes CanAfford but
    // throws when deducted.
    StoreCost{CostType::IAP, 5}.SubtractCurrency();

    const StoreCost video{CostType::AdVideo};
    EXPECT_TRUE(video.CanAfford());
    EXPECT_EQ(video.ToString(), "WATCH");
    EXPECT_THROW(video.SubtractCurrency(), ArgumentOutOfRangeException);
    EXPECT_THROW(StoreCost{static_cast<CostType>(9)}.CanAfford(), ArgumentOutOfRangeException);
}

TEST_F(WalletTest, APackStoresItsItemsAtOnceAndItsCurrenciesAsTheyLand) {
    // Amounts pair with items by position, so the null entry uses up the 1 and Jam gets the 3.
    // Barn has no amount, and the last item event is still the one for Jam.
    AddContent("Test/Hamper", R"({"$type": "PurchasablePack", "goldAmount": 50, "gemsAmount": 5,
        "items": [null, "ItemPrefabs/Test/Jam", "ItemPrefabs/Test/Barn"], "itemAmounts": [1, 3]})");
    const int gold = Wallet().GoldAmount();
    const int gems = Wallet().GemsAmount();

    Content::Load<PurchasablePack>("Test/Hamper").GrantContents({640, 360, 0}, true);
    EXPECT_EQ(StoredJam(), 3);
    EXPECT_EQ(Wallet().GoldAmount(), gold);
    // The gold is still unchanged when GrantContents returns, so the game needs time to run until
    // both currencies have arrived.
    player.RunSeconds(4);

    EXPECT_EQ(Wallet().GoldAmount(), gold + 50);
    EXPECT_EQ(Wallet().GemsAmount(), gems + 5);
    EXPECT_EQ(Events("currency_gained").size(), 2);
    EXPECT_EQ(LastEvent("item_gained"), R"({"source":"PurchasablePack_Hamper","from_item_id":-1,"from_item_desc":"",)"
                                        R"("gained_item_id":798,"gained_item_desc":"Jam","amount":3,"index":-1})");
}

TEST_F(WalletTest, ItemsThatFindNoRoomGoToTheOverflowBubble) {
    // Three more than the board has room for, whatever the level places.
    const GroundManager& ground = *GameLevel::Current()->Ground();
    const int room = ground.GetNumFreeSpaces();
    const int before = GameLevel::ItemCount();

    // A Crate takes one free space, so the first ones fill the board exactly and the 3 left over
    // go to the bubble without counting as level items.
    Reward::SpawnItem(Item("Crate"), room + 3, {}, false);
    EXPECT_EQ(GameLevel::ItemCount() - before, room);
    EXPECT_EQ(ground.GetNumFreeSpaces(), 0);
    EXPECT_EQ(GameLevel::Current()->overflowBubble->Count(), 3);

    // A larger item finds no footprint either.
    Reward::SpawnItem(Item("Barn"), 1, {}, false);
    EXPECT_EQ(GameLevel::ItemCount() - before, room);
    EXPECT_EQ(GameLevel::Current()->overflowBubble->Count(), 4);
}

// An item names the reward only if it has an amount: the Jam without one gives way to the
// currencies, where gems come before gold. A gold amount of -1 is passed over in favour of the XP.
TEST_F(WalletTest, ARewardIsKnownByItsItemOrItsMostPreciousCurrency) {
    const auto summary = [](const Reward& reward) {
        return Format("{0} {1}", reward.Quantity(), reward.DisplayName());
    };
    EXPECT_EQ(summary({.gemsAmount = 5, .items = {Item("Jam")}, .itemAmounts = {2}}), "2 Jam");
    EXPECT_EQ(summary({.goldAmount = 50, .gemsAmount = 5, .items = {Item("Jam")}}), "5 Gems");
    EXPECT_EQ(summary({.goldAmount = -1, .expAmount = 10}), "10 XP");
    EXPECT_EQ(Reward{.expAmount = 10}.Icon(), AppInterface::UIManager->expIcon);
    EXPECT_EQ(Reward{}.Icon(), nullptr);
}

TEST_F(WalletTest, SceneActionsGrantDirectly) {
    Wallet().SetGoldAmount(30);
    Energy().SetCurrentEnergy(0);
    // Taking 50 coins from 30 stops at 0, so the 10 granted next make exactly 10; a debt carried
    // over would leave less. Energy adds up over both actions, 5 + 3 = 8.
    Spawn<GiveCurrency>(R"({"GiveCurrency": {"coins": -50, "energy": 5}})").Activate();
    Spawn(R"({"GrantCurrency": {"goldToGrant": 10, "dustToGrant": 2, "energyToGrant": 3}})");
    player.RunFrames(5);
    EXPECT_EQ(Wallet().GoldAmount(), 10);
    EXPECT_EQ(Wallet().DustAmount(), 2);
    EXPECT_EQ(Energy().CurrentEnergy(), 8);

    auto& rewards = Spawn<ResetGameRewards>(R"({"ResetGameRewards": {"gems": 50}})");
    // The fixed 50 gems come on top of the share for money spent. 1499 cents at 20 a dollar are
    // 299.8, counted as 300, which makes 350; 25 cents at 2 are 0.5 and add nothing.
    for (const auto& [cents, perDollar, gems] : {std::tuple{1499, 20, 350}, {25, 2, 50}}) {
        Wallet().SetGemsAmount(0);
        Wallet().SetTotalCentsSpent(cents);
        rewards.gemsPerDollarSpent = perDollar;
        rewards.Activate();
        EXPECT_EQ(Wallet().GemsAmount(), gems);
    }
}

} // namespace
