/*
 * Drives the HUD over the board: each frame it polls the game's managers and shows, hides or fills
 * buttons and readouts to match, while button handlers mostly pass the tap on to the window
 * manager. The trophy button is the exception to the polling, as it is refreshed at the start and
 * then whenever an item is discovered. The quest on offer is held from one frame to the next until
 * it is collected. Several updates depend on the current level, which may be null, so they test it
 * before asking for its world.
 */
#include "game/menus/hud/GameOverlayHudMenu.h"

#include "core/reflection/Describe.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/WorldManager.h"
#include "game/board/panels/ItemInfoPanel.h"
#include "game/economy/energy/EnergyReadout.h"
#include "game/economy/market/MarketManager.h"
#include "game/economy/market/MarketWindow.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/scenes/LevelUnlockManager.h"
#include "game/kitchen/recipes/RecipeUnlockManager.h"
#include "game/menus/UIManager.h"
#include "game/menus/rewards/FadingPopup.h"
#include "game/menus/sound/SoundManager.h"
#include "game/menus/widgets/NumberReadoutScript.h"
#include "game/menus/widgets/TabbedView.h"
#include "game/progression/compendium/CompendiumManager.h"
#include "game/progression/compendium/CompendiumMenu.h"
#include "game/progression/compendium/CompendiumMergeChain.h"
#include "game/progression/level/PlayerExpReadout.h"
#include "game/progression/quests/Quest.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/questviews/QuestView.h"

DESCRIBE(GameOverlayHudMenu)
    .Field("GoldInfo", &GameOverlayHudMenu::GoldInfo, FieldFlags::Required)
    .Field("DustInfo", &GameOverlayHudMenu::DustInfo, FieldFlags::Required)
    .Field("GemsInfo", &GameOverlayHudMenu::GemsInfo, FieldFlags::Required)
    .Field("storagePopup", &GameOverlayHudMenu::storagePopup, FieldFlags::Required)
    .Field("PlayerExpReadout", &GameOverlayHudMenu::PlayerExpReadout)
    .Field("EnergyReadout", &GameOverlayHudMenu::EnergyReadout)
    .Field("eventButton", &GameOverlayHudMenu::eventButton)
    .Field("settingsButton", &GameOverlayHudMenu::settingsButton, FieldFlags::Required)
    .Field("compendiumButton", &GameOverlayHudMenu::compendiumButton, FieldFlags::Required)
    .Field("pantryButton", &GameOverlayHudMenu::pantryButton)
    .Field("homeButton", &GameOverlayHudMenu::homeButton, FieldFlags::Required)
    .Field("homeButtonHighlight", &GameOverlayHudMenu::homeButtonHighlight, FieldFlags::Required)
    .Field("expeditionButton", &GameOverlayHudMenu::expeditionButton, FieldFlags::Required)
    .Field("collectQuestObject", &GameOverlayHudMenu::collectQuestObject, FieldFlags::Required)
    .Field("collectRecipeObject", &GameOverlayHudMenu::collectRecipeObject)
    .Field("questButton", &GameOverlayHudMenu::questButton, FieldFlags::Required)
    .Field("designButton", &GameOverlayHudMenu::designButton, FieldFlags::Required)
    .Field("collectableQuestNameText", &GameOverlayHudMenu::collectableQuestNameText, FieldFlags::Required)
    .Field("trophyButton", &GameOverlayHudMenu::trophyButton, FieldFlags::Required)
    .Field("trophyViews", &GameOverlayHudMenu::trophyViews)
    .Field("activeQuestView", &GameOverlayHudMenu::activeQuestView)
    .Field("itemInfoPanel", &GameOverlayHudMenu::itemInfoPanel)
    .Field("asideWhileWindowOpen", &GameOverlayHudMenu::asideWhileWindowOpen)
    .Method("OnClickCollectQuestButton", &GameOverlayHudMenu::OnClickCollectQuestButton)
    .Method("OnClickCollectRecipeButton", &GameOverlayHudMenu::OnClickCollectRecipeButton)
    .Method("OnClickSettingsButton", &GameOverlayHudMenu::OnClickSettingsButton)
    .Method("OnClickCompendiumButton", &GameOverlayHudMenu::OnClickCompendiumButton)
    .Method("OnClickPantryButton", &GameOverlayHudMenu::OnClickPantryButton)
    .Method("OnClickExpeditionButton", &GameOverlayHudMenu::OnClickExpeditionButton)
    .Method("OnClickHomeButton", &GameOverlayHudMenu::OnClickHomeButton)
    .Method("OnClickDailyLogInButton", &GameOverlayHudMenu::OnClickDailyLogInButton)
    .Method("OnClickCollectButton", &GameOverlayHudMenu::OnClickCollectButton)
    .Method("OnClickQuestsButton", &GameOverlayHudMenu::OnClickQuestsButton)
    .Method("OnClickEventsButton", &GameOverlayHudMenu::OnClickEventsButton)
    .Method("OnClickOrdersButton", &GameOverlayHudMenu::OnClickOrdersButton)
    .Method("OnClickShopButton", &GameOverlayHudMenu::OnClickShopButton)
    .Method("OnClickDesignButton", &GameOverlayHudMenu::OnClickDesignButton)
    .Method("OnClickSpeedBoostButton", &GameOverlayHudMenu::OnClickSpeedBoostButton)
    .Method("OnClickTrophiesButton", &GameOverlayHudMenu::OnClickTrophiesButton)
    .Method("OnClickEnergyAddButton", &GameOverlayHudMenu::OnClickEnergyAddButton)
    .Method("OnClickGoldAddButton", &GameOverlayHudMenu::OnClickGoldAddButton)
    .Method("OnClickGemsAddButton", &GameOverlayHudMenu::OnClickGemsAddButton);

