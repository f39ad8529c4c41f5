/*
 * Checks the payment window from opening to grant, for timers, fixed costs, store prices and
 * videos. A test fills the window with a cost and a callback, pays by click or script, then
 * compares the wallet, the callback count and the recorded events. Grants must happen once, and a
 * store price leaves the callback uncalled.
 */
#include "game/economy/payment/PaymentWindow.h"

#include "EconomyTest.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "game/economy/ads/TarniaRewardedAds.h"
#include "game/economy/market/MarketManager.h"
#include "game/economy/market/MarketWindow.h"
#include "game/economy/payment/PurchaseVIPAction.h"
#include "game/foundation/GameTime.h"
#include "game/menus/UIManager.h"
#include "game/menus/overlays/IProgressSource.h"
#include "game/menus/widgets/TabbedView.h"
#include "game/progression/events/TimedEvent.h"
#include "game/progression/events/TimedEventManager.h"
#include "platform/RewardedVideos.h"

namespace {

struct Timer : Object, IProgressSource {
    TimeSpan TotalTime() const override { return TimeSpan::FromHours(1); }
    // Counts down with the game's clock, because the end is a fixed moment.
    TimeSpan TimeRemaining() const override { return end - GameTime::Now(); }
    bool ExpeditingEnabled() const override { return true; }
    int UsesRemaining() const override { return -1; }
    void CompleteNow() override { ++completions; }

    DateTime end;
    int completions = 0;
};

/// Always ready; the test decides whether a video is watched to its end.
struct Videos : IRewardedVideos {
    // Keeps the callback, so a reward arrives only when the test calls it.
    void Start(const std::string&, std::function<void(const std::string&)> callback) override { rewarded = callback; }
    void SetAppPaused(bool) override {}
    bool IsVideoReady() const override { return true; }
    bool IsPlacementCapped(const std::string&) const override { return false; }
    void Show(const std::string& placement) override { showing = placement; }

    std::function<void(const std::string&)> rewarded;
    std::string showing;
};

class PaymentWindowTest : public EconomyTest {
protected:
    PaymentWindowTest() { player.Start(); }

    void OpenForTimer(double minutes) {
        // The callback below uses the timer, so it must not run once a test has reset it.
        timer->end = GameTime::Now().AddMinutes(minutes);
        window = AppInterface::UIManager->CreateAndAddMenuFromResource<PaymentWindow>("ExpediteWindow");
        window->PopulateTimer("Complete Now", "Complete this action now?", "Oven", "Bread", *timer, nullptr,
                              [this] { timer->CompleteNow(); });
        player.RunSeconds(0.5f);
    }

