/*
 * Plays the game through scripted commands and checks what the windows, HUD, overlays and flying
 * rewards show, accept as taps and pay out. Tests change game state through the managers or
 * through Drive scripts, let time pass so that fades and flights can run, then read the result
 * from widgets, screen rectangles or rendered pixels. Windows are opened through the UI manager
 * and often held as a Ref, which can be tested after the window is gone. Layout tests set a phone
 * or landscape size first, because positions depend on it.
 */
#include "game/menus/UIManager.h"

#include "core/text/Format.h"
#include "engine/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/content/Content.h"
#include "engine/render/FrameRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiProbe.h"
#include "engine/ui/Widget.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Text.h"
#include "game/board/camera/CameraManager.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/WorldManager.h"
#include "game/board/panels/ItemInfoPanel.h"
#include "game/board/panels/ItemTooltip.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/energy/EnergyReadout.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/economy/wallet/Reward.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/notifications/NotificationManager.h"
#include "game/foundation/scenes/SceneEnteringMenu.h"
#include "game/kitchen/cards/CraftingRecipeView.h"
#include "game/kitchen/pantry/StoredItemManager.h"
#include "game/menus/dialogs/QuestionWindow.h"
#include "game/menus/dialogs/SettingsMenu.h"
#include "game/menus/hud/GameOverlayHudMenu.h"
#include "game/menus/overlays/InteractionCostUI.h"
#include "game/menus/rewards/DooberFlights.h"
#include "game/menus/rewards/ScrollingLabelPanel.h"
#include "game/menus/stack/BlockingMenus.h"
#include "game/menus/widgets/NumberReadoutScript.h"
#include "game/progression/celebration/CelebrationCurrencyReward.h"
#include "game/progression/events/TimedEventManager.h"
#include "game/progression/events/TimedEventView.h"
#include "game/progression/level/PlayerExpReadout.h"
#include "game/progression/level/PlayerLevelManager.h"
#include "game/progression/tutorial/TutorialPanelScript.h"
#include "support/engine/Gestures.h"
#include "support/fakes/GlContext.h"
#include "support/game/GameTest.h"

#include <algorithm>

namespace {

// Starts a game for each test. Windows and Gold look the managers up on each call instead of
// keeping a reference, which matters to tests that restart the game midway.
class UIManagerTest : public GameTest {
protected:
    UIManagerTest() { player.Start(); }

    static UIManager& Windows() { return *AppInterface::UIManager; }
    static int Gold() { return AppInterface::CurrencyManager->GoldAmount(); }