namespace {

constexpr float NarrowCanvasWidth = 440;
constexpr float NarrowCanvasShift = 55;
// An index into the compendium's `itemCraftingTabView`, so it must follow any change to the order
// of the tabs there.
constexpr int TrophiesTab = 3;

// The values are indexes into the shop window's `tabbedView` and are passed to it as they stand,
// so they must match the order of its tabs.
enum class ShopTab { Energy = 0, Gold = 3, Gems = 4 };

UIManager& Windows() {
    return *AppInterface::UIManager;
}

// Shared by the add buttons for energy, gold and gems. While the market is locked a tap does
// nothing at all, not even make a sound.
void OpenShopAt(ShopTab tab) {
    if (!AppInterface::MarketManager->Unlocked())
        return;
    SoundManager::Play(&SoundManager::MenuTap);
    // The window has to be opened first, because the tab is set on the window that the call
    // returns.
    Ref(Windows().ShowShopWindow())->tabbedView->SetCurrentTab(static_cast<int>(tab));
}

/// The last item of each ribbon chain, up to the first that is still to be discovered.
std::vector<BaseItemScript*> EarnedRibbons() {
    const CompendiumManager& compendium = *AppInterface::CompendiumManager;
    std::vector<BaseItemScript*> ribbons;
    for (const CompendiumMergeChain* chain :
         compendium.MergeChainGroups().At(CompendiumMergeChainGroup::Ribbons)->MergeChains()) {
        // Only the final item of a chain earns its ribbon; a chain that is partly merged counts
        // for nothing.
        BaseItemScript* ribbon = chain->rootBaseItem->LastItemInMergeChain();
        // Stopping at the first gap keeps the list an unbroken run: with chains 1 and 3 finished
        // but not 2, it holds only the ribbon of chain 1. `UpdateTrophyButton` relies on this,
        // taking the size as the tier and the last entry as the best ribbon.
        if (!compendium.IsItemUnlocked(ribbon->uniqueId))
            break;
        ribbons.push_back(ribbon);
    }
    return ribbons;
}

} // namespace

void GameOverlayHudMenu::OnEnabled() {
    // Paired with the removal in `OnDisabled`, so that switching the HUD off and on does not leave
    // two subscriptions.
    AppInterface::CompendiumManager->ItemDiscovered.Subscribe(this, &GameOverlayHudMenu::UpdateTrophyButton);
}

void GameOverlayHudMenu::OnDisabled() {
    // The HUD can be disabled when the manager is already gone, and then there is nothing to
    // unsubscribe from.
    if (AppInterface::CompendiumManager)
        AppInterface::CompendiumManager->ItemDiscovered.Unsubscribe(this);
}

void GameOverlayHudMenu::OnStart() {
    MakeRoomOnNarrowCanvas();

    // What the player already has must not show as a gain.
    UpdateWallet();
    for (NumberReadoutScript* readout : {GoldInfo, DustInfo, GemsInfo}) {
        readout->hasMaxValue = false;
        // `UpdateWallet` has just written `value`, so it must run before this loop; otherwise the
        // readouts would be set to an old amount.
        readout->SetValueDirectly(readout->value);
    }
    // The event reports only new discoveries, so ribbons earned earlier need this first refresh.
    UpdateTrophyButton();
}

