/*
 * Plays the market, value packs, store purchases, reward videos and the old shop in the whole
 * game. The fixture starts a player without gold or gems; tests then open windows, pay and move
 * the clock, and compare wallet, stock, running packs and events. A store purchase is confirmed
 * first and granted some seconds later, so the game has to run on between paying and checking.
 * Offers are shared with the market, so a change made through a returned offer shows in its
 * windows and in the save.
 */
#include "EconomyTest.h"
#include "engine/content/Content.h"
#include "engine/scene/Lifetime.h"
#include "engine/ui/UiProbe.h"
#include "engine/ui/widgets/Button.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/GroundManager.h"
#include "game/board/level/WorldManager.h"
#include "game/economy/ads/AdRewardSelectionPopup.h"
#include "game/economy/ads/TarniaRewardedAds.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/market/MarketCategory.h"
#include "game/economy/market/MarketItemView.h"
#include "game/economy/market/MarketManager.h"
#include "game/economy/market/MarketWindow.h"
#include "game/economy/offers/SpecialOfferWindow.h"
#include "game/economy/packs/ValuePackManager.h"
#include "game/economy/packs/ValuePackPresentation.h"
#include "game/economy/packs/ValuePackWindow.h"
#include "game/economy/purchases/IAPManager.h"
#include "game/economy/purchases/PriceTag.h"
#include "game/economy/purchases/TarniaIAPTransactionHandler.h"
#include "game/economy/wallet/PurchasablePack.h"
#include "game/foundation/GameTime.h"
#include "game/foundation/startup/SessionManager.h"
#include "game/menus/UIManager.h"
#include "game/menus/widgets/TabbedView.h"
#include "game/progression/celebration/CelebrationMenu.h"
#include "game/progression/level/PlayerLevelManager.h"
#include "game/progression/quests/QuestManager.h"

using testing::ElementsAre;

namespace {

class ShopTest : public EconomyTest {
protected:
    ShopTest() {
        player.Start();
        Wallet().SetGoldAmount(0);
        Wallet().SetGemsAmount(0);
    }

    static UIManager& Menus() { return *AppInterface::UIManager; }
    static MarketManager& Market() { return *AppInterface::MarketManager; }
    static ValuePackManager& Packs() { return *AppInterface::ValuePackManager; }
    // The name must belong to a registered pack: the result of the lookup is dereferenced at once.
    static ValuePackPresentation& Pack(const std::string& name) { return *ValuePackRegistry::Instance().Find(name); }
    // The loaded item itself, not a clone on the board, so its price and id are those that the
    // shops use.
    static BaseItemScript& Wheat() { return Content::Load<BaseItemScript>("ItemPrefabs/Grain/Wheat"); }

    static MarketOffers Offers(const std::string& category) {
        // A locked market draws nothing new, so asking for offers unlocks it first. The first call
        // in a test also triggers the first draw.
        Market().SetUnlocked(true);
        return Market().GetAvailableItems(&Content::Load<MarketCategory>("Shop/Categories/" + category));
    }

    static std::vector<std::string> RunningPacks() {
        std::vector<std::string> names;
        for (const ActivePackState& offer : Packs().ActiveValuePacks())
            names.push_back(offer.packName);
        return names;
    }

    // Starts a store purchase and confirms it. The grant follows later, so callers run the game
    // before they look at the wallet.
    void Pay(const std::string& product) {
        AppInterface::IAPManager->InitiatePurchase("com.copperwillow.tarnia." + product);
        player.Tap("Confirm");
    }
};

} // namespace

TEST_F(ShopTest, OffersKeepTheirPricesAndStockOverARestart) {
    // Fetches the offers anew on each call, because those from before the restart belong to the
    // game that ended. Stock and currency are compared along with the names.
    const auto describe = [] {
        std::vector<std::tuple<std::string, int, bool>> offers;
        for (const auto& offer : Offers("Farm"))
            offers.emplace_back(offer->Item->DisplayName(), offer->amountRemaining, offer->costsGems);
        return offers;
    };
    Wallet().SetGoldAmount(30);
    Market().PurchaseItem(*Offers("Farm").front(), {}, true);
    const auto before = describe();
    ASSERT_EQ(before.size(), 4u);
    // The purchase used up the only one in stock; a restart must not refill it.
    EXPECT_EQ(std::get<int>(before.front()), 0);

    player.Restart();
    EXPECT_EQ(describe(), before);
}

