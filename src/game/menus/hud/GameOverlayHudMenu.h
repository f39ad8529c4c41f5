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
    void OnClickCollectQuestButton();
    void OnClickCollectRecipeButton();
    void OnClickSettingsButton();
    void OnClickCompendiumButton();
    void OnClickPantryButton();
    void OnClickExpeditionButton();
    void OnClickHomeButton();
    void OnClickDailyLogInButton();
    void OnClickCollectButton() {}
    void OnClickQuestsButton();
    void OnClickEventsButton();
    void OnClickOrdersButton();
    void OnClickShopButton();
    void OnClickDesignButton();
    void OnClickSpeedBoostButton();
    void OnClickTrophiesButton();
    void OnClickEnergyAddButton();
    void OnClickGoldAddButton();
    void OnClickGemsAddButton();

    /// Shows the last ribbon of the unbroken run that the player has finished.
    void UpdateTrophyButton();
    void QuestManager_ActiveQuestChanged(Quest* quest);

    Ref<Canvas> canvas;
    Ref<NumberReadoutScript> GoldInfo;
    Ref<NumberReadoutScript> DustInfo;
    Ref<NumberReadoutScript> GemsInfo;
    Ref<FadingPopup> storagePopup;
    Ref<::PlayerExpReadout> PlayerExpReadout;
    Ref<::EnergyReadout> EnergyReadout;
    Ref<SceneObject> eventButton;
    Ref<SceneObject> settingsButton;
    Ref<SceneObject> compendiumButton;
    Ref<SceneObject> pantryButton;
    Ref<SceneObject> homeButton;
    Ref<SceneObject> homeButtonHighlight;
    Ref<SceneObject> expeditionButton;
    Ref<SceneObject> collectQuestObject;
    Ref<SceneObject> collectRecipeObject;
    Ref<SceneObject> questButton;
    Ref<CanvasGroup> designButton;
    Ref<Text> collectableQuestNameText;
    Ref<Image> trophyButton;
    /// One for each tier of ribbon.
    std::vector<Ref<SceneObject>> trophyViews;
    Ref<QuestView> activeQuestView;
    Ref<ItemInfoPanel> itemInfoPanel;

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

    Ref<Quest> _collectableQuest;
};
