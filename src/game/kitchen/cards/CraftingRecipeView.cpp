/*
 * Fills a recipe card and acts on presses of its craft button and its slots. PopulateCrafting
 * drives it: it wakes the card, rebuilds the slots, settles on an appliance, writes the texts, and
 * sets the button and the lock looks from that same appliance. The outcome of the button check is
 * stored in CraftDelegate, which CraftButtonClicked runs later, so a press acts on the state at
 * the last populating. The delegate holds the recipe by reference, so the recipe must outlive it.
 * Slot presses lead to a tooltip or to the compendium.
 */
#include "game/kitchen/cards/CraftingRecipeView.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Lifetime.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/board/camera/CameraManager.h"
#include "game/board/panels/ItemTooltip.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/util/TransformUtil.h"
#include "game/kitchen/cards/CraftingItemView.h"
#include "game/kitchen/cooking/ApplianceScript.h"
#include "game/kitchen/orders/OrderStatusManager.h"
#include "game/kitchen/recipes/RecipeSet.h"
#include "game/menus/UIManager.h"
#include "game/menus/sound/SoundManager.h"
#include "game/progression/compendium/CompendiumMenu.h"

DESCRIBE(CraftingRecipeView)
    .Field("ingredientsParent", &CraftingRecipeView::ingredientsParent)
    .Field("yieldsParent", &CraftingRecipeView::yieldsParent)
    .Field("itemViewPrefab", &CraftingRecipeView::itemViewPrefab)
    .Field("singleYieldView", &CraftingRecipeView::singleYieldView)
    .Field("singleIngredientView", &CraftingRecipeView::singleIngredientView)
    .Field("labelText", &CraftingRecipeView::labelText)
    .Field("recipeNameText", &CraftingRecipeView::recipeNameText)
    .Field("cookTimeText", &CraftingRecipeView::cookTimeText)
    .Field("effectText", &CraftingRecipeView::effectText)
    .Field("requiredLevelText", &CraftingRecipeView::requiredLevelText)
    .Field("levelLockedObjects", &CraftingRecipeView::levelLockedObjects)
    .Field("pendingUnlockObjects", &CraftingRecipeView::pendingUnlockObjects)
    .Field("unlockedObjects", &CraftingRecipeView::unlockedObjects)
    .Field("signatureCompletedObjects", &CraftingRecipeView::signatureCompletedObjects)
    .Field("craftButton", &CraftingRecipeView::craftButton)
    .Field("craftButtonImage", &CraftingRecipeView::craftButtonImage)
    .Field("disabledButtonSprite", &CraftingRecipeView::disabledButtonSprite)
    .Field("buttonText", &CraftingRecipeView::buttonText)
    .Field("disabledTextMat", &CraftingRecipeView::disabledTextMat)
    .Field("highlightTextMat", &CraftingRecipeView::highlightTextMat)
    .Field("highlightedButtonSprite", &CraftingRecipeView::highlightedButtonSprite)
    .Field("validRecipeObjects", &CraftingRecipeView::validRecipeObjects)
    .Field("useTooltips", &CraftingRecipeView::useTooltips)
    .Field("tooltipPrefab", &CraftingRecipeView::tooltipPrefab)
    .Field("placeholderGraphic", &CraftingRecipeView::placeholderGraphic)
    .Method("CraftButtonClicked", &CraftingRecipeView::CraftButtonClicked);