TEST_F(ShopTest, OffersAreRedrawnOnceADayWhileTheMarketIsOpen) {
    int refreshes = 0;
    const SubscriptionId counting = Market().Refreshed.SubscribeUnowned([&] { ++refreshes; });
    Offers("Farm");
    EXPECT_EQ(refreshes, 1);

    // RefreshTime gives the wait until the next draw, so this goes one second past it.
    player.SkipSeconds(Market().RefreshTime().TotalSeconds() + 1);
    EXPECT_EQ(refreshes, 2);
    EXPECT_TRUE(Market().NewItemsAvailable());

    // A locked market stays as it is, both when its time comes and when asked directly.
    Market().SetUnlocked(false);
    player.SkipSeconds(Market().RefreshTime().TotalSeconds() + 1);
    Market().RefreshAvailableItems();
    EXPECT_EQ(refreshes, 2);
    Market().Refreshed.Unsubscribe(counting);
}

TEST_F(ShopTest, AnOfferRepricedInGemsLeadsToTheGemTab) {
    // Changed before the shop opens, so its card already asks for gems. With no gems the tap leads
    // to the gem tab, and the 1000 gold stay untouched.
    Offers("Farm").front()->costsGems = true;
    Wallet().SetGoldAmount(1000);
    const Ref<MarketWindow> shop = Menus().ShowShopWindow();
    player.Tap("Wheat/Buy");
    EXPECT_EQ(shop->tabbedView->CurrentTab(), MarketWindow::GemsTab);
    EXPECT_EQ(Wallet().GoldAmount(), 1000);
}

TEST_F(ShopTest, AnEntryHasOneArrowAtATime) {
    const Ref<MarketWindow> shop = Menus().ShowShopWindow();
    EXPECT_TRUE(shop->ShowPointerToItem(Wheat()));
    // The result is the new arrow, or nothing if the entry already has one.
    EXPECT_FALSE(shop->ShowPointerToItem(Wheat()));

    // New cards come without the old arrow, so the next call can give one again.
    shop->PopulateItems();
    player.RunFrames();
    // An arrow taken away is no arrow, even before the end of its frame.
    Destroy(*shop->ShowPointerToItem(Wheat()));
    const Ref<SceneObject> arrow = shop->ShowPointerToItem(Wheat());
    ASSERT_TRUE(arrow);

    Wallet().SetGoldAmount(30);
    player.Tap("Wheat/Buy");
    player.RunFrames();
    EXPECT_FALSE(arrow);
}

TEST_F(ShopTest, AHighlightPointsAtAPackUntilItIsTakenDown) {
    PurchasablePack& pack = *Offers("Farm").front()->Item->pack;
    auto& highlight = Spawn<HighlightShopItem>(R"({"HighlightShopItem": {}})");
    highlight.packToHighlight = &pack;
    highlight.Activate();
    const Ref<MarketWindow> shop = Menus().GetMenuOfType<MarketWindow>();
    ASSERT_TRUE(shop);
    // Activating has opened the shop and placed an arrow already, so no second one is given.
    EXPECT_FALSE(shop->ShowPointerToItem(pack));

    // Taking the highlight down and putting it up again must place an arrow anew, which the last
    // check sees as an occupied entry.
    highlight.Deactivate();
    player.RunFrames();
    highlight.Activate();
    EXPECT_FALSE(shop->ShowPointerToItem(pack));
}

TEST_F(ShopTest, AStorePurchaseIsGrantedEvenWhenSoldOut) {
    const auto offer = Offers("Gems").front();
    // Once the store has taken the money, missing stock is no reason to withhold the gems, and the
    // count stays at 0 and does not go negative.
    offer->amountRemaining = 0;
    Pay("gems1");
    player.RunSeconds(5);
    EXPECT_EQ(Wallet().GemsAmount(), 80);
    EXPECT_EQ(offer->amountRemaining, 0);
}

