/*
 * Tries out rarely placed parts of the game on a bench scene laid over the running game: gifts, a
 * celebration, small widgets, windows, item overlays, a chest and a truck plot. The fixture first
 * registers the bench's content from disk, then a test starts the game, loads the scene beside it
 * and finds objects by name. Tests tap as a player would or call a component directly, then
 * compare wallet, objects and shown text with what they were before. The last test needs no game
 * and checks only how one scene replaces another.
 */
#include "engine/content/Content.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiProbe.h"
#include "engine/ui/Widget.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/board/BoardTest.h"
#include "game/board/overlays/BaseItemCollectNotificationUIScript.h"
#include "game/board/overlays/BaseItemEnergyBarUIScript.h"
#include "game/board/overlays/Healthbar.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/payment/NotEnoughGemsWindow.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/notifications/NotificationManager.h"
#include "game/foundation/persistence/PersistedHideable.h"
#include "game/kitchen/customers/CustomerSpawnerScript.h"
#include "game/kitchen/customers/NPCTrader.h"
#include "game/kitchen/idle/IdleMines.h"
#include "game/menus/UIManager.h"
#include "game/menus/dialogs/SettingsMenu.h"
#include "game/menus/dialogs/TOSPanel.h"
#include "game/menus/effects/Relays.h"
#include "game/menus/lists/MergeChainViews.h"
#include "game/menus/overlays/ClearWindow.h"
#include "game/menus/stack/BlockingMenus.h"
#include "game/progression/celebration/CelebrationMenu.h"
#include "game/progression/chests/RewardChest.h"
#include "game/progression/level/PlayerLevelManager.h"
#include "game/progression/tutorial/TalentUpgradeBannerScript.h"
#include "support/TestPaths.h"
#include "support/engine/EngineTest.h"

#include <fstream>

using namespace SampleItems;

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

/// The scene "Workbench" of the test content: the parts that designers may place but that play has no place for,
/// on an empty field.
class WorkbenchTest : public BoardTest {
protected:
    static constexpr int Gauge = 9300;
    static constexpr int TruckPlot = 9302;

    // Registers each JSON file directly in these folders under its folder and stem, so
    // Workbench/ClearWindow.json becomes "Workbench/ClearWindow", the path that Open builds. It
    // happens in the constructor because the content has to be known before a test starts the game
    // or loads the scene.
    WorkbenchTest() {
        for (const char* folder : {"Workbench", "Scenes", "ItemPrefabs/Workbench"}) {
            for (const fs::directory_entry& file : fs::directory_iterator(SourcePath("tests/content") / folder)) {
                if (file.path().extension() != ".json")
                    continue;
                std::ifstream in(file.path());
                AddContent(std::string(folder) + "/" + file.path().stem().string(),
                           {std::istreambuf_iterator<char>(in), {}});
            }
        }
    }

    /// Starts the game and lays the bench over the field.
    void OpenBench() {
        // The game comes first, since the additive load keeps its scenes and sets the bench beside
        // them. The two frames give the bench's parts time to start and measure themselves before
        // a test touches them.
        Start();
        SceneManager::Load("Workbench", SceneManager::LoadMode::Additive);
        player.RunFrames(2);
    }

    /// A root object of the bench, or null.
    static SceneObject* Root(std::string_view name) {
        // Null means either that the scene is not loaded or that no root has the name. The scene
        // is looked up anew on each call, so a test may ask again after objects have gone.
        Scene* bench = SceneManager::Find("Workbench");
        if (!bench)
            return nullptr;
        for (SceneObject* root : bench->RootObjects()) {
            // The list of roots may hold null entries, which are passed over.
            if (root && root->Name() == name)
                return root;
        }
        return nullptr;
    }

    /// An object on the bench's canvas.
    static SceneObject& Part(const std::string& path) {
        // The path runs down from the root object Canvas, with inactive objects found too, so
        // OpenBench has to come first. Use Root and Find instead where an object is expected to be
        // missing, because a missing one fails the test here.
        SceneObject* object = Root("Canvas")->Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }

    static CurrencyManager& Wallet() { return *AppInterface::CurrencyManager; }
    static UIManager& Windows() { return *AppInterface::UIManager; }

    // T has to be the menu component that the template carries. The new window is returned so that
    // the caller can fill it before any frame runs.
    template <class T>
    static T* Open(const std::string& name) {
        return Windows().CreateAndAddMenu(&Content::Load<T>("Workbench/" + name));
    }
};

