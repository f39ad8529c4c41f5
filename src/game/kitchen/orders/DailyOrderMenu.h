#pragma once

#include "game/board/panels/ItemTapMenu.h"

class Button;
class DailyOrderScript;
class Image;
class ProgressPanelScript;
class Sprite;
class StoredItemQuantityView;
class Text;
class TextStyle;
struct DailyOrder;

/// The row of one daily order.
class DailyOrderRecipe : public Component {
public:
    void UpdateWithOrder(std::shared_ptr<DailyOrder> newOrder);
    int TotalGoldReward() const;
    int TotalExpReward() const;
    void UpdateCompletedUI(bool isCompleted);
    void TryCompleteOrder();

    Event<DailyOrderRecipe&, DailyOrder&> OrderCompleted;

    Ref<StoredItemQuantityView> itemQuantityView;
    Ref<SceneObject> rewardPanel;
    Ref<Text> rewardGoldLabel;
    Ref<Text> rewardExpLabel;
    Ref<Button> tradeButton;
    Ref<SceneObject> completePanel;
    Ref<Image> tradeBtnBg;
    Ref<Text> tradeBtnText;
    Sprite* disabledBtnBg = nullptr;
    Sprite* defaultBtnBg = nullptr;
    TextStyle* disabledTextMat = nullptr;
    TextStyle* defaultTextMat = nullptr;

private:
    bool HasEnough() const;

    std::shared_ptr<DailyOrder> _order;
    Ref<BaseItemScript> _requiredItem;
};

/// The window of the daily order board.
class DailyOrderMenu : public ItemTapMenu {
public:
    void OpenWithItem(BaseItemScript& item) override;
    void UpdateUI();

    Ref<DailyOrderRecipe> orderPrefab;
    Ref<Text> timeLeftLabel;
    Ref<Image> bonusRewardImage;
    Ref<SceneObject> orderPanel;
    Ref<ProgressPanelScript> progressPanel;

private:
    void OnUpdate() override;
    void DailyOrderRecipe_OrderCompleted(DailyOrderRecipe& row, DailyOrder& order);
    /// Only shows what has been done and saved already.
    void FinalizeCompleteOrder(const Ref<BaseItemScript>& bonus);

    Ref<DailyOrderScript> _board;
};