TEST_F(ShopTest, ASoldOutCardSellsNothingAndStartsNoPurchase) {
    Wallet().SetGoldAmount(1000);
    Wallet().SetGemsAmount(1000);
    const Ref<MarketWindow> shop = Menus().ShowShopWindow();
    int sold = 0;
    const SubscriptionId counting = MarketWindow::ItemPurchased.SubscribeUnowned([&] { ++sold; });
    // One offer is paid in gold and the other through the store, so both ways of paying are tried
    // with ample funds.
    for (const auto& offer : {Offers("Farm").front(), Offers("Gems").front()}) {
        offer->amountRemaining = 0;
        shop->PopulateItems();
        // Includes cards on tabs that are not shown, since the two offers lie on different tabs.
        for (MarketItemView* card : shop->GetComponentsInChildren<MarketItemView>(Include::Inactive)) {
            if (card->Item() != offer->Item)
                continue;
            card->ButtonPressed();
            EXPECT_TRUE(card->buyButton->interactable) << offer->Item->DisplayName();
        }
        player.RunFrames(2);
    }
    MarketWindow::ItemPurchased.Unsubscribe(counting);
    EXPECT_EQ(sold, 0);
    EXPECT_EQ(Wallet().GoldAmount(), 1000);
    EXPECT_EQ(Wallet().GemsAmount(), 1000);
    Drive("expect no widget \"Confirm\"");
}

TEST_F(ShopTest, SavedOffersWhoseEntriesAreGoneAreDropped) {
    Wallet().SetGoldAmount(30);
    MarketOffers farm = Offers("Farm");
    ASSERT_EQ(farm.size(), 4u);
    // These indexes point to no entry. The list holds the market's own offers, so the save
    // contains them, and the restart drops two of four while the sold-out first one keeps its
    // state.
    farm[1]->index = -1;
    farm[2]->index = 99;
    Market().PurchaseItem(*farm[0], {}, true);

    ExpectError("has item with invalid index -1.");
    ExpectError("has item with invalid index 99.");
    player.Restart();
    farm = Offers("Farm");
    ASSERT_EQ(farm.size(), 2u);
    EXPECT_EQ(farm[0]->amountRemaining, 0);
}

// The day's check at the very moment of the threshold is not yet past it, and the next one is.
TEST_F(ShopTest, ADayPackComesOnceEvenIfADayCheckFallsOnItsThreshold) {
    Packs().dayUnlockedPacks = {&Pack("Farmer")};
    Packs().packsUnlockedAtDays = {1};
    // Game time can run ahead of the platform clock. The difference is taken off when the clock is
    // set, so that game time lands on the threshold, then one and two seconds after it.
    const TimeSpan skipped = GameTime::Now() - player.platform.clock.UtcNow();
    const DateTime threshold = AppInterface::SessionManager->FirstSessionStartTime() + TimeSpan::FromDays(1);
    for (const int second : {0, 1, 2}) {
        player.platform.clock.SetUtcNow(threshold - skipped + TimeSpan::FromSeconds(second));
        Packs().CheckQueuedPacks();
        // Nothing at second 0, the pack at second 1, and still a single one at second 2.
        EXPECT_EQ(RunningPacks(), second == 0 ? std::vector<std::string>() : std::vector<std::string>{"Farmer"})
            << second;
    }
}

TEST_F(ShopTest, TheDispatcherCountsWhatItGrantsAndLeavesTheRestUnfinished) {
    TarniaIAPTransactionHandler& handler = *AppInterface::IAPManager->transactionHandler;
    Offers("Gems");
    const std::string gems = "com.copperwillow.tarnia.gems1";
    for (int purchase = 1; purchase <= 2; ++purchase) {
        Pay("gems1");
        player.RunSeconds(5);
        EXPECT_EQ(handler.GetTimesPurchasedSKU(gems), purchase);
    }
    // Two purchases at 99 cents each; the products below must not add to it.
    EXPECT_EQ(Wallet().TotalCentsSpent(), 198);

    // A product that is granted elsewhere is only counted; the catalogue gives it no price.
    ExpectError("Could not find product ID com.copperwillow.tarnia.elsewhere.");
    handler.nonImmediateSKUs = {"com.halvane.larkspurvoyage.elsewhere"};
    EXPECT_EQ(handler.ProcessPurchase({"com.copperwillow.tarnia.elsewhere"}), PurchaseProcessingResult::Complete);
    EXPECT_EQ(handler.GetTimesPurchasedSKU("com.copperwillow.tarnia.elsewhere"), 1);

    ExpectError("Could not find handler for SKU com.copperwillow.tarnia.unknown.");
    // Pending leaves the purchase open with the store, so that it can be delivered again, and it
    // is not counted.
    EXPECT_EQ(handler.ProcessPurchase({"com.copperwillow.tarnia.unknown"}), PurchaseProcessingResult::Pending);
    EXPECT_EQ(handler.GetTimesPurchasedSKU("com.copperwillow.tarnia.unknown"), 0);
    EXPECT_EQ(Wallet().TotalCentsSpent(), 198);
}