namespace {

constexpr float CameraGlideSeconds = 0.5f;

void Show(SceneObject* part, bool shown) {
    if (part)
        part->SetActive(shown);
}

void Write(Text* label, const std::string& text) {
    if (label)
        label->SetText(text);
}

/// "1h2m3s", without the parts that are zero. Hours run on past a day.
std::string CookTimeText(TimeSpan time) {
    // Rounding to whole seconds comes before the split, so 59.6 seconds become "1m" and not "59s".
    // A time of 3725 seconds gives "1h2m5s", 90000 seconds give "25h", and zero gives an empty
    // text.
    const TimeSpan rounded = TimeSpan::FromSeconds(Maths::Round(time.TotalSeconds()));
    const std::pair<int, char> parts[] = {
        {Maths::TruncateToInt(rounded.TotalHours()), 'h'}, {rounded.Minutes(), 'm'}, {rounded.Seconds(), 's'}};
    std::string text;
    for (const auto& [amount, unit] : parts) {
        if (amount > 0)
            text += std::to_string(amount) + unit;
    }
    return text;
}

// The first reason that applies wins, so a recipe that is both level-locked and pending names the
// level. The appliance level counts only after those two.
std::string LockText(const Recipe& recipe) {
    if (recipe.IsLevelLocked())
        return Format("Unlocks at Level {0}", recipe.requiredLevel);
    if (recipe.IsPending())
        return "Pending Unlock";
    return recipe.requiredApplianceLevel > 1 ? "Upgrade to Unlock" : "Find Ingredients to Unlock!";
}

void CookOrLeadThere(Recipe& recipe, ApplianceScript& appliance, bool needsToMoveCamera) {
    // Windows are closed in both cases, before the cooking starts or the camera moves.
    AppInterface::UIManager->CloseAllNonOverlayWindows();
    if (!needsToMoveCamera) {
        appliance.TryToCraft(recipe);
        return;
    }
    // The callback refers to the recipe itself and not to a copy, so the recipe must still exist
    // whenever the callback runs.
    const auto openMenu = [&] { appliance.OpenMenuAndHighlightRecipe(recipe); };
    CameraManager::instance->MoveCameraToObject(*appliance.BaseItem(), CameraGlideSeconds, CameraManager::KeepZoom,
                                                true, false, Weak(&appliance, openMenu));
}

void ShowInCompendium(BaseItemScript& item) {
    // A compendium that the manager already has is reused; one is opened only if there is none.
    Ref<CompendiumMenu> compendium = AppInterface::UIManager->GetMenuOfType<CompendiumMenu>();
    if (!compendium)
        compendium = AppInterface::UIManager->ShowCompendiumMenu(true);
    compendium->ScrollToItem(item);
}

} // namespace

ApplianceScript* CraftingRecipeView::FindAppliance(const Recipe& recipe) {
    for (ApplianceScript* appliance : ApplianceScript::InCurrentLevel()) {
        if (appliance->HasRecipe(recipe))
            return appliance;
    }
    return nullptr;
}

void CraftingRecipeView::WakeOnce() {
    // The rest runs once, from OnCreated or from the first PopulateCrafting, whichever comes
    // first. Run again after a populating, it would hide the recipe and keep the disabled or
    // highlighted button look as the original one.
    if (std::exchange(_isAwake, true))
        return;
    Show(validRecipeObjects, false);
    Show(placeholderGraphic, true);
    if (craftButtonImage)
        _originalButtonSprite = craftButtonImage->sprite;
    if (buttonText)
        _originalTextMat = buttonText->Style();
}

void CraftingRecipeView::PopulateCrafting(Recipe& recipe, ApplianceScript* appliance, bool needsToMoveCamera,
                                          bool forceCraftButtonInteractable) {
    WakeOnce();
    if (validRecipeObjects) {
        Show(validRecipeObjects, true);
        Show(placeholderGraphic, false);
    }
    PopulateIngredients(recipe);
    PopulateYields(recipe);

    // The search may also find none, so the steps below have to accept null: the cooking time is
    // then given at speed 1, and CanCook refuses.
    if (!appliance)
        appliance = FindAppliance(recipe);
    PopulateNameText(recipe, appliance ? appliance->cookSpeed.Value() : 1);
    if (appliance)
        Write(labelText, appliance->BaseItem()->displayName);
    if (craftButton)
        PopulateCraftButton(recipe, appliance, needsToMoveCamera, forceCraftButtonInteractable);
    ShowLooks(recipe, appliance);
}