// Moves two buttons down on canvases up to and including 440 wide. The shift is added to the
// present position, so a second call would move them again; `OnStart` makes the only one.
void GameOverlayHudMenu::MakeRoomOnNarrowCanvas() {
    if (canvas->Transform().Width() > NarrowCanvasWidth)
        return;
    // The shift is in canvas units and is scaled to match `Position`: at a scale factor of 2, 55
    // becomes 110.
    for (SceneObject* button : {settingsButton, compendiumButton})
        button->SetPosition(button->Position() - UpAxis * (NarrowCanvasShift * canvas->ScaleFactor()));
}

// Following the game

void GameOverlayHudMenu::OnUpdate() {
    // Repeated every frame, so hiding this button from elsewhere lasts only until the next update.
    compendiumButton->SetActive(true);
    UpdateExpeditionButton();
    UpdateCollectableQuest();
    // This object is not a required field, so a HUD without it is allowed.
    if (collectRecipeObject)
        collectRecipeObject->SetActive(AppInterface::RecipeUnlockManager->HasRecipesToUnlock());
    questButton->SetActive(!AppInterface::QuestManager->VisibleQuests().empty());
    UpdateDesignButton();
    UpdateWallet();
    UpdateItemInfoPanel();
    UpdateAsideWhileWindowOpen();
}

void GameOverlayHudMenu::UpdateAsideWhileWindowOpen() {
    // Overlay windows do not count, so the side columns stay in place beneath them.
    const bool boardInView = !Windows().AnyNonOverlayWindowOpen();
    for (const Ref<CanvasGroup>& group : asideWhileWindowOpen) {
        group->alpha = boardInView ? 1 : 0;
        // Transparency alone would leave the unseen buttons open to taps, so input is switched off
        // along with it.
        group->interactable = group->blocksRaycasts = boardInView;
    }
}

void GameOverlayHudMenu::UpdateExpeditionButton() {
    // Without a current level, the travel and home buttons stay as they were last set.
    if (!GameLevel::Current())
        return;
    const bool canTravel = !AppInterface::LevelUnlockManager->unlockedLevels().empty();
    expeditionButton->SetActive(canTravel);
    // The home button is hidden whenever there is a level, whether or not the player can travel;
    // its highlight is put out only if travel is possible.
    homeButton->SetActive(false);
    if (canTravel)
        homeButtonHighlight->SetActive(false);
}

void GameOverlayHudMenu::UpdateCollectableQuest() {
    // A quest on offer stays until it is collected, so its name cannot change under the player's
    // finger when another quest finishes.
    if (_collectableQuest)
        return;

    const std::vector<Ref<Quest>>& collectable = AppInterface::QuestManager->CollectableQuests();
    collectQuestObject->SetActive(!collectable.empty());
    if (collectable.empty())
        return;
    // Takes the last of the list: with three quests waiting the third is offered first, and the
    // others follow as each is collected.
    _collectableQuest = collectable.back();
    collectableQuestNameText->SetText(_collectableQuest->displayName);
}

void GameOverlayHudMenu::UpdateDesignButton() {
    const Ref<GameLevel>& level = GameLevel::Current();
    // Designing is possible only in a world of type MERGE; with no level the button is hidden too.
    const bool canDesign = level && level->World()->worldType == WorldType::MERGE;
    // The button is hidden through its group, as the side columns are, so its object stays active.
    designButton->interactable = designButton->blocksRaycasts = canDesign;
    designButton->alpha = canDesign ? 1 : 0;
}

// Only writes the amounts into the readouts. It runs every frame, so spending and earning need no
// event to reach the HUD.
void GameOverlayHudMenu::UpdateWallet() {
    const CurrencyManager& wallet = *AppInterface::CurrencyManager;
    GoldInfo->value = wallet.GoldAmount();
    DustInfo->value = wallet.DustAmount();
    GemsInfo->value = wallet.GemsAmount();
}

void GameOverlayHudMenu::UpdateItemInfoPanel() {
    const Ref<GameLevel>& level = GameLevel::Current();
    // This only ever hides the panel; having an item selected does not open it here.
    if (!level || !level->World()->selectedItem)
        itemInfoPanel->Owner().SetActive(false);
}