TEST_F(ShopTest, AnUnconfirmedPurchaseIsGrantedOnceAfterARestart) {
    // With the manager off the purchase is confirmed but nothing is granted, which leaves it
    // unfinished for the next launch.
    AppInterface::IAPManager->SetEnabled(false);
    Pay("starter");
    player.RunSeconds(3);
    EXPECT_EQ(Wallet().GemsAmount(), 0);

    // The first launch grants the pack; the second must not add another 150 gems or 199 cents.
    for (int launch = 0; launch < 2; ++launch) {
        player.Restart();
        player.RunSeconds(5);
        EXPECT_EQ(Wallet().GemsAmount(), 150);
        EXPECT_EQ(Wallet().TotalCentsSpent(), 199);
    }
}

TEST_F(ShopTest, AFourthPackWaitsForAPlaceAndALaunch) {
    // Starter comes twice and runs once. Three packs may run at a time, so Seaside has to wait.
    for (const char* name : {"Starter", "Baker", "Starter", "Farmer", "Seaside"})
        Packs().AddValuePack(Pack(name));
    EXPECT_THAT(RunningPacks(), ElementsAre("Starter", "Baker", "Farmer"));

    // After a day the three have expired, yet the waiting pack starts only with the next launch.
    Drive("skip 86400\nwait 0.1");
    EXPECT_THAT(RunningPacks(), ElementsAre());
    Drive("restart\nwait 0.1");
    EXPECT_THAT(RunningPacks(), ElementsAre("Seaside"));
}

TEST_F(ShopTest, PacksComeWithTheirLevelAndOnceWithTheirDay) {
    PlayerLevelManager& level = *AppInterface::PlayerLevelManager;
    // Ten rounds are the limit, so a level that fails to rise ends in a failed check and not in an
    // endless loop.
    for (int i = 0; i < 10 && level.CurrentLevel() < Packs().packsUnlockedAtLevels.front(); ++i) {
        EXPECT_THAT(RunningPacks(), ElementsAre());
        level.GainExp(level.ExpToNextLevel());
        player.RunSeconds(2);
        Menus().CloseAllNonOverlayWindows();
    }
    EXPECT_THAT(RunningPacks(), ElementsAre("Starter"));

    // 350000 seconds are just over four days: Starter has expired and the day pack has come.
    Drive("skip 350000\nrestart\nwait 0.1");
    EXPECT_THAT(RunningPacks(), ElementsAre("Farmer"));
    // A day later Farmer has expired too, and a further launch does not bring it back.
    Drive("skip 86400\nwait 0.1\nrestart\nwait 0.1");
    EXPECT_THAT(RunningPacks(), ElementsAre());
}

TEST_F(ShopTest, ALevelPackPopsUpOnceTheCelebrationCloses) {
    // A quest that the story starts at that level would announce itself first, whichever quests the story has.
    AppInterface::QuestManager->levelUnlockedQuests.clear();
    AppInterface::QuestManager->questsUnlockedAtLevels.clear();
    PlayerLevelManager& level = *AppInterface::PlayerLevelManager;
    // Stops one level short, so that the gain below is the one that unlocks the pack.
    while (level.CurrentLevel() + 1 < Packs().packsUnlockedAtLevels.front()) {
        level.GainExp(level.ExpToNextLevel());
        player.RunSeconds(1);
        Menus().CloseAllNonOverlayWindows();
    }
    player.RunSeconds(1);
    level.GainExp(level.ExpToNextLevel());
    player.RunSeconds(1);
    EXPECT_THAT(RunningPacks(), ElementsAre("Starter"));
    // The pack runs at once, but its window waits behind the celebration.
    EXPECT_TRUE(Menus().GetMenuOfType<CelebrationMenu>());
    EXPECT_FALSE(Menus().GetMenuOfType<ValuePackWindow>());

    Menus().GetMenuOfType<CelebrationMenu>()->CloseMenu();
    player.RunSeconds(1);
    EXPECT_FALSE(Menus().GetMenuOfType<CelebrationMenu>());
    EXPECT_TRUE(Menus().GetMenuOfType<ValuePackWindow>());
}