    /// What reads `text` hides and takes no tap while a window is open over the board, and is back once it closes.
    void ExpectStepsAsideUnderAWindow(const char* text) {
        SCOPED_TRACE(text);
        // Stops here if the text is not showing to begin with, since the checks for its absence
        // below would then pass without proving anything.
        ASSERT_TRUE(UiProbe::ShowsText(text));

        const Ref<SettingsMenu> settings = Windows().ShowSettingsWidow();
        Drive("wait 0.5");
        EXPECT_FALSE(UiProbe::ShowsText(text));
        // Being invisible and being untouchable are checked apart: an overlay that has merely
        // faded out could still catch a tap meant for the window.
        EXPECT_FALSE(UiProbe::FindTapTarget(text).point);

        settings->CloseMenu();
        Drive("wait 0.5");
        EXPECT_TRUE(UiProbe::ShowsText(text));
        EXPECT_TRUE(UiProbe::FindTapTarget(text).point);
    }
};

TEST_F(UIManagerTest, CoinsFlyInTiersAndAreCreditedAsTheyLand) {
    const int before = Gold();
    Windows().SpawnCoinDoobers({}, 0, 1000);
    Drive("wait 0.5");
    // A thousand coins are drawn as ten icons, not one icon per coin. At half a second they are
    // still in the air, so the wallet must not have moved.
    EXPECT_EQ(Windows().GetComponentsInChildren<Doober>().size(), 10u);
    EXPECT_EQ(Gold(), before);

    Drive("wait 2");
    EXPECT_EQ(Gold(), before + 1000);
}

TEST_F(UIManagerTest, FlyingIconsAndAShakeLeaveWhatTheGameDealsAlone) {
    // With a known seed, the state of the game's random stream can be compared afterwards with a
    // fresh generator.
    player.platform.random.Seed(42);
    Windows().SpawnCoinDoobers({}, 0, 1000);
    Windows().SpawnCoinDoobers({}, 1, 13);
    CameraManager::instance->ShakeCamera();
    Drive("wait 0.3");
    // Makes sure that icons really are in flight; otherwise the random stream would be untouched
    // for the wrong reason.
    ASSERT_GE(Windows().GetComponentsInChildren<Doober>().size(), 10u);
    // The next number must be the very first that seed 42 yields. A single draw by a flight or the
    // shake would shift the sequence and with it what the game deals next.
    EXPECT_EQ(Random::UInt32(), SeededRandom(42).NextBits());
}

TEST_F(UIManagerTest, CoinsInFlightAreSavedExactlyOnceWhenThePlayerLeaves) {
    // Three ways to leave with coins in the air: a restart, a pause that ends in a kill, and a
    // pause the player comes back from. In the last one the icons may still be flying after the
    // save, which is where a double payment could arise.
    for (const char* leaving : {"restart", "pause\nkill", "pause\nresume"}) {
        // Read again on each pass, because the pass before has already added its 113 coins.
        const int before = Gold();
        Windows().SpawnCoinDoobers({}, 0, 100);
        Windows().SpawnCoinDoobers({}, 1, 13);
        // At 0.3 seconds the coins are still flying. The three seconds after leaving give any
        // surviving icon time to land, so a second payment would show: 100 + 13 must give 113,
        // neither less nor 226.
        Drive(std::string("wait 0.3\n") + leaving + "\nwait 3");
        EXPECT_EQ(Gold(), before + 113) << leaving;
    }
}

TEST_F(UIManagerTest, CinematicModeEndsEvenIfItsBlockerWasClosed) {
    const CanvasGroup& overlays = Windows().screenSpaceItemUIParent->RequireComponent<CanvasGroup>();
    Windows().StartCinematicMode();
    EXPECT_EQ(overlays.alpha, 0);

    // Closes windows behind the back of cinematic mode, its touch blocker among them, so ending
    // the mode has to cope with a blocker that is already gone and still bring the overlays back.
    Windows().CloseAllNonOverlayWindows();
    Windows().EndCinematicMode(0.1f);
    // Twice the 0.1 second fade, so the alpha has reached exactly 1 and can be compared without a
    // tolerance.
    Drive("wait 0.2");
    EXPECT_EQ(overlays.alpha, 1);
}

TEST_F(UIManagerTest, AGoldOrGemBadgeFollowsTheWallet) {
    CurrencyManager& wallet = *AppInterface::CurrencyManager;
    // Pointers to the wallet's getter and adder let the same steps run for both currencies.
    const struct {
        CostType costType;
        int (CurrencyManager::*amount)() const;
        void (CurrencyManager::*add)(int);
    } currencies[] = {
        {CostType::Gold, &CurrencyManager::GoldAmount, &CurrencyManager::AddGold},
        {CostType::Gems, &CurrencyManager::GemsAmount, &CurrencyManager::AddGems},
    };
    for (const auto& [costType, amount, add] : currencies) {
        SCOPED_TRACE(Format("{0}", costType));
        InteractionCostUI& badge =
            *Instantiate(&Content::Load<InteractionCostUI>("Overlays/CostBadge"), Windows().screenSpaceItemUIParent);
        // The price is one more than the wallet holds, so a single coin decides. With 50 in the
        // wallet the price is 51: adding one makes it affordable and taking one away makes it too
        // dear again.
        badge.Populate({.costType = costType, .currencyCost = (wallet.*amount)() + 1});
        EXPECT_FALSE(badge.interactButton->interactable);

        (wallet.*add)(1);
        // The button is not expected to change within the call that changes the wallet, only after
        // the game has run for a moment.
        Drive("wait 0.1");
        EXPECT_TRUE(badge.interactButton->interactable);

        (wallet.*add)(-1);
        Drive("wait 0.1");
        EXPECT_FALSE(badge.interactButton->interactable);
    }
}

TEST_F(UIManagerTest, TheHudReadoutsFollowTheWalletAfterTheFirstFrame) {
    CurrencyManager& wallet = *AppInterface::CurrencyManager;
    const GameOverlayHudMenu& hud = *Windows().ActiveGameOverlayHudMenu();
    // Lets the HUD take its first values before the wallet changes, so the figures below can only
    // be right if the readouts keep following it.
    Drive("wait 0.1");
    wallet.AddGold(7);
    wallet.AddDust(5);
    wallet.AddGems(3);
    Drive("wait 0.1");
    EXPECT_EQ(hud.GoldInfo->value, wallet.GoldAmount());
    EXPECT_EQ(hud.DustInfo->value, wallet.DustAmount());
    EXPECT_EQ(hud.GemsInfo->value, wallet.GemsAmount());
}

TEST_F(UIManagerTest, TheGameIsDarkAndUntouchableWhileADimmingWindowIsOpen) {
    const SceneObject& dark = *Windows().darkenedBackground;
    const CanvasGroup& blocker = Windows().GetMenuOfType<DummyTouchBlockingMenu>()->RequireComponent<CanvasGroup>();
    EXPECT_FALSE(dark.IsActiveSelf());
    EXPECT_FALSE(blocker.blocksRaycasts);

    const Ref<SettingsMenu> settings = Windows().ShowSettingsWidow();
    // A second window on top of the first, so that closing one of them leaves the other still in
    // need of the dark background.
    const Ref<QuestionWindow> question = Windows().ShowQuestionWindow("Sure?", "Really?", {});
    EXPECT_TRUE(dark.IsActiveSelf());
    EXPECT_TRUE(blocker.blocksRaycasts);

    // Without actions either button only closes the window.
    question->noButton->Click();
    EXPECT_FALSE(Windows().IsMenuTypeShown(typeid(QuestionWindow)));
    // The settings window is still open, so the darkness must outlast the question. Only closing
    // the last dimming window may lift it and let touches through to the game.
    EXPECT_TRUE(dark.IsActiveSelf());

    settings->CloseMenu();
    EXPECT_FALSE(dark.IsActiveSelf());
    EXPECT_FALSE(blocker.blocksRaycasts);
}

TEST_F(UIManagerTest, ABannerNeverCoversAnOpenWindowAndKeepsItsTime) {
    AppInterface::NotificationManager->ScheduleNotification({.text = "Soup is ready!"});
    Drive("wait 0.5");
    ExpectStepsAsideUnderAWindow("Soup is ready!");

    // Five seconds from when it first showed, window or not.
    Drive("wait 3.6");
    EXPECT_FALSE(UiProbe::ShowsText("Soup is ready!"));
}

TEST_F(UIManagerTest, ItemOverlaysStepAsideWhileAWindowIsOpenOverTheBoard) {
    Drive("wait 0.5");
    // The word stands on an overlay above the board, which needs the half second before it to
    // appear.
    ExpectStepsAsideUnderAWindow("Trade");
}

TEST_F(UIManagerTest, TheHudsSideColumnsStepAsideWhileAWindowIsOpenOverTheBoard) {
    // On a phone a window's frame and close button reach the columns of buttons and offer timers.
    Drive("size 720x1280\nwait 0.5");
    // Proves that the path names something visible, as a mistyped path would also give an empty
    // list once the window is open.
    ASSERT_FALSE(UiProbe::ShownObjectsCalled("Right/Settings").empty());

    const Ref<SettingsMenu> settings = Windows().ShowSettingsWidow();
    Drive("wait 0.5");
    EXPECT_TRUE(UiProbe::ShownObjectsCalled("Right/Settings").empty());
    EXPECT_TRUE(UiProbe::ShownObjectsCalled("Left/Quests").empty());

    settings->CloseMenu();
    Drive("wait 0.5");
    EXPECT_TRUE(UiProbe::FindTapTarget("Right/Settings").point);
}

TEST_F(UIManagerTest, ABannerStepsAsideForAFadingAlertThatSharesItsPlace) {
    // On a low screen the alert lies below the banners; on a tall one it lies where they do.
    for (const auto& [size, bannerWhileAlert] : {std::pair("1280x720", true), std::pair("720x1280", false)}) {
        Drive(Format("size {0}\nwait 0.1", size));
        AppInterface::NotificationManager->ScheduleNotification({.text = "Soup is ready!"});
        Drive("wait 0.5");
        ASSERT_TRUE(UiProbe::ShowsText("Soup is ready!")) << size;

        Windows().SpawnFadingAlertLabel("A spot for a food truck!");
        Drive("wait 0.5");
        EXPECT_TRUE(UiProbe::ShowsText("A spot for a food truck!")) << size;
        EXPECT_EQ(UiProbe::ShowsText("Soup is ready!"), bannerWhileAlert) << size;
        // The tap target has to agree with what is visible: a banner that steps aside must not
        // take taps meant for the alert, and one that stays must still answer them.
        EXPECT_EQ(UiProbe::FindTapTarget("Soup is ready!").point.has_value(), bannerWhileAlert) << size;

        // Waits for the alert itself to go, not for a fixed time, then allows a moment for the
        // banner to come back. The banner must have time left at that point.
        Drive("wait until no text \"A spot for a food truck!\"\nwait 0.1");
        EXPECT_TRUE(UiProbe::ShowsText("Soup is ready!")) << size;
        // Lets the banner run out, so that the next size does not start with the old one still up
        // and mistake it for its own.
        Drive("wait until no text \"Soup is ready!\"");
    }
}

TEST_F(UIManagerTest, AfterARestartTheHudsFirstFrameShowsEnergyAndLevel) {
    // Makes the amount differ from the one the game started with, so a readout that still shows a
    // starting figure is caught.
    AppInterface::EnergyManager->ConsumeEnergy(7);
    Drive("restart");
    // The restart returns on the first frame that draws the new HUD, before any update has run on it.
    const GameOverlayHudMenu& hud = *Windows().ActiveGameOverlayHudMenu();
    const EnergyManager& energy = *AppInterface::EnergyManager;
    EXPECT_EQ(hud.EnergyReadout->energyTextReadout->GetText(),
              Format("{0} / {1}", energy.CurrentEnergy(), energy.ActualMaxEnergy()));
    EXPECT_EQ(hud.PlayerExpReadout->playerLevelLabel->GetText(),
              Format("{0}", AppInterface::PlayerLevelManager->CurrentLevel()));
}

TEST_F(UIManagerTest, OnAPhoneTheTopRowsNumbersKeepClearOfThePicturesBesideThem) {
    // Late in the story: a level of two figures, energy far over its cap, gold of four figures.
    Drive("size 720x1280\ncall PlayerLevelManager.GainExp 3000\nwait 1");
    // Clears away any windows that the jump in level has opened, so the HUD is measured with
    // nothing over it.
    Windows().CloseAllNonOverlayWindows();
    AppInterface::EnergyManager->SetCurrentEnergy(294);
    AppInterface::CurrencyManager->SetGoldAmount(3592);
    Drive("wait 2");
    SceneObject& top = *Windows().ActiveGameOverlayHudMenu()->Owner().Find("Top");
    // Measures the area the typeset words take up, not the label's own rectangle, which can be
    // wider than its text and would report overlaps nobody sees.
    const auto drawn = [&](const char* path) {
        const Text& label = top.Find(path)->RequireComponent<Text>();
        return label.Typeset().Bounds(RectTransform::Of(label.Owner()).ScreenRect());
    };
    const auto picture = [&](const char* path) { return RectTransform::Of(*top.Find(path)).ScreenRect(); };
    // The two seconds before this let the readout reach its new value. Measuring a shorter number
    // on the way there would make the test too lenient.
    ASSERT_EQ(top.Find("Gold/Label")->RequireComponent<Text>().GetText(), "3592");

    const std::pair<const char*, const char*> besides[] = {
        {"Level/Bar/Label", "Level/Star"}, {"Level/Bar/Label", "Energy/Icon"}, {"Energy/Label", "Energy/Icon"},
        {"Energy/Label", "Gold/Icon"},     {"Gold/Label", "Gold/Icon"},        {"Gems/Label", "Gems/Icon"}};
    for (const auto& [number, beside] : besides)
        EXPECT_FALSE(drawn(number).Overlaps(picture(beside))) << number << " runs into " << beside;
    // Energy over its cap, "294 / 80", shrinks little to fit.
    const Text& energy = top.Find("Energy/Label")->RequireComponent<Text>();
    // Three digits before the slash, as in "294 / 80", confirm that the long text is the one being
    // measured.
    ASSERT_EQ(energy.GetText().find(" / "), 3u) << energy.GetText();
    // At least 85 percent of the set size must remain after fitting: a label set at 40 may go down
    // to 34 and no further.
    EXPECT_GE(energy.Typeset().FittedFontSize(RectTransform::Of(energy.Owner()).ScreenRect()),
              0.85f * energy.FontSize());
}

TEST_F(UIManagerTest, ATutorialCardLeavesTheSelectedItemsPanelInSight) {
    // Plays through the opening up to the first tutorial card that shares the screen with
    // selectable items.
    Drive(R"(repeat 4 tap "Tap to go on"
wait until text "Welcome to Tarnia!"
tap "Next"
tap "Got it!"
wait until text "Three of a kind")");
    SceneObject& card = *SceneManager::FindAll<TutorialPanelScript>().at(0)->Owner().Find("Card");
    SceneObject& info = Windows().ActiveGameOverlayHudMenu()->itemInfoPanel->Owner();
    for (const char* size : {"1280x720", "720x1280"}) {
        // The size changes before the tap, so the panel opens in the new layout and the tap lands
        // where the wheat now is.
        Drive(std::string("size ") + size + "\nwait 0.5\ntap item \"Wheat\"\nwait 0.5");
        ASSERT_TRUE(info.IsActiveInHierarchy()) << size;
        EXPECT_FALSE(RectTransform::Of(card).ScreenRect().Overlaps(RectTransform::Of(info).ScreenRect())) << size;
        // A second tap undoes the selection, so that the tap in the next pass selects the wheat
        // again instead of dropping it.
        Drive("tap item \"Wheat\"");
    }
}

TEST_F(UIManagerTest, TheSelectedItemsPanelMovesUpRatherThanCoverAnItemLowOnTheScreen) {
    Drive(R"(size 1280x720
repeat 4 tap "Tap to go on"
wait until text "Welcome to Tarnia!"
tap "Next"
tap "Got it!"
wait until text "Three of a kind"
tap item "Wheat"
wait 0.5)");
    SceneObject& info = Windows().ActiveGameOverlayHudMenu()->itemInfoPanel->Owner();
    ASSERT_TRUE(info.IsActiveInHierarchy());
    // Taken once as a position in the world. The steps below move the camera and leave the wheat
    // where it is.
    const Vector3 wheat = GameLevel::Current()->World()->selectedItem->GetPosition();
    // Finds the point on the ground plane, y = 0, that a screen point looks at. The ray reaches
    // height zero at distance -origin.y / direction.y: from a height of 10 with a downward slope
    // of -0.5 that is 20. The ray must not be level, or the division has no answer.
    const auto ground = [](Vector2 screenPoint) {
        const Ray ray = Ref(Camera::Main())->ScreenPointToRay(screenPoint);
        return ray.GetPoint(-ray.origin.y / ray.direction.y);
    };
    // Scrolls the camera until the wheat stands at the given screen height in the middle column,
    // selects it with a tap and returns where its foot ended up on screen. It clears the selection
    // first, so the tap selects and the panel is placed anew for this position.
    const auto select = [&](float screenY) {
        GameLevel::Current()->World()->SetSelectedItem(nullptr);
        Drive("wait 0.2");
        const Vector3 centre = ground(Screen::Size() / 2.0f);
        const Vector3 under = ground({Screen::Size().x / 2, screenY});
        // The camera is aimed at the screen centre's ground point, shifted by the gap between the
        // wheat and the ground now under the wanted spot. If the wheat lies 3 to the right of that
        // ground, the camera moves 3 to the right and the wheat slides under the spot.
        CameraManager::instance->MoveCameraToLocation(centre + (wheat - under), 0);
        Drive("wait 0.2");
        // Taps a little above the ground, on the body of the item, not at its foot.
        const Vector3 at = DooberFlights::OnScreen(wheat + Vector3(0, 0.3f, 0));
        Drive(Format("tap screen {0} {1}\nwait 0.5", at.x, at.y));
        return DooberFlights::OnScreen(wheat);
    };

    // Where the panel rests, with the wheat high on the screen, wherever the camera started.
    select(Screen::Size().y / 2 + 40);
    ASSERT_TRUE(info.IsActiveInHierarchy());
    const Rect resting = RectTransform::Of(info).ScreenRect();

    // Aims at the middle of the place where the panel has just been seen to rest, which is what
    // should force it upwards.
    const Vector3 low = select(resting.y + resting.height / 2);
    ASSERT_TRUE(info.IsActiveInHierarchy());
    ASSERT_TRUE(resting.Contains(Vector2(low))) << "the wheat should lie where the panel would be ";
    const Rect raised = RectTransform::Of(info).ScreenRect();
    // It is the panel's lower edge that counts: it must clear the wheat's foot by more than 100,
    // which leaves room for the item drawn above that point.
    EXPECT_GT(raised.y, low.y + 100);
    // On this 720 high screen the panel's top may reach 530, which bounds the upward move from the
    // other side.
    EXPECT_LE(raised.YMax(), Screen::Size().y - 190) << "the panel stays clear of the HUD's top rows";

    select(Screen::Size().y / 2 + 40);
    // Compared exactly, so the raised place must leave no offset behind for later selections.
    EXPECT_EQ(RectTransform::Of(info).ScreenRect().y, resting.y) << "selected high, it goes back down";
}

TEST_F(UIManagerTest, ALevelUpsRisingLabelsStartClearOfTheirCards) {
    Windows().ShowLevelUpMenu();
    // Catches the labels right after they appear. They rise, so a later look would say nothing
    // about where they start.
    Drive("wait until text \"+5 Energy\"\nwait 0.1");
    const auto cards = Windows().GetComponentsInChildren<CelebrationCurrencyReward>();
    const auto labels = Windows().GetComponentsInChildren<ScrollingLabelPanel>();
    // With either list empty the loops below would compare nothing and the test would pass.
    ASSERT_FALSE(cards.empty());
    ASSERT_FALSE(labels.empty());
    for (const ScrollingLabelPanel* label : labels) {
        const Rect words = RectTransform::Of(label->Owner()).ScreenRect();
        for (const CelebrationCurrencyReward* card : cards)
            EXPECT_FALSE(RectTransform::Of(card->Owner()).ScreenRect().Overlaps(words)) << label->label->GetText();
    }
}

// Returns copies of the labels' screen rectangles, so callers can sort and remove entries without
// touching the scene. It goes through AppInterface because it stands outside the fixture.
std::vector<Rect> RisingLabelsShowing() {
    std::vector<Rect> rects;
    for (const ScrollingLabelPanel* label : AppInterface::UIManager->GetComponentsInChildren<ScrollingLabelPanel>())
        rects.push_back(RectTransform::Of(label->Owner()).ScreenRect());
    return rects;
}

TEST_F(UIManagerTest, TheLabelsOfOneRewardStandInAColumnUnderItsSpot) {
    const Vector3 spot(Screen::Size() / 2.0f, 0);
    // Another 300 up the screen, far enough to stay above the whole column when the labels are
    // sorted by height.
    const Vector3 elsewhere = spot + Vector3(0, 300, 0);
    // Highest first: the one asked for elsewhere, then the reward's column.
    Reward{.goldAmount = 60, .gemsAmount = 10, .energyAmount = 15, .expAmount = 5}.GrantContents(spot, true);
    Windows().SpawnScrollingLabelInWorld("Elsewhere", elsewhere, true);
    Drive("wait 0.3");

    std::vector<Rect> labels = RisingLabelsShowing();
    // Four from the reward, one for each of gold, gems, energy and experience, and one asked for
    // separately.
    ASSERT_EQ(labels.size(), 5u);
    // Sorts by lower edge, highest first, which brings the separate label to the front, where it
    // is taken off the list.
    std::ranges::sort(labels, std::greater{}, &Rect::y);
    const Rect elsewhereLabel = labels.front();
    labels.erase(labels.begin());
    // The reference is taken after the erase, which moves the remaining elements forward. Taken
    // earlier it would name a different label.
    const Rect& first = labels.front();
    // Starting j at i + 1 compares each pair once and no label with itself: four labels make six
    // pairs.
    for (std::size_t i = 0; i < labels.size(); ++i) {
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(labels[i].Overlaps(labels[j])) << i << " and " << j;
    }
    // One column under the first, which rises from the spot; a label asked for elsewhere starts at its own spot.
    for (const Rect& label : labels)
        EXPECT_FLOAT_EQ(label.Center().x, first.Center().x);
    // Both started together and rise alike, so their distances from their own spots must match to
    // within a unit. If the first has risen 20 above its spot, the other is 20 above its own.
    EXPECT_NEAR(elsewhereLabel.Center().y - elsewhere.y, first.Center().y - spot.y, 1);
}

TEST_F(UIManagerTest, ARewardsLabelShowsOverTheWindowThatGrantedItAndUnderAnyOtherWindow) {
    const Ref<SettingsMenu> settings = Windows().ShowSettingsWidow();
    Drive("wait 0.5");
    const int before = Gold();
    const Vector3 middle(Screen::Size() / 2.0f, 0);
    // Grants coins and returns the label that announces them, found by its text. The amounts used
    // below differ, so "+7 Coins" cannot be confused with the earlier "+60 Coins". If no label
    // matches, the result is an empty Ref, which the assertion at the call reports.
    const auto grant = [&](int coins) {
        Windows().SpawnCoinDoobers(middle, 0, coins, true);
        Drive("wait 0.2");
        for (ScrollingLabelPanel* label : Windows().GetComponentsInChildren<ScrollingLabelPanel>()) {
            if (label->label->GetText() == Format("+{0} Coins", coins))
                return Ref(label);
        }
        return Ref<ScrollingLabelPanel>();
    };
    // Comes before the renderer is made, since the test compares real pixels and needs a graphics
    // context for that.
    RequireGlContext();
    FrameRenderer renderer;
    // Whether a label changes what the screen shows.
    const auto shows = [&](const Ref<ScrollingLabelPanel>& label) {
        CanvasGroup& group = *label->GetComponent<CanvasGroup>();
        const float alpha = std::exchange(group.alpha, 1.0f);
        const Screenshot with = renderer.Capture();
        group.alpha = 0;
        const Screenshot without = renderer.Capture();
        group.alpha = alpha;
        return with.pixels != without.pixels;
    };

    const Ref<ScrollingLabelPanel> overSettings = grant(60);
    ASSERT_TRUE(overSettings);
    EXPECT_TRUE(shows(overSettings)) << "hidden by the window that granted it";
    const Ref<QuestionWindow> question = Windows().ShowQuestionWindow("Sure?", "Really?", {});
    Drive("wait 0.2");
    // The label is older than this window and belongs to the one below, so the new window must
    // cover it.
    EXPECT_FALSE(shows(overSettings)) << "shows through a window opened over it";

    const Ref<ScrollingLabelPanel> overQuestion = grant(7);
    ASSERT_TRUE(overQuestion);
    EXPECT_TRUE(shows(overQuestion));
    // Its window closes: it rises on beneath the window that is left, as the board does; the coins still land.
    question->CloseMenu();
    Drive("wait 0.1");
    EXPECT_FALSE(shows(overQuestion)) << "rises on over the window beneath the one that granted it";
    // With the question gone, the window that granted the first label is on top again, and the
    // label shows once more.
    EXPECT_TRUE(shows(overSettings));
    settings->CloseMenu();
    Drive("wait 2");
    // Both grants arrive, 60 + 7 = 67, although their windows were closed while the coins were on
    // their way.
    EXPECT_EQ(Gold(), before + 67);
}

/// Mends the boat and sets sail for the cove: the voyage and its skip button are showing.
constexpr const char* SetSail = R"(repeat 4 tap "Tap to go on"
wait until text "Welcome to Tarnia!"
tap "Next"
tap "Got it!"
call StoredItemManager.AddItemID 331 3
call StoredItemManager.AddItemID 332 2
call StoredItemManager.AddItemID 111 2
wait 1
tap item "Old Boat"
wait 2
restart
skip 20
wait 1
tap item "Old Boat"
wait until window ExpeditionMenu
wait 1.5
tap "Done"
tap "Travel"
tap "Shell Cove"
wait until widget "Skip")";