TEST_F(WorkbenchTest, ItsGrantComesOnceAndItsButtonsHandOutCurrency) {
    // OpenBench is not used here: the grant is paid once the scene loads, so the totals have to be
    // read between the start and the load.
    Start();
    const int gold = Wallet().GoldAmount(), dust = Wallet().DustAmount(), gems = Wallet().GemsAmount();
    const int energy = AppInterface::EnergyManager->CurrentEnergy();
    const int exp = AppInterface::PlayerLevelManager->CurrentExperience();
    SceneManager::Load("Workbench", SceneManager::LoadMode::Additive);
    player.RunSeconds(1);
    EXPECT_EQ(Wallet().GoldAmount(), gold + 10);
    EXPECT_EQ(Wallet().DustAmount(), dust + 2);
    EXPECT_EQ(AppInterface::EnergyManager->CurrentEnergy(), energy + 3);
    // The grant's object goes away once it has paid, which keeps it from paying again.
    EXPECT_EQ(Root("Grant"), nullptr);

    player.Tap("Gift");
    // Both sums count from before the load: 10 gold from the grant and 100 from the gift, then 3
    // energy and 5. Experience must not move with either.
    EXPECT_EQ(Wallet().GoldAmount(), gold + 110);
    EXPECT_EQ(AppInterface::EnergyManager->CurrentEnergy(), energy + 8);
    EXPECT_EQ(AppInterface::PlayerLevelManager->CurrentExperience(), exp);

    // 50 gems, and 20 for each of the 14.99 dollars spent, rounded.
    Wallet().SetTotalCentsSpent(1499);
    player.Tap("Thanks");
    // 14.99 times 20 is 299.8, which rounds to 300, and the fixed 50 makes 350. Cutting off the
    // fraction would give 349.
    EXPECT_EQ(Wallet().GemsAmount(), gems + 350);
}

TEST_F(WorkbenchTest, ItsCelebrationShowsTheChainAndCreditsAsTheIconsLand) {
    OpenBench();
    // Read after the bench has opened, so that its grant is already in the gold and the 25 below
    // is the celebration's alone.
    const int gold = Wallet().GoldAmount(), gems = Wallet().GemsAmount();
    player.Tap("Party");
    Drive("wait until text \"Bench Tidied!\"");
    // Its merge chain takes the place of the single icon.
    const CelebrationMenu* window = Windows().GetMenuOfType<CelebrationMenu>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->mergeChainView->Owner().IsActiveInHierarchy());
    EXPECT_FALSE(window->singleIconView->IsActiveInHierarchy());
    // The rewards are credited when their icons land, so the totals are read only after the flight
    // has had time to end.
    Drive("wait 5");
    EXPECT_EQ(Wallet().GoldAmount(), gold + 25);
    EXPECT_EQ(Wallet().GemsAmount(), gems + 2);
    // The wheat is a reward placed on the board. One cell is the right count only because the
    // field starts without any.
    EXPECT_THAT(CellsOf(Wheat), testing::SizeIs(1));
}