TEST_F(ShopTest, ABalloonGivesOneOfItsCheapOffersForOneVideo) {
    Offers("VideoRewards").front()->Item->pack->cost = {CostType::Gems, 11};
    const Ref<FlyerAdScript> balloon = Instantiate(&Content::Load<FlyerAdScript>("Shop/VideoFlyer"));
    Offers("VideoRewards").front()->costsGems = false;
    balloon->DidTapItemUi();
    const auto cards = Menus().GetMenuOfType<AdRewardSelectionPopup>()->GetComponentsInChildren<MarketItemView>();
    ASSERT_EQ(cards.size(), 2u);

    cards.front()->ButtonPressed();
    // The balloon is gone after this abandoned video, but the popup stays and the same card can be
    // pressed again. The finished video then gives the 50 coins and closes the popup.
    player.Tap("Cancel");
    EXPECT_FALSE(balloon);
    cards.front()->ButtonPressed();
    player.RunSeconds(10);
    EXPECT_TRUE(UiProbe::ShowsText("50 Coins RECEIVED!"));
    EXPECT_EQ(Wallet().GoldAmount(), 50);
    EXPECT_EQ(Menus().GetMenuOfType<AdRewardSelectionPopup>(), nullptr);
}

TEST_F(ShopTest, AVideoAbandonedInTheShopGrantsNothingOnceTheShopHasClosed) {
    const int energy = AppInterface::EnergyManager->CurrentEnergy();
    const Ref<MarketWindow> shop = Menus().ShowShopWindow();
    Drive("tap \"EnergyTab\"\ntap \"VideoEnergy/Buy\"\nwait 0.5\ntap \"Cancel\"");
    shop->CloseMenu();
    player.RunSeconds(1);
    ASSERT_FALSE(shop);

    // Another video, watched elsewhere.
    TarniaRewardedAds::RewardedVideoAdRewarded.Raise("Store_Energy");
    // An abandoned card that still listened would take this reward for its own and add energy.
    player.RunSeconds(3);
    EXPECT_EQ(AppInterface::EnergyManager->CurrentEnergy(), energy);
}

TEST_F(ShopTest, WithoutAStoreOnlyItsPricesWait) {
    ExpectError("Purchasing failed to initialize. Reason: AppNotKnown");
    // Set before the restart, because the store starts with the game.
    Outside().store.startFailure = InitializationFailureReason::AppNotKnown;
    Outside().videos.hasVideos = false;
    player.Restart();
    Wallet().SetGemsAmount(10);

    // Gold is sold for gems, so the 10 gems still buy 100 coins although prices in money and
    // videos are absent.
    Drive(R"(wait until MarketManager.Unlocked true
             tap "Shop"
             tap "EnergyTab"
             expect no widget "VideoEnergy/Buy"
             tap "GemsTab"
             expect no text "$0.99"
             tap "GoldTab"
             tap "FewCoins/Buy"
             wait until CurrencyManager.goldAmount 100)");
}

TEST_F(ShopTest, WindowsOpenedBeforeTheStoreFillInTheirPricesOnceItStarts) {
    // Kept as functions, because each window has to open after the restart and before the store
    // has finished starting.
    const std::pair<std::function<void()>, const char*> windows[] = {
        {[] {
             Market().SetUnlocked(true);
             Menus().ShowShopWindow()->tabbedView->SetCurrentTab(MarketWindow::GemsTab);
         },
         "$0.99"},
        {[] { Menus().ShowSpeedBoostWindow(); }, "$4.99"},
        {[] { Menus().ShowValuePackWindow(&Pack("Starter"), GameTime::Now()); }, "$1.99"},
    };
    for (const auto& [open, price] : windows) {
        Outside().store.holdStart = true;
        player.Restart();
        open();
        player.RunSeconds(0.5f);
        EXPECT_FALSE(UiProbe::ShowsText(price)) << price;
        Outside().store.FinishStart();
        player.RunSeconds(0.5f);
        EXPECT_TRUE(UiProbe::ShowsText(price)) << price;
    }
}

TEST_F(ShopTest, ThePriceBeforeADiscountIsCutToWholeCents) {
    // 4.99 / 0.67 is 7.4477, which rounding would turn into 7.45. Likewise 1.259 without a
    // discount becomes 1.25.
    EXPECT_EQ(PriceTag::PriceBeforeDiscount(Decimal(499, 2), 33), "7.44");
    EXPECT_EQ(PriceTag::PriceBeforeDiscount(Decimal(999, 2), 50), "19.98");
    EXPECT_EQ(PriceTag::PriceBeforeDiscount(Decimal(1259, 3), 0), "1.25");
}

TEST_F(ShopTest, AnExpiredPackAsksBeforeClosing) {
    // The pack runs out while its window is open, so Close leads to a question first, and Yes
    // shuts the window.
    Drive(R"(call ValuePackManager.AddValuePack Shop/Packs/Baker
             wait until window ValuePackWindow
             skip 86400
             tap "Close"
             expect window QuestionWindow
             tap "Yes"
             wait until no window ValuePackWindow)");
}

