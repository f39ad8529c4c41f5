#pragma once

#include "game/board/panels/ItemTapMenu.h"

class CraftingItemView;
class CraftingRecipeView;
class Button;
class Image;
class NPCTrader;
class ObjectUniqueName;
class Recipe;
class Sprite;
class StoredItemQuantityView;
class Text;
struct OrderStatusInfo;

/// The card of one customer's order, or of a bare recipe with what it pays. Parts that it lacks are skipped.
class CustomerOrderView : public Component {
public:
    void Populate(NPCTrader& customer);
    void Populate(Recipe& recipe, Action craftButtonClicked);
    void PopulateRecipeRewards(const Recipe& recipe);
    void ClearRecipeRewards();
    void ItemView_Clicked();
    /// Hands the order over from the pantry, as a tap on the customer does once the pantry holds enough.
    void GiveButtonClicked();

    /// Spoken lines, with {0} for the wanted item.
    std::vector<std::string> phrases;
    /// A slot that shows the wanted item; pressing it opens where to get it.
    Ref<CraftingItemView> itemView;
    /// Hides that slot when a recipe is shown.
    bool hideItemView = true;
    /// The card of the recipe that makes the wanted item, whose button serves, cooks or leads to the holdup.
    Ref<CraftingRecipeView> recipeView;
    /// Shows the customer's name.
    Ref<Text> nameText;
    /// Shows one of `phrases`, picked at random.
    Ref<Text> phraseText;
    /// Shows the customer's icon.
    Ref<Image> portraitImage;
    /// The slot made for each reward.
    Ref<CraftingItemView> rewardViewPrefab;
    /// The reward slots, gold as a range and then any trophy, are made under this; empty shows none.
    Ref<SceneObject> rewardViewParent;
    /// The icon of the gold reward.
    Sprite* goldIcon = nullptr;
    /// Shown only while no appliance can make the dish now, because none is there or all are busy.
    std::vector<Ref<SceneObject>> missingApplianceObjects;
    /// Shows the appliance that is missing or busy.
    Ref<CraftingItemView> missingApplianceView;
    /// Says "Can't make without:" or "Appliance is in use:".
    Ref<Text> missingApplianceText;
    /// Shown only for an order that no recipe makes, as a trader's: how many the pantry holds, and the button that
    /// hands them over.
    Ref<SceneObject> tradeObjects;
    /// Shows the wanted item with how many the pantry holds of how many are wanted.
    Ref<StoredItemQuantityView> tradeQuantityView;
    /// Hands the order over; pressable only while the pantry holds enough.
    Ref<Button> giveButton;
    /// Given the name of the customer followed by "_button", so that a tutorial can point at it.
    Ref<ObjectUniqueName> uniqueName;

private:
    void OnUpdate() override;
    void ShowHeading(const BaseItemScript& item);
    void ShowItem(BaseItemScript& item, bool hasRecipe);
    void ShowRecipe(Recipe& recipe, bool forOrder);
    void ShowOrderRecipe(Recipe& recipe);
    void ShowApplianceProblem(const OrderStatusInfo& status);
    void ShowTrade(bool hasRecipe);
    bool CanGive() const;
    void SetCraftButton(const std::string& caption, bool clickable, Action action);
    CraftingItemView& AddRewardSlot();

    Ref<NPCTrader> _customer;
};

/// Opens on a customer whose dish the player cannot make yet.
class CustomerTapMenu : public ItemTapMenu {
public:
    void OpenWithItem(BaseItemScript& item) override;

    /// The order shown, filled from the tapped customer.
    Ref<CustomerOrderView> orderView;
};
