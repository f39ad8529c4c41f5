#include "game/menus/UIManager.h"

#include "engine/content/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiProbe.h"
#include "engine/ui/Widget.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/panels/ItemInfoPanel.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/notifications/NotificationManager.h"
#include "game/kitchen/pantry/StoredItemManager.h"
#include "game/menus/dialogs/QuestionWindow.h"
#include "game/menus/dialogs/SettingsMenu.h"
#include "game/menus/hud/GameOverlayHudMenu.h"
#include "game/menus/overlays/InteractionCostUI.h"
#include "game/menus/rewards/DooberFlights.h"
#include "game/menus/stack/BlockingMenus.h"
#include "game/progression/tutorial/TutorialPanelScript.h"
#include "support/game/GameTest.h"

namespace {

class UIManagerTest : public GameTest {
protected:
    UIManagerTest() { player.Start(); }

    static UIManager& Windows() { return *AppInterface::UIManager; }
    static int Gold() { return AppInterface::CurrencyManager->GoldAmount(); }
};

TEST_F(UIManagerTest, CoinsFlyInTiersAndAreCreditedAsTheyLand) {
    const int before = Gold();
    Windows().SpawnCoinDoobers({}, 0, 1000);
    Drive("wait 0.5");
    EXPECT_EQ(Windows().GetComponentsInChildren<Doober>().size(), 10u);
    EXPECT_EQ(Gold(), before);

    Drive("wait 2");
    EXPECT_EQ(Gold(), before + 1000);
}

TEST_F(UIManagerTest, CoinsInFlightAreSavedExactlyOnceWhenThePlayerLeaves) {
    for (const char* leaving : {"restart", "pause\nkill", "pause\nresume"}) {
        const int before = Gold();
        Windows().SpawnCoinDoobers({}, 0, 100);
        Windows().SpawnCoinDoobers({}, 1, 13);
        Drive(std::string("wait 0.3\n") + leaving + "\nwait 3");
        EXPECT_EQ(Gold(), before + 113) << leaving;
    }
}

TEST_F(UIManagerTest, CinematicModeEndsEvenIfItsBlockerWasClosed) {
    const CanvasGroup& overlays = Windows().screenSpaceItemUIParent->RequireComponent<CanvasGroup>();
    Windows().StartCinematicMode();
    EXPECT_EQ(overlays.alpha, 0);

    Windows().CloseAllNonOverlayWindows();
    Windows().EndCinematicMode(0.1f);
    Drive("wait 0.2");
    EXPECT_EQ(overlays.alpha, 1);
}

TEST_F(UIManagerTest, AGoldBadgeFollowsTheWallet) {
    InteractionCostUI& badge =
        *Instantiate(&Content::Load<InteractionCostUI>("Overlays/CostBadge"), Windows().screenSpaceItemUIParent);
    badge.Populate({.costType = CostType::Gold, .currencyCost = Gold() + 1});
    EXPECT_FALSE(badge.interactButton->interactable);

    AppInterface::CurrencyManager->AddGold(1);
    Drive("wait 0.1");
    EXPECT_TRUE(badge.interactButton->interactable);
}

TEST_F(UIManagerTest, TheGameIsDarkAndUntouchableWhileADimmingWindowIsOpen) {
    const SceneObject& dark = *Windows().darkenedBackground;
    const CanvasGroup& blocker = Windows().GetMenuOfType<DummyTouchBlockingMenu>()->RequireComponent<CanvasGroup>();
    EXPECT_FALSE(dark.IsActiveSelf());
    EXPECT_FALSE(blocker.blocksRaycasts);

    const Ref<SettingsMenu> settings = Windows().ShowSettingsWidow();
    const Ref<QuestionWindow> question = Windows().ShowQuestionWindow("Sure?", "Really?", {});
    EXPECT_TRUE(dark.IsActiveSelf());
    EXPECT_TRUE(blocker.blocksRaycasts);

    // Without actions either button only closes the window.
    question->noButton->Click();
    EXPECT_FALSE(Windows().IsMenuTypeShown(typeid(QuestionWindow)));
    EXPECT_TRUE(dark.IsActiveSelf());

    settings->CloseMenu();
    EXPECT_FALSE(dark.IsActiveSelf());
    EXPECT_FALSE(blocker.blocksRaycasts);
}

TEST_F(UIManagerTest, ABannerNeverCoversAnOpenWindowAndKeepsItsTime) {
    AppInterface::NotificationManager->ScheduleNotification({.text = "Soup is ready!"});
    Drive("wait 0.5");
    EXPECT_TRUE(UiProbe::ShowsText("Soup is ready!"));

    const Ref<SettingsMenu> settings = Windows().ShowSettingsWidow();
    Drive("wait 0.5");
    EXPECT_FALSE(UiProbe::ShowsText("Soup is ready!"));
    EXPECT_FALSE(UiProbe::FindTapTarget("Soup is ready!").point);

    settings->CloseMenu();
    Drive("wait 0.5");
    EXPECT_TRUE(UiProbe::ShowsText("Soup is ready!"));
    EXPECT_TRUE(UiProbe::FindTapTarget("Soup is ready!").point);

    // Five seconds from when it first showed, window or not.
    Drive("wait 3.6");
    EXPECT_FALSE(UiProbe::ShowsText("Soup is ready!"));
}

TEST_F(UIManagerTest, ATutorialCardLeavesTheSelectedItemsPanelInSight) {
    Drive(R"(wait until text "Welcome to Tarnia!"
tap "Next"
tap "Got it!"
wait until text "Three of a kind")");
    SceneObject& card = *SceneManager::FindAll<TutorialPanelScript>().at(0)->Owner().Find("Card");
    SceneObject& info = Windows().ActiveGameOverlayHudMenu()->itemInfoPanel->Owner();
    for (const char* size : {"1280x720", "720x1280"}) {
        Drive(std::string("size ") + size + "\nwait 0.5\ntap item \"Wheat\"\nwait 0.5");
        ASSERT_TRUE(info.IsActiveInHierarchy()) << size;
        EXPECT_FALSE(RectTransform::Of(card).ScreenRect().Overlaps(RectTransform::Of(info).ScreenRect())) << size;
        Drive("tap item \"Wheat\"");
    }
}

TEST_F(UIManagerTest, AnItemBadgeCountsThePantryAndTurnsCompleteWhenItFills) {
    StoredItemManager& pantry = *AppInterface::StoredItemManager;
    BaseItemScript& flour = Content::Load<BaseItemScript>("ItemPrefabs/Grain/Flour");
    pantry.RemoveItemID(flour.uniqueId, pantry.GetCountOfItem(flour.uniqueId));
    pantry.AddItemID(flour.uniqueId, 1);
    InteractionCostUI& badge =
        *Instantiate(&Content::Load<InteractionCostUI>("Overlays/ItemBadge"), Windows().screenSpaceItemUIParent);
    badge.PopulateItem(flour, 3);
    EXPECT_EQ(badge.itemText->GetText(), "<color=#cc0000>1</color>/3");
    EXPECT_FALSE(badge.interactButton->interactable);
    EXPECT_FALSE(badge.completeBadgeObject->IsActiveSelf());

    pantry.AddItemID(flour.uniqueId, 2);
    Drive("wait 0.1");
    EXPECT_EQ(badge.itemText->GetText(), "<color=#47b200>3</color>/3");
    EXPECT_TRUE(badge.interactButton->interactable);
    EXPECT_TRUE(badge.completeBadgeObject->IsActiveSelf());
}

TEST_F(UIManagerTest, AMissingItemIsLookedUpInACompendiumThatTheBackKeyCloses) {
    Windows().ShowMissingItemWindow(Content::Load<BaseItemScript>("ItemPrefabs/Grain/Flour"));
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

} // namespace
