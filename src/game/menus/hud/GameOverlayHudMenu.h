#pragma once

#include "game/menus/DefaultMenu.h"

class Canvas;
class EnergyReadout;
class FadingPopup;
class Image;
class ItemInfoPanel;
class NumberReadoutScript;
class PlayerExpReadout;
class Quest;
class QuestView;
class Text;

/// The readouts and buttons that always lie over the board. It reads the managers every frame and keeps no state.
class GameOverlayHudMenu : public DefaultMenu {
public:
    /// Collects the reward of the finished quest and hides the collect button.
    void OnClickCollectQuestButton();
    /// Opens the window of recipes ready to unlock.
    void OnClickCollectRecipeButton();
    /// Opens the settings window.
    void OnClickSettingsButton();
    /// Opens the compendium.
    void OnClickCompendiumButton();
    /// Opens the pantry.
    void OnClickPantryButton();
    /// Opens the travel window.
    void OnClickExpeditionButton();
    /// Opens the storage window.
    void OnClickHomeButton();
    /// Opens the daily log-in rewards.
    void OnClickDailyLogInButton();
    /// Does nothing; kept so that older buttons still load.
    void OnClickCollectButton() {}
    /// Opens the quest list.
    void OnClickQuestsButton();
    /// Opens the timed event's window.
    void OnClickEventsButton();
    /// Opens the order list.
    void OnClickOrdersButton();
    /// Opens the shop, once the shop is unlocked.
    void OnClickShopButton();
    /// Opens the design window.
    void OnClickDesignButton();
    /// Opens the speed boost window.
    void OnClickSpeedBoostButton();
    /// Opens the compendium at its trophies tab.
    void OnClickTrophiesButton();
    /// Opens the shop at its energy tab, once the shop is unlocked.
    void OnClickEnergyAddButton();
    /// Opens the shop at its gold tab, once the shop is unlocked.
    void OnClickGoldAddButton();
    /// Opens the shop at its gems tab, once the shop is unlocked.
    void OnClickGemsAddButton();

    /// Shows the last ribbon of the unbroken run that the player has finished.
    void UpdateTrophyButton();
    void QuestManager_ActiveQuestChanged(Quest* quest);
    /// The back key puts away the selected item's panel, as it closes a window; otherwise the HUD keeps the key.
    bool HandleAndroidBackNavigation() override;

    Ref<Canvas> canvas;
    Ref<NumberReadoutScript> GoldInfo;
    Ref<NumberReadoutScript> DustInfo;
    Ref<NumberReadoutScript> GemsInfo;
    Ref<FadingPopup> storagePopup;
    /// The level and experience readout; experience rewards fly to it.
    Ref<::PlayerExpReadout> PlayerExpReadout;
    /// The energy readout, which says when there is too little energy for a tap.
    Ref<::EnergyReadout> EnergyReadout;
    /// The button of the timed event; event points fly to it.
    Ref<SceneObject> eventButton;
    Ref<SceneObject> settingsButton;
    Ref<SceneObject> compendiumButton;
    /// The pantry's button on the HUD; nothing in the code reads it.
    Ref<SceneObject> pantryButton;
    Ref<SceneObject> homeButton;
    Ref<SceneObject> homeButtonHighlight;
    Ref<SceneObject> expeditionButton;
    Ref<SceneObject> collectQuestObject;
    /// Shown while recipes wait to be unlocked; its button opens the recipe window.
    Ref<SceneObject> collectRecipeObject;
    Ref<SceneObject> questButton;
    Ref<CanvasGroup> designButton;
    Ref<Text> collectableQuestNameText;
    Ref<Image> trophyButton;
    /// One for each tier of ribbon.
    std::vector<Ref<SceneObject>> trophyViews;
    /// Shows the active quest, and is hidden while there is none.
    Ref<QuestView> activeQuestView;
    /// The panel that describes the selected item; hidden when nothing is selected.
    Ref<ItemInfoPanel> itemInfoPanel;
    /// The side columns of buttons and their timers, which step aside while a window is open over the board, so that
    /// no window's frame or close button lands on them where the screen is narrow.
    std::vector<Ref<CanvasGroup>> asideWhileWindowOpen;

protected:
    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;

private:
    void OnUpdate() override;

    void MakeRoomOnNarrowCanvas();
    void UpdateExpeditionButton();
    void UpdateCollectableQuest();
    void UpdateDesignButton();
    void UpdateWallet();
    void UpdateItemInfoPanel();
    void UpdateAsideWhileWindowOpen();

    Ref<Quest> _collectableQuest;
};