TEST_F(UIManagerTest, TheTravelSignLeavesTheHudAndTheSkipButtonInSightOnAPhone) {
    Drive("size 720x1280");
    // Plays on from the opening of a new game and returns as soon as the skip button exists, so
    // the voyage is still on screen when the layout is measured.
    Drive(SetSail);
    Drive("wait 0.3");
    const std::vector<SceneEnteringMenu*> screens = SceneManager::FindAll<SceneEnteringMenu>();
    ASSERT_EQ(screens.size(), 1u);
    // The sign is the parent of the loading text, so its whole board is measured and not just the
    // words on it.
    const Rect sign = RectTransform::Of(*screens[0]->loadingText->Owner().Parent()).ScreenRect();
    std::vector<SceneObject*> inSight;
    // A switched-off image, such as the event button's glow with no prize waiting, draws nothing.
    for (Image* part : Windows().ActiveGameOverlayHudMenu()->GetComponentsInChildren<Image>()) {
        if (part->IsEnabled())
            inSight.push_back(&part->Owner());
    }
    // Searches the whole scene, not just the HUD, because the skip button has to be among the
    // parts that stay in sight.
    for (Button* button : SceneManager::FindAll<Button>())
        inSight.push_back(&button->Owner());
    for (SceneObject* part : inSight) {
        const Rect box = RectTransform::Of(*part).ScreenRect();
        // Leaves out backdrops, which cover a quarter of the screen or more and would overlap
        // anything, and the parts of the travel screen itself, to which the sign belongs. At 720
        // by 1280 the limit is 230400 square units.
        if (box.width * box.height < Screen::Size().x * Screen::Size().y / 4 && !part->IsUnder(screens[0]->Owner())) {
            EXPECT_FALSE(box.Overlaps(sign)) << part->Name();
        }
    }
}