TEST_F(ShopTest, ASpecialOfferClosesItselfWhenItExpires) {
    std::vector<std::string> actions;
    const Ref<SpecialOfferWindow> window = Menus().ShowSpecialOfferMenu();
    window->Setup({.OnBuyAction = [&] { actions.push_back("buy"); },
                   .OnCloseAction = [&] { actions.push_back("close"); },
                   .cost = 30,
                   .expirationTime = GameTime::Now() + TimeSpan::FromMinutes(1),
                   .descriptionText = "One more hen?"});
    player.RunSeconds(1);
    EXPECT_TRUE(window);

    // Over 61 seconds have passed in all, more than the minute the offer lasts. The window closes
    // by itself and runs the close action once.
    Drive("skip 60\nwait 0.5");
    EXPECT_FALSE(window);
    EXPECT_THAT(actions, ElementsAre("close"));

    // Closed by its own method, it leaves the opener's actions alone.
    const Ref<SpecialOfferWindow> again = Menus().ShowSpecialOfferMenu();
    again->Setup({.OnCloseAction = [&] { actions.push_back("close"); },
                  .expirationTime = GameTime::Now() + TimeSpan::FromMinutes(1)});
    again->OnClickCloseButton();
    player.RunFrames();
    EXPECT_FALSE(again);
    EXPECT_THAT(actions, ElementsAre("close"));
}

TEST_F(ShopTest, TheOldShopChargesOnlyForWhatItDelivers) {
    const auto freeCells = [] { return GameLevel::Current()->Ground()->GetNumFreeSpaces(); };
    // Adds one wheat for each cell to be filled, which relies on a wheat taking up one cell, as
    // the purchase below confirms.
    const auto fillBoardLeaving = [&](int cells) {
        for (int left = freeCells(); left > cells; --left)
            GameLevel::Current()->World()->AddItem(Wheat().uniqueId);
    };
    const int cells = freeCells();
    const int price = Wheat().goldCost;
    BaseItemScript& pumpkin = Content::Load<BaseItemScript>("ItemPrefabs/Garden/PrizePumpkin");
    // Priced like wheat, so the gold that buys a wheat would buy this too and only the lack of
    // room can refuse it.
    pumpkin.goldCost = price;
    Drive("call OpenOldShop.Activate");

    ExpectError("ShowNotEnoughMoneyWindow");
    Wallet().SetGoldAmount(price - 1);
    player.Tap("Wheat/Buy");
    EXPECT_EQ(Wallet().GoldAmount(), price - 1);
    EXPECT_EQ(freeCells(), cells);

    Wallet().SetGoldAmount(price);
    player.Tap("Wheat/Buy");
    EXPECT_EQ(Wallet().GoldAmount(), 0);
    EXPECT_EQ(freeCells(), cells - 1);
    player.RunSeconds(0.5f);
    // The expected text is built from the loaded item, so other prices or ids in the content do
    // not break it.
    const std::string wheat = std::to_string(Wheat().uniqueId);
    EXPECT_EQ(LastEvent("currency_spent"), R"({"source":"ShopItemUIOld","item_id":)" + wheat +
                                               R"(,"item_desc":"Wheat","currency":"gold","amount":)" +
                                               std::to_string(price) + R"(,"index":-1})");
    EXPECT_EQ(LastEvent("item_gained"), R"({"source":"ShopItemUIOld","from_item_id":-1,"from_item_desc":"",)"
                                        R"("gained_item_id":)" +
                                            wheat + R"(,"gained_item_desc":"Wheat","amount":1,"index":-1})");

    // A free cell that the item does not fit into is no room either.
    const size_t spent = Events("currency_spent").size();
    fillBoardLeaving(1);
    Wallet().SetGoldAmount(price);
    player.Tap("PrizePumpkin/Buy");
    EXPECT_EQ(Wallet().GoldAmount(), price);
    EXPECT_EQ(freeCells(), 1);
    EXPECT_TRUE(UiProbe::ShowsText("Not enough space!"));

    // Now the board is full, and even a single wheat is refused without charge.
    fillBoardLeaving(0);
    player.Tap("Wheat/Buy");
    EXPECT_EQ(Wallet().GoldAmount(), price);
    player.RunSeconds(0.5f);
    EXPECT_EQ(Events("currency_spent").size(), spent);
}
