// Opens every window template the way the game does, at a desktop and a phone size, and checks that each one opens
// and logs no error. A window with no stop of its own is opened the way content shows: by tapping an item that opens
// it, by pressing the button that a quest step points to for it, or else straight through the window facade. With
// TARNIA_TOUR_DIR naming a folder it also saves a picture of each there, named by window.

#include "drive/Board.h"
#include "engine/Screen.h"
#include "engine/content/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiProbe.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/board/actions/TapToOpenMenu.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/items/ItemFactory.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/WorldManager.h"
#include "game/board/panels/ItemTapMenu.h"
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
#include "game/foundation/util/ObjectUniqueName.h"
#include "game/kitchen/pantry/StoredItemManager.h"
#include "game/kitchen/trucks/TruckUnlockSequence.h"
#include "game/menus/UIManager.h"
#include "game/menus/debug/BoardCheats.h"
#include "game/menus/hud/GameOverlayHudMenu.h"
#include "game/menus/rewards/DooberFlights.h"
#include "game/menus/rewards/ScrollingLabelPanel.h"
#include "game/menus/stack/BlockingMenus.h"
#include "game/progression/celebration/CelebrationMenu.h"
#include "game/progression/conditions/WindowConditions.h"
#include "game/progression/events/TimedEventManager.h"
#include "game/progression/level/PlayerLevelManager.h"
#include "game/progression/quests/Quest.h"
#include "game/progression/quests/QuestManager.h"
#include "support/game/GameTest.h"

#include "support/game/SampleItems.h"

#include <gtest/gtest-spi.h>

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
constexpr std::string_view WindowFolder = "MenuPrefabs";
/// The HUD with what it shows over the board, loading screens and cut-scenes keep the back key to themselves.
constexpr bool Stays = false;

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

/// The item template whose tap opens the window, if any.
BaseItemScript* ItemThatOpens(const DefaultMenu& window) {
    for (BaseItemScript* item : ItemFactory::AllItems()) {
        const SceneObject& object = item->Owner();
        const auto opens = [&window](const auto* tap) { return tap->menuTemplate.Get() == &window; };
        if (std::ranges::any_of(object.GetComponents<TapToOpenMenu>(), opens) ||
            std::ranges::any_of(object.GetComponents<UntypedPersistedTapToOpenMenu>(), opens))
            return item;
    }
    return nullptr;
}