TEST_F(WorkbenchTest, ItsWidgetsFollowWhatDrivesThem) {
    OpenBench();

    player.Tap("Relay");
    EXPECT_TRUE(Part("Tools/Relay/Lamp").IsActiveSelf());
    // The component's own call puts the lamp out, with no tap involved.
    Part("Tools/Relay").RequireComponent<MessageToEvent>().Deactivate();
    EXPECT_FALSE(Part("Tools/Relay/Lamp").IsActiveSelf());

    player.Tap("Play");
    EXPECT_TRUE(Part("Tools/Play/Glow").IsActiveSelf());

    // A hidden hideable locks its button; shown again, it may be pressed.
    SceneObject& lock = Part("Tools/Lock/Button");
    Part("Tools/Lock").RequireComponent<PersistedHideable>().Hide();
    // The button takes on the locked look in a later frame, not within Hide itself, so it is read
    // after two.
    player.RunFrames(2);
    EXPECT_FALSE(lock.RequireComponent<Button>().interactable);
    EXPECT_TRUE(lock.Find("Lock")->IsActiveSelf());
    EXPECT_EQ(lock.RequireComponent<Image>().sprite, &Content::Load<Sprite>("Sprites/Ui/ButtonDisabled"));
    EXPECT_EQ(lock.Find("Label")->RequireComponent<Text>().Style(), &Content::Load<TextStyle>("TextStyles/Disabled"));
    // Showing has to undo the lock as well: the button answers again, the padlock goes and the
    // sprite changes back.
    Part("Tools/Lock").RequireComponent<PersistedHideable>().Show();
    player.RunFrames(2);
    EXPECT_TRUE(lock.RequireComponent<Button>().interactable);
    EXPECT_FALSE(lock.Find("Lock")->IsActiveSelf());
    EXPECT_EQ(lock.RequireComponent<Image>().sprite, &Content::Load<Sprite>("Sprites/Ui/ButtonGo"));

    NPCTrader& ollie = Put(Ollie, {3, 3}).RequireComponent<NPCTrader>();
    // The bubble draws the wish of whichever trader it is given, so the icon is compared with that
    // trader's desired item.
    Part("Tools/Bubble").RequireComponent<CustomerThoughtBubble>().Show(ollie);
    EXPECT_EQ(Part("Tools/Bubble/Icon").RequireComponent<Image>().sprite, ollie.desiredItem->Icon());

    // The bar is measured on its second frame; after that its fill is as wide as its share.
    Healthbar& bar = Part("Tools/Patience").RequireComponent<Healthbar>();
    // The full width is taken from the bar itself, because the contents shrink with the progress:
    // half the progress leaves half this width.
    const float width = RectTransform::Of(bar.Owner()).Width();
    bar.SetProgress(0.5f);
    EXPECT_NEAR(RectTransform::Of(*bar.contents).Width(), width / 2, 0.5);
    // At zero the contents are switched off instead of being drawn with no width.
    bar.SetProgress(0);
    EXPECT_FALSE(bar.contents->IsActiveSelf());

    // Made before the tap so that it catches the line the tap writes, which pairs the unique name
    // with its object.
    LogCapture log;
    player.Tap("Names");
    EXPECT_TRUE(log.Contains("Unique Name: WorkbenchLock - Object: Lock"));
}

TEST_F(WorkbenchTest, ItsWindowsAreFilledByCodeAndClose) {
    OpenBench();

    int cleared = 0;
    // The callback only counts, which shows below that one press of Clear runs it once and also
    // closes the window.
    Open<ClearWindow>("ClearWindow")->Populate("Clear the Bramble?", 5, [&] { ++cleared; });
    Drive("wait 0.5");
    EXPECT_TRUE(UiProbe::ShowsText("Clear the Bramble?"));
    EXPECT_TRUE(UiProbe::ShowsText("x5"));
    player.Tap("Clear");
    Drive("wait 0.5\nexpect no window ClearWindow");
    EXPECT_EQ(cleared, 1);
    // With no callback to run, Clear still has to close the window.
    Open<ClearWindow>("ClearWindow")->Populate("Clear the Bramble?", 5, {});
    Drive("wait 0.5\ntap \"Clear\"\nwait 0.5\nexpect no window ClearWindow");

    // 3725 seconds are 3600 for the hour, 120 for two minutes and 5 left over.
    Open<IdlePopupWindow>("IdlePopupWindow")->SetDuration(3725);
    Drive("wait 0.5");
    EXPECT_TRUE(UiProbe::ShowsText("1h 2m 5s"));
    Drive("tap \"Lovely\"\nwait 0.5\nexpect no window IdlePopupWindow");

    Open<NotEnoughMoneyWindow>("NotEnoughMoneyWindow");
    Drive("wait until text \"Not Enough Coins\"\ntap \"OK\"\nwait 0.5\nexpect no window NotEnoughMoneyWindow");

    // The settings button of a window on no stack opens the settings, here with the device line that the testers'
    // switch turned on; its cross takes the window away.
    player.Tap("Device");
    Drive("tap \"Offline/Settings\"\nwait until window SettingsMenu");
    EXPECT_TRUE(UiProbe::ShowsText("Test Phone"));
    // The settings are put away first, so that the window beneath can be reached by its cross.
    Drive("back\nwait 0.5");
    Drive("tap \"Offline/Close\"\nwait 0.5");
    // Find also returns inactive objects, so null shows that the window was removed and not merely
    // hidden. Part would fail here, as it expects the object to exist.
    EXPECT_EQ(Root("Canvas")->Find("Tools/Offline"), nullptr);
}