// The compendium lists the level's appliances, and between two levels there is no level.
TEST_F(UIManagerTest, TheHudOpensNothingBetweenTwoLevels) {
    Drive(SetSail);
    // Found while the HUD is still up, then kept so that its place on screen can be tapped later.
    SceneObject* compendium = Windows().ActiveGameOverlayHudMenu()->Owner().Find("BottomRight/Book/Open");
    ASSERT_TRUE(compendium && compendium->IsActiveInHierarchy());
    Drive("tap \"Skip\"");
    ASSERT_TRUE(player.RunUntil([] { return !GameLevel::Current(); }, 20));
    // Taps the bare screen point, so the touch is sent whether or not the button is ready to take
    // it.
    player.TapAt(RectTransform::Of(*compendium).ScreenRect().Center());
    Drive("wait until board");
    // Asked only once the next board is there, so a window that the tap opened late is caught too.
    EXPECT_FALSE(Windows().AnyNonOverlayWindowOpen());
}

TEST_F(UIManagerTest, BetweenTwoLevelsTheSystemWindowsStillAnswer) {
    Drive("repeat 4 tap \"Tap to go on\"\nwait until text \"Welcome to Tarnia!\"");
    bool answered = false;
    // Opened before the gap between levels begins, so the window is already up when the game stops
    // taking other input.
    Windows().ShowAlertWindow(
        "Offline", "No connection.", [&] { answered = true; }, true);
    Drive("wait 1");
    // Sets the state directly instead of travelling, which keeps the game between levels for as
    // long as the tap needs.
    Windows().SetBetweenLevels(true);
    Drive("tap \"OK\"");
    EXPECT_TRUE(answered);
    Windows().SetBetweenLevels(false);
}