void CraftingRecipeView::PopulateIngredients(const Recipe& recipe) {
    const std::vector<ItemQuantity> ingredients = recipe.IngredientQuantities();
    if (singleIngredientView && !ingredients.empty()) {
        const auto& [item, count] = ingredients.front();
        // The amountText replaces the prefix as well, so this slot shows a plain "3" where the
        // default would be "x3".
        singleIngredientView->Populate(item, count, {.showQtyOne = true, .amountText = std::to_string(count)});
    }
    if (!ingredientsParent)
        return;
    // The slots of the recipe shown before have to go first, as AddSlot only adds.
    TransformUtil::DestroyChildren(*ingredientsParent);
    // AddSlot has already written the needed amount, such as "x3". The second call replaces it
    // with the stored amount against the needed one, so 2 in store where 3 are needed gives "2/3"
    // in the slot's textInvalidColor.
    for (const ItemQuantity& ingredient : ingredients) {
        AddSlot(*ingredientsParent, ingredient, true)
            .SetTextWithAmountNeeded(ingredient.Item->StoredQuantity(), ingredient.Count, true);
    }
}

void CraftingRecipeView::PopulateYields(const Recipe& recipe) {
    if (singleYieldView) {
        const auto [item, count] = recipe.MainYieldQuantity();
        singleYieldView->Populate(item, count, {.showQtyOne = true});
    }
    if (!yieldsParent)
        return;
    TransformUtil::DestroyChildren(*yieldsParent);
    for (const ItemQuantity& yield : recipe.YieldQuantities())
        AddSlot(*yieldsParent, yield, false);
}

CraftingItemView& CraftingRecipeView::AddSlot(SceneObject& parent, const ItemQuantity& quantity, bool isIngredient) {
    CraftingItemView* slot = Instantiate(itemViewPrefab, parent);
    slot->Populate(quantity.Item, quantity.Count);
    // Both lines are needed: the flag because the slot's OnUpdate applies it again and again, and
    // the direct call so that the panel is right before the first update. Ingredients keep the
    // panel, yields lose it.
    slot->hideBackground = !isIngredient;
    Show(slot->background, isIngredient);
    slot->Clicked.Subscribe(this, [this, slot, isIngredient](BaseItemScript* item) {
        // An empty slot raises the event with null.
        if (item)
            OnSlotClicked(*item, *slot, isIngredient);
    });
    return *slot;
}

void CraftingRecipeView::PopulateNameText(const Recipe& recipe, float speed) {
    Write(cookTimeText, CookTimeText(recipe.CookTimeSpan(speed)));
    Write(recipeNameText, recipe.name);
    Write(effectText, "Effect: " + recipe.signatureDishEffect);
    Write(requiredLevelText, LockText(recipe));
}

void CraftingRecipeView::PopulateCraftButton(Recipe& recipe, ApplianceScript* appliance, bool needsToMoveCamera,
                                             bool force) {
    // Forcing skips every check in CanCook, even the one for an appliance, which is one reason why
    // the delegate tests for null itself.
    const bool interactable = force || CanCook(recipe, appliance);
    craftButton->interactable = interactable;
    // The disabled look goes before the highlight. The last case puts the original look back,
    // because an earlier populating may have changed it.
    if (!interactable)
        SetButtonLook(disabledButtonSprite, disabledTextMat);
    else if (highlightedButtonSprite && recipe.MainYieldQuantity().Item->IsNeeded())
        SetButtonLook(highlightedButtonSprite, highlightTextMat);
    else
        SetButtonLook(_originalButtonSprite, _originalTextMat);

    CraftDelegate = [this, &recipe, appliance = Ref(appliance), interactable, needsToMoveCamera] {
        if (!appliance)
            return;
        // This is the answer from the last populating and not a fresh check, so a change in stock
        // or level counts only once the card is populated again.
        if (interactable) {
            CookOrLeadThere(recipe, *appliance, needsToMoveCamera);
            return;
        }
        const std::vector<BaseItemScript*> missing = appliance->MissingIngredients(recipe);
        // Null tells the listeners that no ingredient is missing and that something else stands in
        // the way, such as an appliance that is already cooking.
        InvalidCraftClick.Raise(missing.empty() ? nullptr : missing.front());
    };
}