/// A button that a tap reaches now and that a quest step, or the tutorial, points to for opening the window.
SceneObject* ButtonThatOpens(const DefaultMenu& window) {
    std::vector<OpenWindowCondition*> steps = SceneManager::FindAll<OpenWindowCondition>(Include::Inactive);
    for (const Quest* quest : Content::LoadAll<Quest>(QuestManager::QuestFolder)) {
        for (OpenWindowCondition* step : quest->Owner().GetComponentsInChildren<OpenWindowCondition>(Include::Inactive))
            steps.push_back(step);
    }
    for (const OpenWindowCondition* step : steps) {
        if (step->menuToOpen.Get() != &window || step->uniqueButtonName.empty())
            continue;
        if (SceneObject* button = ObjectUniqueName::GetObject(step->uniqueButtonName);
            button && UiProbe::TapPoint(*button))
            return button;
    }
    return nullptr;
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
        /// The back key puts it away, as it does a window; false for what stays, as the HUD or a loading screen.
        bool backCloses = true;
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
        try {
            stop.open(*this);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        player.RunSeconds(stop.settleSeconds);
        const std::string& window = stop.window.empty() ? stop.name : stop.window;
        EXPECT_NE(FindOpen(window), nullptr) << window << " is not open";
        EXPECT_TRUE(stop.text.empty() || UiProbe::ShowsText(stop.text)) << stop.text << " is not shown";
        EXPECT_THAT(log.Errors(), IsEmpty());
        if (const IMenu* opened = FindOpen(window)) {
            ExpectCountersInSight(opened->MenuObject());
            ExpectButtonsWhole(opened->MenuObject());
        }
        if (const char* folder = std::getenv("TARNIA_TOUR_DIR")) {
            std::filesystem::create_directories(folder);
            const std::string file = stop.name + "-" + GetParam() + (_dev ? "-dev" : "") + ".png";
            player.SaveScreenshot(std::filesystem::path(folder) / file);
        }
        if (stop.backCloses)
            ExpectBackCloses(stop, window);
        visited.push_back(stop.name);
        CloseEverything();
    }

    /// A window speaks of energy, gold and gems, and its frame, banner and close button leave their counters in sight.
    static void ExpectCountersInSight(const SceneObject& opened) {
        SceneObject* frame = opened.Find("Frame");
        const Ref<GameOverlayHudMenu>& hud = Windows().ActiveGameOverlayHudMenu();
        if (!frame || !frame->IsActiveInHierarchy() || !hud)
            return;
        for (const char* counter : {"Top/Energy", "Top/Gold", "Top/Gems"}) {
            SceneObject* readout = hud->Owner().Find(counter);
            ASSERT_NE(readout, nullptr) << counter;
            const Rect shown = RectTransform::Of(*readout).ScreenRect();
            for (SceneObject* part :
                 std::initializer_list<SceneObject*>{frame, frame->Find("Banner"), frame->Find("Close")}) {
                if (part && part->IsActiveInHierarchy()) {
                    EXPECT_FALSE(RectTransform::Of(*part).ScreenRect().Overlaps(shown))
                        << opened.Name() << "'s " << part->Name() << " covers " << counter;
                }
            }
        }
    }

    /// Every button that a window shows outside its scrolling lists lies wholly on the screen, where a finger finds it.
    static void ExpectButtonsWhole(const SceneObject& opened) {
        const Rect screen = Rect::FromMinMax({0, 0}, Screen::Size());
        for (const Button* button : opened.GetComponentsInChildren<Button>()) {
            if (button->GetComponentInParent<ScrollView>())
                continue;
            const Rect shown = RectTransform::Of(button->Owner()).ScreenRect();
            EXPECT_TRUE(shown.width <= 0 || (shown.x >= screen.x && shown.y >= screen.y &&
                                             shown.XMax() <= screen.XMax() && shown.YMax() <= screen.YMax()))
                << opened.Name() << "'s " << button->Owner().Path() << " runs off the screen";
        }
    }

    /// Escape closes a window, or puts away what a stop shows without one, as the player expects of every window.
    void ExpectBackCloses(const Stop& stop, const std::string& window) {
        Drive("back");
        player.RunSeconds(PopInSeconds);
        if (stop.text.empty())
            EXPECT_EQ(FindOpen(window), nullptr) << window << " stays open on the back key";
        else
            EXPECT_FALSE(UiProbe::ShowsText(stop.text)) << stop.text << " stays on the back key";
    }

    /// Closes every window and lets the rewards that they granted land, so that the next picture shows only its own.
    void CloseEverything() {
        if (const Ref<BaseItemScript> placed = std::exchange(_placed, {}))
            placed->DestroySelf(/*isPermanent=*/true, /*shouldPlayVFX=*/false);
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

    /// Opens the window at that path as content shows the player: taps an item that opens it, placing one near the
    /// camera if the level has none in the open; presses a button that a quest step points to for it; or else opens
    /// it through the window facade.
    void OpenAsContentShows(const std::string& path) {
        const auto* window = Content::Find<DefaultMenu>(path);
        if (BaseItemScript* kind = window ? ItemThatOpens(*window) : nullptr) {
            if (BaseItemScript* item = Placed(*kind)) {
                Board::Tap(player, item->GetGridPoint());
                return;
            }
        }
        if (SceneObject* button = window ? ButtonThatOpens(*window) : nullptr) {
            player.TapAt(*UiProbe::TapPoint(*button));
            return;
        }
        Windows().CreateAndAddMenuFromResource<DefaultMenu>(path.substr(WindowFolder.size() + 1));
    }

    std::vector<std::string> visited;

private:
    /// One of these items in the open on the board, or a new one near the camera; null if there is no room for one.
    BaseItemScript* Placed(BaseItemScript& kind) {
        for (BaseItemScript* item : GameLevel::Current()->World()->GetAllItems()) {
            if (item->uniqueId == kind.uniqueId && !item->IsItemShaded())
                return item;
        }
        BaseItemScript* item = BoardCheats::CreateItem(kind);
        _placed = item;
        // It pops in while the camera moves to it.
        player.RunSeconds(PopInSeconds);
        return item;
    }

    bool _dev;
    /// Taken away again once its window has been seen.
    Ref<BaseItemScript> _placed;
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
        {"GameOverlayWindow", [](T&) {}, "", PopInSeconds, "", Stays},
        {"DummyTouchBlockingMenu", [](T&) {}, "", PopInSeconds, "", Stays},
        {"HudItemSelected", [](T& t) { t.TapItem("Wheat"); }, "GameOverlayWindow", PopInSeconds, "A golden ear", Stays},
        {"HudBanner",
         [](T&) { AppInterface::NotificationManager->ScheduleNotification({.text = "Berry Jam is ready to serve!"}); },
         "GameOverlayWindow", PopInSeconds, "Berry Jam is ready to serve!", Stays},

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
        {"EmptyBlockingWindow", [](T&) { Windows().StartCinematicMode(); }, "", PopInSeconds, "", Stays},

        // Progress
        {"CelebrationWindow", [](T&) { Windows().ShowLevelUpMenu(); }, "", CelebrationSeconds},
        // The tallest celebration: a quest's name under the title over a full row of rewards.
        {"QuestComplete",
         [](T&) {
             Windows()
                 .ShowCelebrationMenu("Quest Complete!", nullptr, 0, 5, 2, 25, 10)
                 ->ShowSubtitle("From Field to Flour");
         },
         "CelebrationWindow", CelebrationSeconds},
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
         },
         "", PopInSeconds, "", Stays},
        {"LevelLoadingScreen", [](T&) { Windows().ShowLevelLoadingScreen(); }, "", PopInSeconds, "", Stays},
        {"SceneEnteringWindow", [](T&) { Windows().ShowSceneEnteringWindow({}); }, "", PopInSeconds, "", Stays},
    };
    return stops;
}