TEST_F(UIManagerTest, OnAPhoneTheEventsPrizeRowShowsWholeColumnsAndClearlyMore) {
    AppInterface::TimedEventManager->SetUnlocked(true);
    Drive("size 720x1280\nwait until widget \"Events/Button\"\ntap \"Events/Button\"\nwait 1");
    const std::vector<TimedEventView*> views = SceneManager::FindAll<TimedEventView>();
    ASSERT_EQ(views.size(), 1u);
    const Rect window = RectTransform::Of(views[0]->scrollRect->Owner()).ScreenRect();
    int cut = 0;
    for (SceneObject* column : views[0]->tierParent->Children()) {
        const Rect box = RectTransform::Of(*column).ScreenRect();
        // The share of a column that lies inside the window: the overlap in width divided by the
        // column's width. A column from 600 to 800 in a window that ends at 660 shows 60 of 200,
        // or 0.3. One wholly outside gives a negative number, which the clamp turns into 0.
        const float shown =
            std::clamp((std::min(box.XMax(), window.XMax()) - std::max(box.x, window.x)) / box.width, 0.0f, 1.0f);
        if (shown > 0 && shown < 1) {
            ++cut;
            EXPECT_LT(shown, 0.5f) << "a column that is nearly all in view looks clipped, not scrolled";
        }
    }
    // Exactly one column is cut, so the row starts on a whole column and hints at more at one end
    // only.
    EXPECT_EQ(cut, 1) << "the row has more than fits";
}

