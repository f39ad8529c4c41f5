// Opens every window template the way the game does, at a desktop and a phone size, and checks that each one opens
// and logs no error. With TARNIA_TOUR_DIR naming a folder it also saves a picture of each there, named by window.

#include "engine/content/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiProbe.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/items/ItemFactory.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/WorldManager.h"
#include "game/economy/ads/AdRewardSelectionPopup.h"
#include "game/economy/market/MarketCategory.h"
#include "game/economy/market/MarketManager.h"
#include "game/economy/market/ShopWindowOld.h"
#include "game/economy/offers/SpecialOfferWindow.h"
#include "game/economy/packs/ValuePackManager.h"
#include "game/economy/packs/ValuePackPresentation.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/GameTime.h"
#include "game/foundation/notifications/NotificationManager.h"
#include "game/foundation/scenes/SceneManifest.h"
#include "game/foundation/scenes/SceneTransitionManager.h"
#include "game/kitchen/pantry/StoredItemManager.h"
#include "game/kitchen/trucks/TruckUnlockSequence.h"
#include "game/menus/UIManager.h"
#include "game/menus/rewards/DooberFlights.h"
#include "game/menus/rewards/ScrollingLabelPanel.h"
#include "game/menus/stack/BlockingMenus.h"
#include "game/progression/events/TimedEventManager.h"
#include "game/progression/level/PlayerLevelManager.h"
#include "game/progression/quests/Quest.h"
#include "game/progression/quests/QuestManager.h"
#include "support/game/GameTest.h"

#include "support/game/SampleItems.h"
#include <cstdlib>
#include <functional>

using namespace SampleItems;

namespace {

using testing::IsEmpty;

constexpr float PopInSeconds = 0.8f;
constexpr float CelebrationSeconds = 2;
constexpr float RewardsLandSeconds = 5;
constexpr int Cove = 1;
constexpr int HilltopLevel = 3;
constexpr int HilltopGold = 500;

UIManager& Windows() {
    return *AppInterface::UIManager;
}

/// The window open on either stack whose object is named after that template.
const IMenu* FindOpen(const std::string& name) {
    for (const bool system : {false, true}) {
        const MenuManager& stack = Windows().Stack(system);
        for (const Ref<IMenu>& menu : stack.MenuStack()) {
            const std::string& shown = menu->MenuObject().Name();
            if ((shown == name || shown == name + "(Clone)") && stack.IsMenuVisible(menu.Get()))
                return menu.Get();
        }
    }
    return nullptr;
}

BaseItemScript& Item(int id) {
    return *ItemFactory::GetPrefabBaseItem(id);
}

/// The game at the size that the parameter names, past its first greeting.
class WindowTour : public GameTest, public testing::WithParamInterface<const char*> {
public:
    /// One window, or one state of the HUD, and how the game brings it up.
    struct Stop {
        std::string name;
        std::function<void(WindowTour&)> open;
        /// What has to be open for it to count; the name itself if empty.
        std::string window = {};
        /// Until the window has come in and its contents have settled.
        float settleSeconds = PopInSeconds;
        /// Shown once it is there, for a stop that opens no window of its own.
        std::string text = {};
    };

    explicit WindowTour(bool dev) : GameTest({.dev = dev, .size = *ParseSize(GetParam())}), _dev(dev) {}

    void SetUp() override {
        player.Start();
        Drive(R"(repeat 4 tap "Tap to go on"
wait until text "Welcome to Tarnia!"
tap "Next"
tap "Got it!"
wait 1)");
    }

    void Visit(const Stop& stop) {
        SCOPED_TRACE(stop.name);
        LogCapture log;
        stop.open(*this);
        player.RunSeconds(stop.settleSeconds);
        const std::string& window = stop.window.empty() ? stop.name : stop.window;
        EXPECT_NE(FindOpen(window), nullptr) << window << " is not open";
        EXPECT_TRUE(stop.text.empty() || UiProbe::ShowsText(stop.text)) << stop.text << " is not shown";
        EXPECT_THAT(log.Errors(), IsEmpty());
        if (const char* folder = std::getenv("TARNIA_TOUR_DIR")) {
            std::filesystem::create_directories(folder);
            const std::string file = stop.name + "-" + GetParam() + (_dev ? "-dev" : "") + ".png";
            player.SaveScreenshot(std::filesystem::path(folder) / file);
        }
        visited.push_back(stop.name);
        CloseEverything();
    }

    /// Closes every window and lets the rewards that they granted land, so that the next picture shows only its own.
    void CloseEverything() {
        Windows().CloseLoadingScreen();
        if (Windows().GetMenuOfType<EmptyBlockingWindow>())
            Windows().EndCinematicMode(0);
        Windows().CloseAllNonOverlayWindows();
        GameLevel::Current()->World()->SetSelectedItem(nullptr);
        player.RunSeconds(0.5f);
        const auto settled = [] {
            return SceneManager::FindAll<Doober>().empty() && SceneManager::FindAll<ScrollingLabelPanel>().empty();
        };
        player.RunUntil(settled, RewardsLandSeconds);
    }