TEST_F(WorkbenchTest, TheTermsPanelOpensTheTermsAndIsAcceptedOnce) {
    OpenBench();
    // The panel hangs under the root Front, not under Canvas, so Part cannot reach it. It is
    // filled while still inactive and switched on last, so that it appears complete.
    SceneObject& terms = *Root("Front")->Find("Terms");
    TOSPanel& panel = terms.RequireComponent<TOSPanel>();
    int accepted = 0;
    panel.Accepted.SubscribeUnowned([&] { ++accepted; });
    panel.SetTitle("Before we start");
    panel.AddPage(nullptr, "Please read our terms, and accept them to play.");
    panel.SetAcceptButtonActive(true);
    terms.SetActive(true);
    Drive("wait 1");

    player.Tap("Read");
    // The test platform records opened addresses instead of showing them. ElementsAre also demands
    // that the tap opened exactly one.
    EXPECT_THAT(player.platform.shell.openedUrls, testing::ElementsAre(HasSubstr("terms")));
    player.Tap("I agree");
    EXPECT_EQ(accepted, 1);
}

TEST_F(WorkbenchTest, TheNewsBannerStaysAMomentBeforeATapTakesItAway) {
    OpenBench();
    SceneObject& news = Part("News");
    news.RequireComponent<TalentUpgradeBannerScript>().Setup(&Content::Load<Sprite>("Sprites/Icons/Gem"),
                                                             "Sharper Knives", "Chopping takes half the time.");
    news.SetActive(true);
    Drive("wait 0.5");
    EXPECT_TRUE(UiProbe::ShowsText("Sharper Knives"));
    // This tap comes half a second after the banner appears and must be ignored. The next comes
    // about 2.2 seconds after it and must work, so the banner's hold has to end between the two.
    player.Tap("Sharper Knives");
    Drive("wait 0.2");
    EXPECT_TRUE(UiProbe::ShowsText("Sharper Knives"));
    Drive("wait 1.5");
    player.Tap("Sharper Knives");
    Drive("wait 0.2");
    EXPECT_FALSE(UiProbe::ShowsText("Sharper Knives"));
}

TEST_F(WorkbenchTest, ATapOnTheGaugeRunsItsBoundCallsOnItsOverlays) {
    OpenBench();
    BaseItemScript& gauge = Put(Gauge, {3, 3});
    // The tap goes to the cell where the gauge was just put; the waits let it settle first and let
    // its overlays react afterwards.
    Drive("wait 0.5\ntap 3 3\nwait 0.5");

    SceneObject& notice = *gauge.Owner().Find("Notice");
    EXPECT_TRUE(notice.Find("Gold")->IsActiveSelf());
    EXPECT_FALSE(notice.Find("Dust")->IsActiveSelf());
    EXPECT_EQ(notice.Find("Full")->RequireComponent<WorldText>().text, "Full!");
    EXPECT_FALSE(UiProbe::ShowsText("Remove"));

    // Half full is yellow, and the trail has caught up with the fill.
    const auto& bar = *gauge.Owner().GetComponentInChildren<BaseItemEnergyBarUIScript>();
    EXPECT_EQ(bar.ProgressFiller->color, (Color{1, 235.0f / 255, 4.0f / 255, 1}));
    // A filler's width is the share itself, so half full is 0.5.
    EXPECT_NEAR(bar.ProgressFiller->size.x, 0.5f, 0.001);
    EXPECT_NEAR(bar.BurnInFiller->size.x, 0.5f, 0.001);
}

TEST_F(WorkbenchTest, TheGaugesNoticeSwapsItsLinesAndTheBarTakesItsColourFromItsCaller) {
    OpenBench();
    BaseItemScript& gauge = Put(Gauge, {3, 3});
    auto& notice = *gauge.Owner().GetComponentInChildren<BaseItemCollectNotificationUIScript>();
    const auto shown = [&notice](const char* line) { return notice.Container->Find(line)->IsActiveSelf(); };
    const auto text = [&notice](const char* line) {
        return notice.Container->Find(line)->RequireComponent<WorldText>().text;
    };

    // The name given to SetIcon chooses both the visible line and the width of the background: the
    // text needs 1.75, a single icon 0.85.
    notice.SetIcon("attackText");
    EXPECT_FALSE(shown("Gold"));
    EXPECT_FALSE(shown("Dust"));
    EXPECT_TRUE(shown("Ready"));
    EXPECT_EQ(notice.BackgroundRenderer->size.x, 1.75f);
    notice.SetIcon("elixir");
    EXPECT_TRUE(shown("Dust"));
    EXPECT_FALSE(shown("Ready"));
    EXPECT_EQ(notice.BackgroundRenderer->size.x, 0.85f);

    notice.SetAttackText("Go!");
    notice.SetAttackText2("Two");
    notice.SetAttackText3("Three");
    EXPECT_EQ(text("Ready"), "Go!");
    EXPECT_TRUE(shown("Second") && shown("Third"));
    EXPECT_EQ(text("Third"), "Three");
    // An empty text hides its line, while any other text shows it.
    notice.SetAttackText2("");
    EXPECT_FALSE(shown("Second"));

    const Color cream = notice.BackgroundRenderer->color;
    // Red stands in for a colour set from outside; UpdateBG has to bring back the one the notice
    // had before.
    notice.BackgroundRenderer->color = Color::Red;
    notice.UpdateBG();
    EXPECT_EQ(notice.BackgroundRenderer->color, cream);

    auto& bar = *gauge.Owner().GetComponentInChildren<BaseItemEnergyBarUIScript>();
    // With the gradient on, the share decides the colour, as with the yellow at half in the test
    // above. It is turned off first so that the white outlasts SetProgress.
    bar.ShouldDoGradientColors(false);
    bar.SetFillerColor(Color::White);
    bar.SetProgress(0.2f);
    EXPECT_EQ(bar.ProgressFiller->color, Color::White);
    // The height is a position: it moves the bar's container up and does not stretch it.
    bar.SetHeight(2);
    EXPECT_EQ(bar.ProgressContainer->LocalPosition().y, 2);
}