TEST_F(UIManagerTest, AnItemBadgeCountsThePantryAndTurnsCompleteWhenItFills) {
    StoredItemManager& pantry = *AppInterface::StoredItemManager;
    BaseItemScript& flour = Content::Load<BaseItemScript>("ItemPrefabs/Grain/Flour");
    // Empties the pantry of flour first, so the counts below do not depend on what a new game
    // starts with.
    pantry.RemoveItemID(flour.uniqueId, pantry.GetCountOfItem(flour.uniqueId));
    pantry.AddItemID(flour.uniqueId, 1);
    InteractionCostUI& badge =
        *Instantiate(&Content::Load<InteractionCostUI>("Overlays/ItemBadge"), Windows().screenSpaceItemUIParent);
    badge.PopulateItem(flour, 3);
    // The text carries its colour tags, so the check covers both the count and the red that marks
    // it as too few.
    EXPECT_EQ(badge.itemText->GetText(), "<color=#cc0000>1</color>/3");
    EXPECT_FALSE(badge.interactButton->interactable);
    EXPECT_FALSE(badge.completeBadgeObject->IsActiveSelf());

    // Brings the count to 1 + 2 = 3, exactly what is asked for, so reaching the number must be
    // enough without going over it.
    pantry.AddItemID(flour.uniqueId, 2);
    Drive("wait 0.1");
    EXPECT_EQ(badge.itemText->GetText(), "<color=#47b200>3</color>/3");
    EXPECT_TRUE(badge.interactButton->interactable);
    EXPECT_TRUE(badge.completeBadgeObject->IsActiveSelf());
}