bool CraftingRecipeView::CanCook(const Recipe& recipe, const ApplianceScript* appliance) const {
    // An appliance of level 1 is refused for a recipe that requires level 2; one of exactly the
    // required level passes.
    if (!appliance || appliance->IsCooking() || appliance->ApplianceLevel() < recipe.requiredApplianceLevel)
        return false;
    // CanClickWithoutIngredients waives the ingredients alone; a locked recipe is still refused.
    return (CanClickWithoutIngredients || recipe.HasIngredients()) && !recipe.IsLevelLocked() && recipe.IsUnlocked();
}

void CraftingRecipeView::SetButtonLook(Sprite* sprite, TextStyle* style) {
    if (craftButtonImage)
        craftButtonImage->sprite = sprite;
    if (buttonText)
        buttonText->SetStyle(style);
}

void CraftingRecipeView::ShowLooks(const Recipe& recipe, const ApplianceScript* appliance) {
    const RecipeSet* set = AppInterface::OrderStatusManager->FindRecipeSet(recipe);
    // A recipe counts as completed only if the template has signatureCompletedObjects. Without
    // that test, a card that lacks them would switch off the other looks and show nothing in their
    // place.
    const bool completed =
        signatureCompletedObjects && set && set->isSignatureDishSet && recipe.MainYieldQuantity().Item->IsDiscovered();
    const bool unlocked = recipe.IsUnlocked();
    const bool needsUpgrade = appliance && appliance->ApplianceLevel() < recipe.requiredApplianceLevel;

    // An unlocked recipe that requires level 2, on an appliance of level 1, shows both the locked
    // and the unlocked objects. A completed one shows neither.
    Show(levelLockedObjects, !completed && (!unlocked || needsUpgrade));
    Show(pendingUnlockObjects, !completed && recipe.IsPending());
    Show(unlockedObjects, unlocked && !completed);
    Show(signatureCompletedObjects, completed);
    // The new parent is certain to be set here, as completed depends on it. The label keeps its
    // local pose under it.
    if (completed && effectText)
        effectText->Owner().SetParent(signatureCompletedObjects, SceneObject::Keep::Local);
}

void CraftingRecipeView::CraftButtonClicked() {
    SoundManager::Play(&SoundManager::MenuTap);
    // A copy, as the call may populate this card anew.
    if (const Action craft = CraftDelegate)
        craft();
}

void CraftingRecipeView::OnSlotClicked(BaseItemScript& item, CraftingItemView& slot, bool isIngredient) {
    SoundManager::Play(&SoundManager::MenuTap);
    // Yields open the compendium even with useTooltips.
    if (isIngredient && useTooltips)
        ToggleTooltip(item, slot);
    else
        ShowInCompendium(item);
}

// The card keeps one current tooltip, and the old one is destroyed first in any case. A second
// press on the same ingredient stops there and forgets the item, so a third press opens it anew; a
// press on another ingredient replaces it.
void CraftingRecipeView::ToggleTooltip(BaseItemScript& item, CraftingItemView& slot) {
    if (_currentTooltip)
        Destroy(_currentTooltip->Owner());
    if (_currentTooltipItem == &item) {
        _currentTooltipItem = nullptr;
        return;
    }
    _currentTooltipItem = item;
    _currentTooltip = Instantiate(tooltipPrefab, slot.Owner());
    // The hidden tooltip stays the current one, so the next press still destroys it.
    if (_currentTooltip->PopulateObtaining(item) == 0)
        _currentTooltip->Owner().SetActive(false);
}