    void Tap(const std::string& what) { player.Tap(what); }
    void Drive(const std::string& lines) { GameTest::Drive(lines); }
    void Wait(float seconds) { player.RunSeconds(seconds); }
    void TapItem(const std::string& name) { Drive("tap item \"" + name + "\""); }

    std::vector<std::string> visited;

private:
    bool _dev;
};

class WindowTourTest : public WindowTour {
public:
    WindowTourTest() : WindowTour(false) {}
};

/// The development configuration adds the testers' windows and the cheat bar.
class DevWindowTourTest : public WindowTour {
public:
    DevWindowTourTest() : WindowTour(true) {}
};

const std::vector<WindowTour::Stop>& HomeStops() {
    using T = WindowTour;
    static const std::vector<T::Stop> stops = {
        {"GameOverlayWindow", [](T&) {}},
        {"DummyTouchBlockingMenu", [](T&) {}},
        {"HudItemSelected", [](T& t) { t.TapItem("Wheat"); }, "GameOverlayWindow", PopInSeconds, "A golden ear"},
        {"HudBanner",
         [](T&) { AppInterface::NotificationManager->ScheduleNotification({.text = "Berry Jam is ready to serve!"}); },
         "GameOverlayWindow", PopInSeconds, "Berry Jam is ready to serve!"},

        // Dialogs
        {"QuestionWindow",
         [](T&) {
             Windows().ShowQuestionWindow(
                 "Storage Full!", "Make room in the pantry?", [] {}, [] {});
         }},
        {"SettingsWindow", [](T& t) { t.Tap("Settings"); }},
        {"LicenseMenu", [](T&) { Windows().ShowLicensesMenu(); }},
        {"MissingItemWindow",
         [](T&) { Windows().ShowMissingItemWindow(Content::Load<BaseItemScript>("ItemPrefabs/Grain/Flour")); }},
        {"EmptyBlockingWindow", [](T&) { Windows().StartCinematicMode(); }},

        // Progress
        {"CelebrationWindow", [](T&) { Windows().ShowLevelUpMenu(); }, "", CelebrationSeconds},
        {"CompendiumWindow", [](T&) { Windows().ShowCompendiumMenu(true); }},
        {"DailyLogInWindow", [](T&) { Windows().ShowDailyLogInWindow(); }},
        {"QuestListWindow_AB", [](T& t) { t.Tap("Quests"); }},
        {"QuestDetailsWindowSwipe",
         [](T&) { Windows().ShowQuestDetailsWindow(*AppInterface::QuestManager->CurrentQuests().front(), false); }},
        {"MinorEventsWindow",
         [](T& t) {
             AppInterface::TimedEventManager->SetUnlocked(true);
             t.Drive("wait until widget \"Events/Button\"\ntap \"Events/Button\"");
         }},
        {"GoldenTicketWindow",
         [](T& t) {
             t.Tap("Events/Button");
             t.Tap("Golden Ticket");
         }},

        // The kitchen and the island
        {"PantryWindow",
         [](T& t) {
             AppInterface::StoredItemManager->AddItemID(Egg, 3);
             t.Tap("Pantry");
         }},
        {"DiscardWindow",
         [](T& t) {
             t.Tap("Pantry");
             t.Tap("Egg");
             t.Tap("Discard");
         }},
        {"OrderListWindow", [](T&) { Windows().ShowOrderListWindow(); }},
        {"NoticeBoardWindow", [](T& t) { t.TapItem("Notice Board"); }},
        {"ApplianceWindow", [](T& t) { t.TapItem("Oven"); }},
        {"BoundApplianceWindow", [](T& t) { t.TapItem("Soup Pot"); }},
        {"ExpediteWindow",
         [](T& t) {
             AppInterface::StoredItemManager->AddItemID(Strawberry, 2);
             t.Drive(R"(tap item "Oven"
wait until text "2/2"
tap "Cook"
wait until no window ApplianceMenu
wait 0.5
tap item "Oven")");
         }},
        {"RecipeUnlockWindow",
         [](T&) {
             // Every ingredient of the berry pie has been stored.
             AppInterface::StoredItemManager->AddItemID(Flour, 1);
             AppInterface::StoredItemManager->AddItemID(Strawberry, 1);
             Windows().ShowRecipeUnlockWindow();
         }},
        {"CustomerWindow", [](T& t) { t.TapItem("Ollie"); }},
        {"DailyOrderWindow", [](T& t) { t.TapItem("Order Board"); }},
        {"PaymentWindow",
         [](T& t) {
             PlayerLevelManager& levels = *AppInterface::PlayerLevelManager;
             while (levels.CurrentLevel() < HilltopLevel)
                 levels.GainExp(levels.ExpToNextLevel());
             AppInterface::CurrencyManager->AddGold(HilltopGold);
             // Each level brings its celebration.
             for (int tries = 0; tries < 10; ++tries) {
                 t.Wait(2);
                 if (!Windows().AnyNonOverlayWindowOpen())
                     break;
                 t.CloseEverything();
             }
             t.Drive("tap 16 7"); // the hilltop
         }},
        {"BoatStorageWindow", [](T&) { Windows().ShowBoatStorageMenu(); }},
        {"ExpeditionWindow", [](T&) { Windows().ShowExpeditionMenu(); }},
        {"DesignHUD", [](T&) { Windows().ShowDesignWindow(); }},

        // The shop
        {"MarketWindow", [](T& t) { t.Tap("Shop"); }},
        {"ShopWindowOld", [](T&) { SceneManager::FindAll<OpenOldShop>().front()->Activate(); }},
        {"ValuePackWindow",
         [](T&) { AppInterface::ValuePackManager->AddValuePack(*ValuePackRegistry::Instance().Find("Baker")); }},
        {"SpeedBoostWindow", [](T&) { Windows().ShowSpeedBoostWindow(); }},
        {"SpecialOfferWindow",
         [](T&) {
             Windows().ShowSpecialOfferMenu()->Setup({.cost = 30,
                                                      .expirationTime = GameTime::Now() + TimeSpan::FromMinutes(5),
                                                      .descriptionText = "One more hen?",
                                                      .offerSprite = Item(Egg).Icon()});
         }},
        {"NotEnoughGemsPopup", [](T&) { Windows().ShowNotEnoughGemsWindow(25); }},
        {"RewardSelectionPopup",
         [](T&) { Instantiate(&Content::Load<FlyerAdScript>("Shop/VideoFlyer"))->DidTapItemUi(); }},
        {"ReceivedPopup",
         [](T&) {
             AppInterface::MarketManager->SetUnlocked(true);
             const auto offers = AppInterface::MarketManager->GetAvailableItems(
                 &Content::Load<MarketCategory>("Shop/Categories/VideoRewards"));
             Windows().ShowAdRewardReceivedPopup(offers.front()->Item);
         }},

        // The account and testers
        {"UserLoginMenu", [](T&) { Windows().ShowLoginMenu(); }},
        {"UserAccountMenu", [](T&) { Windows().ShowUserAccountMenu(); }},

        // Between levels
        {"InitialLoadingScreen",
         [](T&) {
             Windows().ShowInitialLoadingScreen();
             Windows().UpdateLoadingScreen("Warming the ovens...");
         }},
        {"LevelLoadingScreen", [](T&) { Windows().ShowLevelLoadingScreen(); }},
        {"SceneEnteringWindow", [](T&) { Windows().ShowSceneEnteringWindow({}); }},
    };
    return stops;
}

/// Windows that only the development configuration offers, and a few with titles and tabs where the cheat bar lies.
const std::vector<WindowTour::Stop>& DevStops() {
    using T = WindowTour;
    static const std::vector<T::Stop> stops = {
        {"TestMenu", [](T&) { Windows().ShowTestMenu(); }},   {"GameOverlayWindow", [](T&) {}},
        {"PantryWindow", [](T& t) { t.Tap("Pantry"); }},      {"MarketWindow", [](T& t) { t.Tap("Shop"); }},
        {"ApplianceWindow", [](T& t) { t.TapItem("Oven"); }},
    };
    return stops;
}

TEST_P(WindowTourTest, OpensEveryWindow) {
    for (const Stop& stop : HomeStops())
        Visit(stop);

    // The truck's window belongs to the cove.
    SceneTransitionManager& scenes = *AppInterface::SceneTransitionManager;
    SceneManifestEntry* cove = SceneManifest::Instance()->Find(Cove);
    scenes.GoToGameLevel(cove, /*transition=*/false);
    ASSERT_TRUE(player.RunUntil([&] { return scenes.CurrentScene() == cove && Player::IsOnBoard(); }, 10));
    Visit({"TruckUnlockWindow", [](WindowTour& t) {
               // The mechanic is paid in eggs, and the window lists what the truck can cook from what is stored.
               AppInterface::StoredItemManager->AddItemID(SunnyEggs, 2);
               AppInterface::StoredItemManager->AddItemID(Egg, 1);
               t.Drive("tap item \"Old Truck\"\nwait until widget \"Hooray!\"");
           }});

    // The testers' windows are seen by the development tour below.
    std::vector<std::string> missed;
    for (const std::string& path : Content::List("MenuPrefabs")) {
        const std::string name = std::filesystem::path(path).filename().string();
        const auto isDevStop = [&](const Stop& stop) { return stop.name == name; };
        if (std::ranges::find(visited, name) == visited.end() && std::ranges::none_of(DevStops(), isDevStop))
            missed.push_back(name);
    }
    EXPECT_THAT(missed, IsEmpty());
}

TEST_P(DevWindowTourTest, OpensTheTestersWindowsBesideTheCheatBar) {
    for (const Stop& stop : DevStops())
        Visit(stop);
}

std::string SizeName(const testing::TestParamInfo<const char*>& size) {
    return size.param[0] == '1' ? "Desktop" : "Phone";
}

INSTANTIATE_TEST_SUITE_P(, WindowTourTest, testing::Values("1280x720", "720x1280"), SizeName);
INSTANTIATE_TEST_SUITE_P(, DevWindowTourTest, testing::Values("1280x720", "720x1280"), SizeName);

} // namespace