TEST_F(UIManagerTest, AMissingItemIsLookedUpInACompendiumThatTheBackKeyCloses) {
    Windows().ShowMissingItemWindow(Content::Load<BaseItemScript>("ItemPrefabs/Grain/Flour"));
    // The missing item window has to make way for the compendium instead of staying open beneath
    // it, and the compendium opens on the item's own page. The back key must then close it.
    Drive(R"(wait 0.5
tap "Show me"
wait 0.5
expect no window MissingItemWindow
expect window CompendiumWindow
expect text "How to get it"
back
wait 0.5
expect no window CompendiumWindow)");
}

TEST_F(UIManagerTest, AcceptingTheTermsShowsTheHudAgainAndCloses) {
    GameOverlayHudMenu& hud = *Windows().ActiveGameOverlayHudMenu();
    const Ref<SettingsMenu> settings = Windows().ShowSettingsWidow();
    // Hides the HUD by hand, so that accepting the terms has something to bring back.
    hud.Owner().SetActive(false);

    settings->AcceptTerms();
    EXPECT_TRUE(hud.Owner().IsActiveSelf());
    player.RunFrames(1);
    // The Ref turns false once the window is destroyed, which is given one frame to happen.
    EXPECT_FALSE(settings);
}

TEST_F(UIManagerTest, AWindowOpenedAboveCoversATooltipOfTheWindowBelow) {
    Drive(R"(repeat 4 tap "Tap to go on"
wait until no text "A little boat sails over the sea..."
tap item "Oven"
wait until text "0/2"
wait 0.5
tap "0/2"
wait until text "Harvest"
wait 0.5)");
    auto* tooltip = Windows().GetComponentInChildren<ItemTooltip>();
    ASSERT_NE(tooltip, nullptr);
    RequireGlContext();
    FrameRenderer renderer;
    // What the middle of the tooltip's left edge, on its green border, shows with and without it: its cream face may
    // lie over a card of the same cream.
    const auto pixels = [&] {
        const Rect rect = RectTransform::Of(tooltip->Owner()).ScreenRect();
        // Two units in from the left edge, at half height.
        const Vector2Int middle(Vector2(rect.x + 2, rect.Center().y));
        const Color with = renderer.Capture().At(middle);
        tooltip->Owner().SetActive(false);
        const Color without = renderer.Capture().At(middle);
        // Switched on again, so the tooltip is there for the steps that follow and for the second
        // call.
        tooltip->Owner().SetActive(true);
        return std::pair(with, without);
    };
    const auto [overItsWindow, itsWindow] = pixels();
    // Shows that the chosen point really reveals the tooltip. Without this, the equal colours
    // expected below could come from a badly placed point.
    EXPECT_NE(overItsWindow, itsWindow);

    // The tooltip is left open on purpose: the compendium has to cover it, not rely on it having
    // gone.
    Drive("tap \"Yields\"\nwait until window CompendiumWindow\nwait 1");
    const auto [underTheCompendium, theCompendium] = pixels();
    EXPECT_EQ(underTheCompendium, theCompendium) << "the tooltip shows through the compendium";
}