    std::unique_ptr<Timer> timer = std::make_unique<Timer>();
    // Turns false once the window is destroyed, which the tests use to see that it has closed.
    Ref<PaymentWindow> window;
};

TEST_F(PaymentWindowTest, ATimerCostsWhatIsLeftAtTheMomentOfPaying) {
    OpenForTimer(40);
    EXPECT_EQ(window->costText->GetText(), "53");
    player.SkipSeconds(60);
    EXPECT_EQ(window->costText->GetText(), "52");

    Wallet().SetGemsAmount(100);
    window->yesButton->Click();
    // A second click must not pay again: 100 - 52 leaves 48 with one completion.
    window->yesButton->Click();

    EXPECT_EQ(Wallet().GemsAmount(), 48);
    EXPECT_EQ(timer->completions, 1);
    EXPECT_EQ(LastEvent("currency_spent"),
              R"({"source":"Oven","item_id":-1,"item_desc":"Bread","currency":"gems","amount":52,"index":-1})");
    EXPECT_FALSE(window);
}

TEST_F(PaymentWindowTest, ShortOfGemsItOpensThePopupAndShortOfGoldItDoesNothing) {
    Wallet().SetGemsAmount(20);
    OpenForTimer(25);
    // 20 gems against a price of 38. The first back leaves the popup, the second the payment
    // window.
    Drive("tap Finish\nexpect text \"20/38\"\nback\nback\nexpect no window PaymentWindow");
    EXPECT_EQ(Wallet().GemsAmount(), 20);
    EXPECT_EQ(timer->completions, 0);

    int bought = 0;
    Wallet().SetGoldAmount(9);
    AppInterface::UIManager->CreateAndAddMenuFromResource<PaymentWindow>("PaymentWindow")
        ->PopulateFixedCost({}, {}, "Test", "Field", {CostType::Gold, 10}, nullptr, [&] { ++bought; });
    // 9 gold against 10: the window stays open and nothing is charged, so one more gold is enough
    // to pay with it.
    Drive("tap Pay\nexpect window PaymentWindow");
    EXPECT_EQ(bought, 0);
    Wallet().AddGold(1);
    Drive("tap Pay\nexpect no window PaymentWindow");
    EXPECT_EQ(bought, 1);
}

TEST_F(PaymentWindowTest, ItClosesWithoutChargeWhenTheTimerRunsOutOrVanishes) {
    OpenForTimer(1);
    player.SkipSeconds(60);
    EXPECT_FALSE(window);

    OpenForTimer(1);
    timer.reset();
    // The window is still open while its timer is gone, so this click must neither charge nor call
    // back.
    window->yesButton->Click();
    player.RunFrames();
    EXPECT_FALSE(window);
    EXPECT_EQ(Wallet().GemsAmount(), Wallet().startingGems);
}

TEST_F(PaymentWindowTest, AVideoFinishesAShortTimerOnce) {
    const auto videos = std::make_shared<Videos>();
    ServiceSet withVideos;
    withVideos.rewardedVideos = videos;
    // The replacement must be in place before InitializeAds, which is when Start hands over the
    // callback.
    const PlatformServices scope(withVideos);
    TarniaRewardedAds::InitializeAds("key");

    OpenForTimer(6);
    // No video is offered with six minutes left, but one is with just under four. Two taps and two
    // rewards still give one completion.
    Drive("expect no widget Watch\nskip 120\ntap Watch\ntap Watch");
    videos->rewarded(videos->showing);
    videos->rewarded(videos->showing);

    EXPECT_EQ(timer->completions, 1);
    EXPECT_EQ(Wallet().GemsAmount(), Wallet().startingGems);
    EXPECT_EQ(LastEvent("Timer_Expedite"), R"({"item_expedited":"Oven","reward_received":null})");
}

TEST_F(PaymentWindowTest, AStorePriceStartsAPurchaseAndLeavesTheGrantToTheStore) {
    // Gems are sold in the market, which has to have drawn its offers to grant them.
    AppInterface::MarketManager->SetUnlocked(true);
    AppInterface::MarketManager->RefreshAvailableItems();
    int bought = 0;
    const Ref<PaymentWindow> payment =
        AppInterface::UIManager->CreateAndAddMenuFromResource<PaymentWindow>("PaymentWindow");
    payment->PopulateFixedCost({}, {}, "Test", "Field", {CostType::IAP, 0, "com.halvane.larkspurvoyage.gems1"}, nullptr,
                               [&] { ++bought; });
    Drive("tap Pay\ntap Confirm\nwait until no window PaymentWindow\nwait until CurrencyManager.gemsAmount > 100");
    // The gems arrive through the store's own grant, so the callback of the window stays unused.
    EXPECT_EQ(bought, 0);
    EXPECT_FALSE(payment);
}

TEST_F(PaymentWindowTest, ThePopupLeadsToTheGemTab) {
    AppInterface::UIManager->ShowNotEnoughGemsWindow(500);
    Drive("tap \"Get Gems\"\nexpect window MarketWindow\nexpect no window NotEnoughGemsPopup");
    EXPECT_EQ(AppInterface::UIManager->GetMenuOfType<MarketWindow>()->tabbedView->CurrentTab(), MarketWindow::GemsTab);
}

TEST_F(PaymentWindowTest, TheVIPActionSellsThePassOfTheRunningEvent) {
    TimedEventManager& events = *AppInterface::TimedEventManager;
    events.SetUnlocked(true);
    // Gives the unlocked manager frames in which to start an event.
    player.RunFrames();
    ASSERT_NE(events.CurrentEvent(), nullptr);
    // A known price replaces that of whichever event runs, so 100 - 60 leaves 40.
    events.CurrentEvent()->vipCost = {CostType::Gems, 60};
    Wallet().SetGemsAmount(100);

    Spawn<PurchaseVIPAction>(R"({"PurchaseVIPAction": {"paymentWindow": "MenuPrefabs/PaymentWindow"}})").Activate();
    Drive("tap Pay");

    EXPECT_TRUE(events.HasPurchasedVIP());
    EXPECT_EQ(Wallet().GemsAmount(), 40);
    EXPECT_EQ(Events("currency_spent").at(0)["source"], events.CurrentEvent()->Name());
    EXPECT_EQ(Events("currency_spent").at(0)["item_desc"], "Golden Ticket");
}

} // namespace
