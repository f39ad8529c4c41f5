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
    void CraftButtonClicked();

    /// What the craft button does. Populating the card sets it anew.
    Action CraftDelegate;
    bool CanClickWithoutIngredients = false;
    /// A press that cannot cook, with the first missing ingredient or null.
    Event<BaseItemScript*> InvalidCraftClick;

    Ref<SceneObject> ingredientsParent;
    Ref<SceneObject> yieldsParent;
    Ref<CraftingItemView> itemViewPrefab;
    Ref<CraftingItemView> singleYieldView;
    Ref<CraftingItemView> singleIngredientView;
    /// The appliance's name.
    Ref<Text> labelText;
    Ref<Text> recipeNameText;
    Ref<Text> cookTimeText;
    Ref<Text> effectText;
    Ref<Text> requiredLevelText;
    Ref<SceneObject> levelLockedObjects;
    Ref<SceneObject> unlockedObjects;
    Ref<SceneObject> signatureCompletedObjects;
    Ref<Button> craftButton;
    Ref<Image> craftButtonImage;
    Sprite* disabledButtonSprite = nullptr;
    Ref<Text> buttonText;
    TextStyle* disabledTextMat = nullptr;
    /// With `highlightedButtonSprite`, the look of a dish that someone is waiting for.
    TextStyle* highlightTextMat = nullptr;
    Sprite* highlightedButtonSprite = nullptr;
    Ref<SceneObject> validRecipeObjects;
    /// Pressing an ingredient shows where to get it, instead of opening the compendium.
    bool useTooltips = false;
    Ref<ItemTooltip> tooltipPrefab;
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