/// Windows that only the development configuration offers, and a few with titles and tabs where the cheat bar lies.
const std::vector<WindowTour::Stop>& DevStops() {
    using T = WindowTour;
    static const std::vector<T::Stop> stops = {
        {"TestMenu", [](T&) { Windows().ShowTestMenu(); }},
        {"GameOverlayWindow", [](T&) {}, "", PopInSeconds, "", Stays},
        {"PantryWindow", [](T& t) { t.Tap("Pantry"); }},
        {"MarketWindow", [](T& t) { t.Tap("Shop"); }},
        {"ApplianceWindow", [](T& t) { t.TapItem("Oven"); }},
    };
    return stops;
}

/// The truck's window belongs to the cove, where the tour ends.
const WindowTour::Stop& CoveStop() {
    static const WindowTour::Stop stop = {"TruckUnlockWindow", [](WindowTour& t) {
                                              // The mechanic is paid in eggs, and the window lists what the truck can
                                              // cook from what is stored.
                                              AppInterface::StoredItemManager->AddItemID(SunnyEggs, 2);
                                              AppInterface::StoredItemManager->AddItemID(Egg, 1);
                                              t.Drive("tap item \"Old Truck\"\nwait until widget \"Hooray!\"");
                                          }};
    return stop;
}

/// A stop for each window under the folder that no stop above opens: the testers' windows are seen by the
/// development tour.
std::vector<WindowTour::Stop> ContentStops() {
    const auto hasStop = [](const std::string& name) {
        const auto named = [&name](const WindowTour::Stop& stop) { return stop.name == name; };
        return std::ranges::any_of(HomeStops(), named) || std::ranges::any_of(DevStops(), named) ||
               CoveStop().name == name;
    };
    std::vector<WindowTour::Stop> stops;
    for (const std::string& path : Content::List(WindowFolder)) {
        const std::string name = std::filesystem::path(path).filename().string();
        if (!hasStop(name))
            stops.push_back({name, [path](WindowTour& t) { t.OpenAsContentShows(path); }});
    }
    return stops;
}

TEST_P(WindowTourTest, OpensEveryWindow) {
    for (const Stop& stop : HomeStops())
        Visit(stop);
    for (const Stop& stop : ContentStops())
        Visit(stop);

    SceneTransitionManager& scenes = *AppInterface::SceneTransitionManager;
    SceneManifestEntry* cove = SceneManifest::Instance()->Find(Cove);
    scenes.GoToGameLevel(cove, /*transition=*/false);
    ASSERT_TRUE(player.RunUntil([&] { return scenes.CurrentScene() == cove && Player::IsOnBoard(); }, 10));
    Visit(CoveStop());
}

TEST_P(DevWindowTourTest, OpensTheTestersWindowsBesideTheCheatBar) {
    for (const Stop& stop : DevStops())
        Visit(stop);
}