TEST_F(WorkbenchTest, AChestKindDrawsItsFindsFromItsWeightedPool) {
    Start();
    const RewardChest& chest = Content::Load<RewardChest>("Workbench/TideChest");
    constexpr int Shell = 670, Oyster = 671;
    // Draws are random, so the test checks only what must hold for each: four finds, all from the
    // pool of two. How often either comes up is left open.
    for (int draw = 0; draw < 5; ++draw)
        EXPECT_THAT(chest.PickRandomItemIds(),
                    testing::AllOf(testing::SizeIs(4), testing::Each(testing::AnyOf(Shell, Oyster))));
}

TEST_F(WorkbenchTest, AFoodTruckPlotHidesOverlaysAndBannersAndBlocksTouchesWhileItOpens) {
    Start();
    // The welcome has to be on screen first, or its absence during the opening would prove
    // nothing.
    Drive("repeat 4 tap \"Tap to go on\"\nwait until text \"Welcome to Tarnia!\"");
    const CanvasGroup& overlays = Windows().screenSpaceItemUIParent->RequireComponent<CanvasGroup>();
    const Ref<SceneObject> banners = AppInterface::NotificationManager->notificationParent;
    ASSERT_TRUE(banners->IsActiveSelf());
    EXPECT_EQ(overlays.alpha, 1);

    // It asks for nothing, so it opens at once.
    BaseItemScript& plot = Put(TruckPlot, {2, 2});
    // At 0.3 seconds the opening is still under way, so the blocking window is up and the
    // overlays, banners, greeting and shop button are all out of sight.
    Drive("wait 0.3");
    EXPECT_TRUE(Windows().IsMenuTypeShown(typeid(EmptyBlockingWindow)));
    EXPECT_EQ(overlays.alpha, 0);
    EXPECT_FALSE(banners->IsActiveSelf());
    EXPECT_FALSE(UiProbe::ShowsText("Welcome to Tarnia!"));
    Drive("expect no widget \"Shop\"");

    // By 2.8 seconds the opening is over, and everything it hid has to be back.
    Drive("wait 2.5");
    EXPECT_FALSE(Windows().IsMenuTypeShown(typeid(EmptyBlockingWindow)));
    EXPECT_EQ(overlays.alpha, 1);
    EXPECT_TRUE(banners->IsActiveSelf());
    EXPECT_TRUE(UiProbe::ShowsText("Welcome to Tarnia!"));
    Drive("expect widget \"Shop\"");
    // The plot is switched off when it has opened, and the reference to it is still read here.
    EXPECT_FALSE(plot.Owner().IsActiveSelf());
}

using WorkbenchGateTest = EngineTest;

TEST_F(WorkbenchGateTest, ALoadedGateLoadsItsSceneInPlaceOfEveryScene) {
    // The gate is loaded additively, yet it has to be gone itself after a few frames, since the
    // scene it loads replaces those already there.
    SceneManager::Load("WorkbenchGate", SceneManager::LoadMode::Additive);
    RunFrames(3);
    EXPECT_EQ(SceneManager::Find("WorkbenchGate"), nullptr);
    // An assertion, because the next line looks inside the scene.
    ASSERT_NE(SceneManager::Find("WorkbenchLanding"), nullptr);
    EXPECT_EQ(SceneManager::Find("WorkbenchLanding")->RootObjects().front()->Name(), "Signpost");
}

} // namespace