TEST_F(UIManagerTest, OnlyTheTopWindowsCloseButtonShowsWhetherOrNotItDims) {
    Drive(R"(repeat 4 tap "Tap to go on"
wait until no text "A little boat sails over the sea..."
tap "Quests"
wait until window QuestListWindow_AB
wait 0.5)");
    // Counts by path, since the windows name their close buttons alike. The count alone cannot
    // tell whose button it is.
    const auto closeButtons = [] { return UiProbe::ShownObjectsCalled("Frame/Close").size(); };
    ASSERT_EQ(closeButtons(), 1U);
    // The truck's window and the golden ticket leave the board undimmed below them; the settings window dims it.
    for (const char* window : {"TruckUnlockWindow", "GoldenTicketWindow", "SettingsWindow"}) {
        SCOPED_TRACE(window);
        // Opened through the common base type, so one loop serves three different windows.
        const Ref<DefaultMenu> above = Windows().CreateAndAddMenuFromResource<DefaultMenu>(window);
        Drive("wait 0.5");
        EXPECT_EQ(closeButtons(), 1U);
        above->CloseMenu();
        Drive("wait 0.5");
        EXPECT_EQ(closeButtons(), 1U);
        // The quest window is the only one left here, so a tap must be able to reach its own
        // button again and not merely find it drawn.
        EXPECT_TRUE(UiProbe::FindTapTarget("Frame/Close").point) << "the quest window's close button is back";
    }
}

TEST_F(UIManagerTest, AnIngredientsTooltipHidesWhileItsSlotIsScrolledOutOfTheList) {
    Drive(R"(repeat 4 tap "Tap to go on"
wait until no text "A little boat sails over the sea..."
tap item "Oven"
wait until text "0/2"
wait 0.5)");
    // The first card's ingredient, which the far end of the list leaves out of sight.
    const auto cards = Windows().GetComponentsInChildren<CraftingRecipeView>();
    // Searched by name, so the test does not depend on the order in which the cards are returned.
    const auto first = std::ranges::find_if(
        cards, [](const CraftingRecipeView* card) { return card->recipeNameText->GetText() == "Berry Jam"; });
    // Checked before the iterator is used below, where an end iterator would have nothing to point
    // to.
    ASSERT_NE(first, cards.end());
    SceneObject& slot = (*first)->ingredientsParent->Child(0);
    Gestures::Tap(slot);
    Drive("wait until text \"Harvest\"");

    ScrollView& list = *slot.GetComponentInParent<ScrollView>();
    // Position 0 is the far end of the list and 1 its beginning, so this carries the slot out of
    // view without another tap that could close the tooltip.
    list.SetVerticalNormalizedPosition(0);
    Drive("wait 0.1");
    EXPECT_FALSE(UiProbe::ShowsText("Harvest")) << "the tooltip floats beyond the list";
    EXPECT_FALSE(UiProbe::FindTapTarget("Harvest").point);

    list.SetVerticalNormalizedPosition(1);
    Drive("wait 0.1");
    // Comes back without a new tap, so scrolling away only hides the tooltip and does not close
    // it.
    EXPECT_TRUE(UiProbe::ShowsText("Harvest"));
}

} // namespace
