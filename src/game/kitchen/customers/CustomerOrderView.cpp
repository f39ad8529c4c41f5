/*
 * Fills the card of a customer's order, or of a recipe alone, and decides what its buttons do. For
 * a customer, the first recipe that makes the wanted item decides the layout: with one, the recipe
 * view and its button follow the order's status; without one, the trade part offers to hand the
 * item over from the pantry. The stored customer is shared by the trade, status and click
 * handlers, so it has to be set before they are used.
 */
#include "game/kitchen/customers/CustomerOrderView.h"

#include "core/containers/Ranges.h"
#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "engine/render/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/board/camera/CameraManager.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/items/ObtainingAndUsageInfo.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/util/ObjectUniqueName.h"
#include "game/foundation/util/TransformUtil.h"
#include "game/kitchen/cards/CraftingItemView.h"
#include "game/kitchen/cards/CraftingRecipeView.h"
#include "game/kitchen/cooking/ApplianceScript.h"
#include "game/kitchen/customers/NPCTrader.h"
#include "game/kitchen/orders/OrderStatusManager.h"
#include "game/kitchen/pantry/StoredItemQuantityView.h"
#include "game/kitchen/recipes/Recipe.h"
#include "game/menus/UIManager.h"
#include "game/progression/compendium/CompendiumMenu.h"
#include "platform/Random.h"

DESCRIBE(CustomerOrderView)
    .Field("phrases", &CustomerOrderView::phrases)
    .Field("itemView", &CustomerOrderView::itemView)
    .Field("hideItemView", &CustomerOrderView::hideItemView)
    .Field("recipeView", &CustomerOrderView::recipeView)
    .Field("nameText", &CustomerOrderView::nameText)
    .Field("phraseText", &CustomerOrderView::phraseText)
    .Field("portraitImage", &CustomerOrderView::portraitImage)
    .Field("rewardViewPrefab", &CustomerOrderView::rewardViewPrefab)
    .Field("rewardViewParent", &CustomerOrderView::rewardViewParent)
    .Field("goldIcon", &CustomerOrderView::goldIcon)
    .Field("missingApplianceObjects", &CustomerOrderView::missingApplianceObjects)
    .Field("missingApplianceView", &CustomerOrderView::missingApplianceView)
    .Field("missingApplianceText", &CustomerOrderView::missingApplianceText)
    .Field("tradeObjects", &CustomerOrderView::tradeObjects)
    .Field("tradeQuantityView", &CustomerOrderView::tradeQuantityView)
    .Field("giveButton", &CustomerOrderView::giveButton)
    .Field("uniqueName", &CustomerOrderView::uniqueName)
    .Method("GiveButtonClicked", &CustomerOrderView::GiveButtonClicked);

DESCRIBE(CustomerTapMenu).Field("orderView", &CustomerTapMenu::orderView, FieldFlags::Required);

namespace {

constexpr float CameraGlideSeconds = 0.5f;

/// An action that first clears the windows out of the way.
Action AfterClosingWindows(Action action) {
    // The wrapped action is held by value, since it runs on a later click, long after the caller's
    // own copy is gone.
    return [action = std::move(action)] {
        AppInterface::UIManager->CloseAllNonOverlayWindows();
        action();
    };
}

void ShowMissingItem(BaseItemScript* item) {
    if (item)
        AppInterface::UIManager->ShowMissingItemWindow(*item);
}

} // namespace

void CustomerOrderView::Populate(NPCTrader& customer) {
    // Set first, because ShowTrade and ShowOrderRecipe below read the customer from this field.
    _customer = customer;
    BaseItemScript& wanted = *customer.desiredItem;
    // The card can be filled again, and slots from the last filling would otherwise stay beside
    // the new ones.
    ClearRecipeRewards();
    if (phraseText && !phrases.empty())
        phraseText->SetText(Format(phrases[CosmeticRandom::Range(0, CountOf(phrases))], wanted.displayName));
    ShowHeading(*customer.BaseItem());
    if (uniqueName)
        uniqueName->SetUniqueName(customer.BaseItem()->displayName + "_button");

    const ObtainingAndUsageInfo* info = wanted.ObtainingUsage();
    // Null here means that the item is not craftable; further recipes for the same item are not
    // looked at.
    Recipe* recipe = info && !info->CraftableFrom.empty() ? info->CraftableFrom.front() : nullptr;
    ShowItem(wanted, recipe != nullptr);
    ShowTrade(recipe != nullptr);
    if (recipeView && recipe)
        ShowOrderRecipe(*recipe);
    else if (recipeView)
        recipeView->Owner().SetActive(false);

    if (!rewardViewParent || !rewardViewPrefab)
        return;
    for (const Ref<BaseItemScript>& item : customer.rewardItems) {
        CraftingItemView& slot = AddRewardSlot();
        slot.hideBackground = true;
        slot.Populate(item, 1, {.showQtyOne = true, .amountPrefix = "+"});
    }
    // The customer's own rewards take the place of the recipe's, so the two kinds are not mixed on
    // one card.
    if (recipe && customer.rewardItems.empty())
        PopulateRecipeRewards(*recipe);
}