/// A designer's new windows, which have no stops of their own.
class TourOfNewWindowsTest : public WindowTour {
public:
    TourOfNewWindowsTest() : WindowTour(false) {}

    void SetUp() override {
        // Opened by an item that no level places. The window names the item that opened it.
        AddContent("MenuPrefabs/Lighthouse", R"({ "extends": "Templates/Menu", "ItemTapMenu": {},
            "/Frame/Banner/Title": { "Text": { "text": "The Lighthouse" } },
            "/Frame/Body": { "ColumnLayout": {},
              "/Keeper": { "GenericView": { "property": "nearest ItemTapMenu.Item" }, "ColumnLayout": {},
                "/Name": { "extends": "Widgets/Label", "TextView": { "textObject": "@.",
                  "textTemplate": "Kept by the {0}", "properties": ["BaseItemScript.displayName"] } } } } })");
        AddContent("ItemPrefabs/Test/LampRoom", R"({ "extends": "Templates/Ingredient",
            "BaseItemScript": { "uniqueId": 9300, "displayName": "Lamp Room" },
            "BaseItemRendererScript": { "iconSprite": "🗼" },
            "TapToOpenMenu": { "menuTemplate": "MenuPrefabs/Lighthouse" },
            "/Model/Picture": { "SpriteRenderer": { "sprite": "🗼" } } })");
        // Opened by nothing in play.
        AddContent("MenuPrefabs/TideTable", R"({ "extends": "Templates/Menu", "ItemTapMenu": {},
            "/Frame/Body": { "ColumnLayout": {}, "/Noon": { "extends": "Widgets/Label", "Text": { "text": "High tide at noon" } } } })");
        // Without a menu component: its close button has nothing to call, and a bare panel is no window.
        AddContent("MenuPrefabs/Driftwood", R"({ "extends": "Templates/Menu" })");
        AddContent("MenuPrefabs/Flotsam", R"({ "RectTransform": {} })");
        WindowTour::SetUp();
    }

    static Stop StopFor(const std::string& name) {
        std::vector<Stop> stops = ContentStops();
        const auto found = std::ranges::find(stops, name, &Stop::name);
        if (found == stops.end())
            throw std::runtime_error(name + " has no stop");
        return *found;
    }
};

TEST_P(TourOfNewWindowsTest, OpensEachAsContentShows) {
    Stop lighthouse = StopFor("Lighthouse");
    lighthouse.text = "Kept by the Lamp Room";
    Visit(lighthouse);
    Stop tides = StopFor("TideTable");
    tides.text = "High tide at noon";
    Visit(tides);
    EXPECT_THAT(visited, testing::ElementsAre("Lighthouse", "TideTable"));
    EXPECT_THAT(Board::ItemsNamed("Lamp Room"), IsEmpty()) << "the tour leaves what it placed";
}

TEST_P(TourOfNewWindowsTest, FailsForAWindowThatDoesNotOpen) {
    LogCapture::AllowError("must have exactly one");
    struct Case {
        std::string window;
        std::vector<std::string> failures;
    };
    const std::vector<Case> cases = {
        {"Driftwood", {"has no \"CloseMenu\"", "Driftwood is not open"}},
        {"Flotsam", {"Flotsam is not open", "must have exactly one DefaultMenu component"}},
    };
    for (const Case& c : cases) {
        testing::TestPartResultArray failures;
        {
            const testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            Visit(StopFor(c.window));
        }
        ASSERT_EQ(failures.size(), static_cast<int>(c.failures.size())) << c.window;
        for (int i = 0; i < failures.size(); ++i)
            EXPECT_THAT(failures.GetTestPartResult(i).message(), testing::HasSubstr(c.failures[i])) << c.window;
    }
}

std::string SizeName(const testing::TestParamInfo<const char*>& size) {
    return size.param[0] == '1' ? "Desktop" : "Phone";
}

INSTANTIATE_TEST_SUITE_P(, WindowTourTest, testing::Values("1280x720", "720x1280"), SizeName);
INSTANTIATE_TEST_SUITE_P(, DevWindowTourTest, testing::Values("1280x720", "720x1280"), SizeName);
INSTANTIATE_TEST_SUITE_P(, TourOfNewWindowsTest, testing::Values("1280x720"), SizeName);

} // namespace
