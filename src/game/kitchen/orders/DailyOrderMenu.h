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
    /// Hands over the items from the pantry and pays the rewards; asks for more when the pantry is short.
    void TryCompleteOrder();

    Event<DailyOrderRecipe&, DailyOrder&> OrderCompleted;

    /// Shows the item asked for, and how many the pantry holds of how many are needed.
    Ref<StoredItemQuantityView> itemQuantityView;
    /// Holds the reward labels; hidden once the order is done.
    Ref<SceneObject> rewardPanel;
    /// Shows "+" and the gold the order pays.
    Ref<Text> rewardGoldLabel;
    /// Shows "+" and the experience the order pays.
    Ref<Text> rewardExpLabel;
    /// Hands the items over; hidden once the order is done.
    Ref<Button> tradeButton;
    /// Shown only once the order is done.
    Ref<SceneObject> completePanel;
    /// The trade button's picture, `defaultBtnBg` or `disabledBtnBg`.
    Ref<Image> tradeBtnBg;
    /// The trade button's caption, styled `defaultTextMat` or `disabledTextMat`.
    Ref<Text> tradeBtnText;
    /// The button's picture while the pantry holds too few.
    Sprite* disabledBtnBg = nullptr;
    /// The button's picture while the pantry holds enough.
    Sprite* defaultBtnBg = nullptr;
    /// The caption's style while the pantry holds too few.
    TextStyle* disabledTextMat = nullptr;
    /// The caption's style while the pantry holds enough.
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

    /// The row made for each current order.
    Ref<DailyOrderRecipe> orderPrefab;
    /// Shows the time until new orders, as "5h 12m".
    Ref<Text> timeLeftLabel;
    /// Shows the icon of the bonus item for completing them all.
    Ref<Image> bonusRewardImage;
    /// The rows are made under this.
    Ref<SceneObject> orderPanel;
    /// Shows how many of the current orders are done.
    Ref<ProgressPanelScript> progressPanel;

private:
    void OnUpdate() override;
    void DailyOrderRecipe_OrderCompleted(DailyOrderRecipe& row, DailyOrder& order);
    /// Only shows what has been done and saved already.
    void FinalizeCompleteOrder(const Ref<BaseItemScript>& bonus);

    Ref<DailyOrderScript> _board;
};