// Leaves the stored customer alone: on a card that has had none, a click on the item does nothing
// and giving stays impossible. The recipe must have at least one yield, as the first is the dish
// shown.
void CustomerOrderView::Populate(Recipe& recipe, Action craftButtonClicked) {
    BaseItemScript& dish = *recipe.yields.at(0);
    ShowHeading(dish);
    ClearRecipeRewards();
    ShowItem(dish, /*hasRecipe=*/true);
    if (recipeView) {
        recipeView->CanClickWithoutIngredients = true;
        ShowRecipe(recipe, /*forOrder=*/false);
        SetCraftButton("Got it!", true, std::move(craftButtonClicked));
    }
    if (rewardViewParent && rewardViewPrefab)
        PopulateRecipeRewards(recipe);
}

void CustomerOrderView::ShowHeading(const BaseItemScript& item) {
    if (portraitImage)
        portraitImage->sprite = item.Icon();
    if (nameText)
        nameText->SetText(item.displayName);
}

void CustomerOrderView::ShowItem(BaseItemScript& item, bool hasRecipe) {
    if (!itemView)
        return;
    // The slot is hidden just when there is a recipe and hideItemView is set. An item without a
    // recipe therefore shows its slot whatever that setting says.
    itemView->Owner().SetActive(!hasRecipe || !hideItemView);
    if (!itemView->Owner().IsActiveSelf())
        return;
    itemView->Populate(&item, 1);
    // Dropping the old subscription first keeps one click from running the handler twice after the
    // card is refilled.
    itemView->Clicked.Unsubscribe(this);
    itemView->Clicked.Subscribe(this, &CustomerOrderView::ItemView_Clicked);
}

// Without a recipe this reads the stored customer, so it suits customer orders and not the filling
// from a bare recipe.
void CustomerOrderView::ShowTrade(bool hasRecipe) {
    if (tradeObjects)
        tradeObjects->SetActive(!hasRecipe);
    if (hasRecipe)
        return;
    if (tradeQuantityView) {
        // The needed amount comes from the order itself, so the view compares the pantry with
        // desiredItemCount.
        tradeQuantityView->shouldOverrideNeededQuantity = true;
        tradeQuantityView->neededQuantityOverride = _customer->desiredItemCount;
        tradeQuantityView->PopulateFromStorage(*_customer->desiredItem, /*expandDummies=*/true, /*showQtyOne=*/true);
    }
}

// With 3 wanted, 2 in the pantry is not enough and 3 is. No customer counts as unable to give,
// which lets OnUpdate ask on a card without one.
bool CustomerOrderView::CanGive() const {
    return _customer && _customer->desiredItem->StoredQuantity() >= _customer->desiredItemCount;
}

// Items still flying to the pantry may land while the card is open.
void CustomerOrderView::OnUpdate() {
    if (giveButton)
        giveButton->interactable = CanGive();
}

void CustomerOrderView::GiveButtonClicked() {
    // Checked again at the click, because the stock may have changed since the button was last
    // updated.
    if (!CanGive())
        return;
    // A local reference keeps the last call independent of this card, which may be among the
    // windows being closed.
    const Ref<NPCTrader> customer = _customer;
    AppInterface::UIManager->CloseAllNonOverlayWindows();
    customer->DidTapItemUi();
}

// Needs recipeView to be set; callers test it. For an order the view may move the camera and
// judges for itself whether the button can be pressed, while a bare recipe forces the button on
// and leaves the camera still.
void CustomerOrderView::ShowRecipe(Recipe& recipe, bool forOrder) {
    recipeView->PopulateCrafting(recipe, nullptr, /*needsToMoveCamera=*/forOrder,
                                 /*forceCraftButtonInteractable=*/!forOrder);
    recipeView->InvalidCraftClick.Unsubscribe(this);
    recipeView->InvalidCraftClick.Subscribe(this, &ShowMissingItem);
    recipeView->Owner().SetActive(true);
}