bool GameOverlayHudMenu::HandleAndroidBackNavigation() {
    const Ref<GameLevel>& level = GameLevel::Current();
    // With the panel closed, no level or nothing selected, the key is left to the base class. The
    // level is tested before its world is used.
    if (!itemInfoPanel->Owner().IsActiveSelf() || !level || !level->World()->selectedItem)
        return DefaultMenu::HandleAndroidBackNavigation();
    // The selection is cleared as well as the panel, so that the board does not keep an item
    // selected whose description has gone.
    level->World()->SetSelectedItem(nullptr);
    itemInfoPanel->Owner().SetActive(false);
    return true;
}

void GameOverlayHudMenu::UpdateTrophyButton() {
    const std::vector<BaseItemScript*> ribbons = EarnedRibbons();
    trophyButton->Owner().SetActive(!ribbons.empty());
    if (!ribbons.empty())
        trophyButton->sprite = ribbons.back()->Icon();
    // Shows at most one view: two ribbons light index 1, and none light nothing, since `tier + 1`
    // is at least 1.
    for (std::size_t tier = 0; tier < trophyViews.size(); ++tier)
        trophyViews[tier]->SetActive(tier + 1 == ribbons.size());
}

void GameOverlayHudMenu::QuestManager_ActiveQuestChanged(Quest* quest) {
    // A null quest means that none is active; the view is then hidden and not filled.
    activeQuestView->Owner().SetActive(quest != nullptr);
    if (quest)
        activeQuestView->Populate(*quest);
}

// Buttons

void GameOverlayHudMenu::OnClickCollectQuestButton() {
    if (!_collectableQuest)
        return;
    // The reward is collected while the quest is still held. Clearing it afterwards lets the next
    // `UpdateCollectableQuest` offer another quest and show the button again.
    _collectableQuest->Collect();
    collectQuestObject->SetActive(false);
    _collectableQuest = nullptr;
}

void GameOverlayHudMenu::OnClickCollectRecipeButton() {
    Windows().ShowRecipeUnlockWindow();
}

void GameOverlayHudMenu::OnClickSettingsButton() {
    Windows().ShowSettingsWidow();
}

void GameOverlayHudMenu::OnClickCompendiumButton() {
    Windows().ShowCompendiumMenu();
}

void GameOverlayHudMenu::OnClickPantryButton() {
    Windows().ShowPantryWindow();
}

void GameOverlayHudMenu::OnClickExpeditionButton() {
    Windows().ShowExpeditionMenu();
}

void GameOverlayHudMenu::OnClickHomeButton() {
    Windows().ShowBoatStorageMenu();
}

void GameOverlayHudMenu::OnClickDailyLogInButton() {
    Windows().ShowDailyLogInWindow();
}

void GameOverlayHudMenu::OnClickQuestsButton() {
    Windows().ShowQuestListWindow();
}

void GameOverlayHudMenu::OnClickEventsButton() {
    Windows().ShowTimedEventWindow();
}

void GameOverlayHudMenu::OnClickOrdersButton() {
    Windows().ShowOrderListWindow();
}

void GameOverlayHudMenu::OnClickSpeedBoostButton() {
    Windows().ShowSpeedBoostWindow();
}

void GameOverlayHudMenu::OnClickShopButton() {
    // The same lock applies as in `OpenShopAt`, but no tab is chosen, and no tap sound is played
    // here.
    if (AppInterface::MarketManager->Unlocked())
        Windows().ShowShopWindow();
}

void GameOverlayHudMenu::OnClickDesignButton() {
    SoundManager::Play(&SoundManager::MenuTap);
    Windows().ShowDesignWindow();
}

void GameOverlayHudMenu::OnClickTrophiesButton() {
    // Opens the whole compendium and then turns it to the trophies, which have no window of their
    // own here.
    Ref(Windows().ShowCompendiumMenu())->itemCraftingTabView->SetCurrentTab(TrophiesTab);
}

void GameOverlayHudMenu::OnClickEnergyAddButton() {
    OpenShopAt(ShopTab::Energy);
}

void GameOverlayHudMenu::OnClickGoldAddButton() {
    OpenShopAt(ShopTab::Gold);
}

void GameOverlayHudMenu::OnClickGemsAddButton() {
    OpenShopAt(ShopTab::Gems);
}
