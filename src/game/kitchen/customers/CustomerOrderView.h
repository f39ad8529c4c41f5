#pragma once

#include "game/board/panels/ItemTapMenu.h"

class CraftingItemView;
class CraftingRecipeView;
class Image;
class NPCTrader;
class ObjectUniqueName;
class Recipe;
class Sprite;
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

    /// Spoken lines, with {0} for the wanted item.
    std::vector<std::string> phrases;
    Ref<CraftingItemView> itemView;
    /// Hides that slot when a recipe is shown.
    bool hideItemView = true;
    Ref<CraftingRecipeView> recipeView;
    Ref<Text> nameText;
    Ref<Text> phraseText;
    Ref<Image> portraitImage;
    Ref<CraftingItemView> rewardViewPrefab;
    Ref<SceneObject> rewardViewParent;
    Sprite* goldIcon = nullptr;
    std::vector<Ref<SceneObject>> missingApplianceObjects;
    Ref<CraftingItemView> missingApplianceView;
    Ref<Text> missingApplianceText;
    Ref<ObjectUniqueName> uniqueName;

private:
    void ShowHeading(const BaseItemScript& item);
    void ShowItem(BaseItemScript& item, bool hasRecipe);
    void ShowRecipe(Recipe& recipe, bool forOrder);
    void ShowOrderRecipe(Recipe& recipe);
    void ShowApplianceProblem(const OrderStatusInfo& status);
    void SetCraftButton(const std::string& caption, bool clickable, Action action);
    CraftingItemView& AddRewardSlot();

    Ref<NPCTrader> _customer;
};

/// Opens on a customer whose dish the player cannot make yet.
class CustomerTapMenu : public ItemTapMenu {
public:
    void OpenWithItem(BaseItemScript& item) override;

    Ref<CustomerOrderView> orderView;
};