// Runs with both a stored customer and a recipeView. The status is read once, so the
// missing-appliance parts, the caption and the button's action agree with each other.
void CustomerOrderView::ShowOrderRecipe(Recipe& recipe) {
    const OrderStatusInfo status = AppInterface::OrderStatusManager->GetOrderStatus(*_customer);
    const bool applianceProblem =
        IsAnyOf(status.status, OrderStatus::MissingAppliance | OrderStatus::AllAppliancesBusy);
    for (const Ref<SceneObject>& object : missingApplianceObjects)
        object->SetActive(applianceProblem);
    if (applianceProblem)
        ShowApplianceProblem(status);
    else
        ShowRecipe(recipe, /*forOrder=*/true);

    // The status is copied into the action, as the local one is gone by the time of the click.
    const Action goToAppliance = AfterClosingWindows([status] { OrderStatusInfo::GoToAppliance(status); });
    // A recipe that is still pending takes precedence over the order's status: the button leads to
    // unlocking, and the cases below are not reached.
    if (recipe.IsPending())
        return SetCraftButton("Unlock", true,
                              AfterClosingWindows([] { AppInterface::UIManager->ShowRecipeUnlockWindow(); }));

    switch (status.status) {
    // Cooking shows its caption on a button that cannot be pressed, though the action is set as in
    // the neighbouring cases.
    case OrderStatus::Cooking: return SetCraftButton("Cooking", false, goToAppliance);
    case OrderStatus::CookMissingIngredient: return SetCraftButton("Prep", true, goToAppliance);
    case OrderStatus::FinishedCooking: return SetCraftButton("Ready", true, goToAppliance);
    // Pressing Serve closes the windows and glides the camera to the customer; the dish itself is
    // not handed over here.
    case OrderStatus::ReadyToServe:
        recipeView->craftButtonImage->sprite = recipeView->highlightedButtonSprite;
        recipeView->buttonText->SetStyle(recipeView->highlightTextMat);
        return SetCraftButton("Serve", true, AfterClosingWindows(Weak(_customer.Get(), [customer = _customer] {
                                  CameraManager::instance->MoveCameraToObject(*customer->BaseItem(),
                                                                              CameraGlideSeconds);
                              })));
    // Other statuses keep the caption and state that the recipe view gave the button, and replace
    // just what a click does.
    default: recipeView->CraftDelegate = goToAppliance;
    }
}

void CustomerOrderView::ShowApplianceProblem(const OrderStatusInfo& status) {
    if (missingApplianceText)
        missingApplianceText->SetText(status.status == OrderStatus::MissingAppliance ? "Can't make without:"
                                                                                     : "Appliance is in use:");
    // The status may come without a prefab, in which case there is no appliance to show.
    if (missingApplianceView && status.appliancePrefab)
        missingApplianceView->Populate(status.appliancePrefab->BaseItem(), 1);
}

// Sets caption, state and action together so that none is left over from an earlier status. Needs
// recipeView.
void CustomerOrderView::SetCraftButton(const std::string& caption, bool clickable, Action action) {
    recipeView->buttonText->SetText(caption);
    recipeView->craftButton->interactable = clickable;
    recipeView->CraftDelegate = std::move(action);
}

CraftingItemView& CustomerOrderView::AddRewardSlot() {
    return *Instantiate(rewardViewPrefab, rewardViewParent);
}

// Callers make sure that both the slot prefab and its parent are set, since AddRewardSlot uses
// them unchecked. A reward that the recipe lacks gets no slot.
void CustomerOrderView::PopulateRecipeRewards(const Recipe& recipe) {
    if (recipe.baseGoldReward > 0) {
        // The upper end of the range is rounded down: a base of 100 with a bonus multiplier of 0.5
        // gives 1.5 * 100 = 150, shown as "+100-150".
        const int most =
            Maths::FloorToInt((recipe.bonusGoldMultiplier.Value() + 1) * static_cast<float>(recipe.baseGoldReward));
        AddRewardSlot().Populate(nullptr, recipe.baseGoldReward,
                                 {.amountPrefix = "+",
                                  .amountText = Format("+{0}-{1}", recipe.baseGoldReward, most),
                                  .overrideIcon = goldIcon});
    }
    if (recipe.trophyReward && recipe.trophyRewardCount > 0)
        AddRewardSlot().Populate(recipe.trophyReward, recipe.trophyRewardCount,
                                 {.showQtyOne = true, .amountPrefix = "+"});
    if (recipe.rareReward) {
        // Rounded down to whole percents: a chance of 0.125 reads 12%, and one below 0.01 reads
        // 0%.
        const int percent = Maths::FloorToInt(recipe.rareRewardChance.Value() * 100);
        AddRewardSlot().Populate(
            recipe.rareReward, 1,
            {.amountText = Format("<size=20>{0}%</size>\n<size=16>CHANCE</size>", percent), .isRareItem = true});
    }
}

void CustomerOrderView::ClearRecipeRewards() {
    // The same two fields that guard the making of slots guard their removal, so a card without
    // rewards leaves the parent's children alone.
    if (rewardViewParent && rewardViewPrefab)
        TransformUtil::DestroyChildren(*rewardViewParent);
}

void CustomerOrderView::ItemView_Clicked() {
    if (_customer)
        AppInterface::UIManager->ShowCompendiumMenu(/*backCloses=*/true)->ScrollToItem(*_customer->desiredItem);
}

// The item must carry an NPCTrader, since the order is filled from that component.
void CustomerTapMenu::OpenWithItem(BaseItemScript& item) {
    ItemTapMenu::OpenWithItem(item);
    orderView->Populate(item.RequireComponent<NPCTrader>());
}
