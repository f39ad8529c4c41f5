#pragma once

#include "core/object/Event.h"
#include "engine/scene/Component.h"

class ApplianceScript;
class BaseItemScript;
class Button;
class CraftingItemView;
class Image;
class ItemTooltip;
class Recipe;
class Sprite;
class Text;
class TextStyle;
struct ItemQuantity;

/// The recipe card: what goes in and comes out, how long it takes, why it is locked, and the button that cooks it.
/// Any part that its template leaves out is skipped.
class CraftingRecipeView : public Component {
public:
    /// The first appliance of the current level that offers the recipe, or null.
    static ApplianceScript* FindAppliance(const Recipe& recipe);

    /// Without an appliance it looks for one. With `needsToMoveCamera` the button leads there instead of cooking.
    void PopulateCrafting(Recipe& recipe, ApplianceScript* appliance, bool needsToMoveCamera = false,
                          bool forceCraftButtonInteractable = false);
    /// Cooks the recipe, or leads to the appliance that cooks it.
    void CraftButtonClicked();

    /// What the craft button does. Populating the card sets it anew.
    Action CraftDelegate;
    bool CanClickWithoutIngredients = false;
    /// A press that cannot cook, with the first missing ingredient or null.
    Event<BaseItemScript*> InvalidCraftClick;

    /// A slot for each ingredient is made under this; empty shows none.
    Ref<SceneObject> ingredientsParent;
    /// A slot for each dish that it yields is made under this; empty shows none.
    Ref<SceneObject> yieldsParent;
    /// The slot made for each ingredient and yield.
    Ref<CraftingItemView> itemViewPrefab;
    /// A slot that shows the main dish alone, with its amount.
    Ref<CraftingItemView> singleYieldView;
    /// A slot that shows the first ingredient alone, with its amount.
    Ref<CraftingItemView> singleIngredientView;
    /// The appliance's name.
    Ref<Text> labelText;
    /// Shows the recipe's name.
    Ref<Text> recipeNameText;
    /// Shows how long it cooks, at the appliance's speed.
    Ref<Text> cookTimeText;
    /// Shows "Effect: " and the signature dish's effect.
    Ref<Text> effectText;
    /// Shows why the recipe is locked; empty once it is unlocked.
    Ref<Text> requiredLevelText;
    /// Shown while the recipe is locked or needs a better appliance.
    Ref<SceneObject> levelLockedObjects;
    /// Shown while the recipe waits to be collected, over the locked look: the way to collect it.
    Ref<SceneObject> pendingUnlockObjects;
    /// Shown while the recipe is unlocked and its signature set not completed.
    Ref<SceneObject> unlockedObjects;
    /// Shown once its signature dish set is completed; `effectText` moves into it.
    Ref<SceneObject> signatureCompletedObjects;
    /// The button that cooks; pressable only when the appliance is free and the ingredients are there.
    Ref<Button> craftButton;
    /// The button's picture, swapped for `disabledButtonSprite` or `highlightedButtonSprite`.
    Ref<Image> craftButtonImage;
    /// The button's picture while it cannot cook.
    Sprite* disabledButtonSprite = nullptr;
    /// The caption of the craft button, restyled with it.
    Ref<Text> buttonText;
    /// The caption's style while it cannot cook.
    TextStyle* disabledTextMat = nullptr;
    /// With `highlightedButtonSprite`, the look of a dish that someone is waiting for.
    TextStyle* highlightTextMat = nullptr;
    /// With `highlightTextMat`, the look of a dish that someone is waiting for.
    Sprite* highlightedButtonSprite = nullptr;
    /// Shown once the card shows a recipe; hidden, with `placeholderGraphic` shown, until then.
    Ref<SceneObject> validRecipeObjects;
    /// Pressing an ingredient shows where to get it, instead of opening the compendium.
    bool useTooltips = false;
    /// The tooltip shown over an ingredient with `useTooltips`.
    Ref<ItemTooltip> tooltipPrefab;
    /// Shown until the card is given a recipe.
    Ref<SceneObject> placeholderGraphic;

protected:
    void OnCreated() override { WakeOnce(); }

private:
    /// A card may be populated while it is still switched off.
    void WakeOnce();
    void PopulateIngredients(const Recipe& recipe);
    void PopulateYields(const Recipe& recipe);
    CraftingItemView& AddSlot(SceneObject& parent, const ItemQuantity& quantity, bool isIngredient);
    void PopulateNameText(const Recipe& recipe, float speed);
    void PopulateCraftButton(Recipe& recipe, ApplianceScript* appliance, bool needsToMoveCamera, bool force);
    bool CanCook(const Recipe& recipe, const ApplianceScript* appliance) const;
    void SetButtonLook(Sprite* sprite, TextStyle* style);
    void ShowLooks(const Recipe& recipe, const ApplianceScript* appliance);
    void OnSlotClicked(BaseItemScript& item, CraftingItemView& slot, bool isIngredient);
    void ToggleTooltip(BaseItemScript& item, CraftingItemView& slot);

    Ref<ItemTooltip> _currentTooltip;
    Ref<BaseItemScript> _currentTooltipItem;
    TextStyle* _originalTextMat = nullptr;
    Sprite* _originalButtonSprite = nullptr;
    bool _isAwake = false;
};
