/*
 * Draws the badge that shows what a tap needs, and enables its button to match. The Populate
 * methods store the cost and progress and end in PopulateLevel, which draws at once and subscribes
 * on the first call. Later events only mark the badge stale, and Refresh redraws it, so several
 * changes between two passes cost one redraw. UpdateUI draws the price or the items, then the
 * requirements, and last works out _isReady, which Refresh uses to decide whether the badge may be
 * held at the screen's edge.
 */
#include "game/menus/overlays/InteractionCostUI.h"

#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "core/text/Strings.h"
#include "engine/animation/tweens/TweenAnimation.h"
#include "engine/render/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/board/items/BaseItemScript.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/persistence/PersistenceManager.h"
#include "game/kitchen/cards/CraftingRecipeView.h"
#include "game/kitchen/cooking/ApplianceScript.h"
#include "game/kitchen/orders/OrderStatusManager.h"
#include "game/kitchen/pantry/StoredItemManager.h"
#include "game/menus/UIManager.h"
#include "game/menus/overlays/ClearProgressBar.h"
#include "game/progression/compendium/CompendiumManager.h"
#include "game/progression/compendium/CompendiumMenu.h"
#include "game/progression/level/PlayerLevelManager.h"

DESCRIBE(InteractionCostUI)
    .Field("energyIcon", &InteractionCostUI::energyIcon)
    .Field("energyText", &InteractionCostUI::energyText)
    .Field("levelText", &InteractionCostUI::levelText)
    .Field("itemText", &InteractionCostUI::itemText)
    .Field("actionText", &InteractionCostUI::actionText)
    .Field("levelReqObject", &InteractionCostUI::levelReqObject)
    .Field("discoveredItemReqObject", &InteractionCostUI::discoveredItemReqObject)
    .Field("completeBadgeObject", &InteractionCostUI::completeBadgeObject)
    .Field("cookBadgeObject", &InteractionCostUI::cookBadgeObject)
    .Field("cookingBadgeObject", &InteractionCostUI::cookingBadgeObject)
    .Field("itemIcon", &InteractionCostUI::itemIcon)
    .Field("discoveredItemIcon", &InteractionCostUI::discoveredItemIcon)
    .Field("background", &InteractionCostUI::background, FieldFlags::Required)
    .Field("originalBgSprite", &InteractionCostUI::originalBgSprite)
    .Field("disabledBgSprite", &InteractionCostUI::disabledBgSprite)
    .Field("bar", &InteractionCostUI::bar)
    .Field("interactButton", &InteractionCostUI::interactButton, FieldFlags::Required)
    .Field("trophyLabel", &InteractionCostUI::trophyLabel)
    .Field("pressAnimation", &InteractionCostUI::pressAnimation)
    .Field("stayOnScreenWhenReady", &InteractionCostUI::stayOnScreenWhenReady);

namespace {

constexpr const char* ShortColor = "#cc0000";
constexpr const char* EnoughColor = "#47b200";
/// Until the player has been there, a sign about its finds would mean nothing.
constexpr int FirstExpeditionId = 1;

void ShowIfPresent(SceneObject* part, bool shown) {
    if (part)
        part->SetActive(shown);
}

// The style is borrowed from the recipe view inside the compendium menu's prefab, so both prefab
// references must be set.
TextStyle* DisabledTextMaterial() {
    return AppInterface::UIManager->compendiumMenuPrefab->recipeViewPrefab->disabledTextMat;
}

} // namespace

void InteractionCostUI::OnCreated() {
    OffscreenIndicatorUI::OnCreated();
    // With no cost, UpdateUI draws neither price nor items, so PopulateLevel alone gives a badge
    // that shows just its requirements.
    _cost.costType = CostType::None;
    // The designed colour and style are kept here before the first draw, because drawing
    // overwrites them.
    if (energyText)
        _energyTextColor = energyText->color;
    if (actionText)
        _originalTextMat = actionText->Style();
}

// What it asks for

void InteractionCostUI::PopulateEnergy(int energy, int level, int progress, int maxProgress) {
    Populate({.costType = CostType::Energy, .currencyCost = energy}, level, progress, maxProgress);
}

void InteractionCostUI::PopulateItem(BaseItemScript& item, int quantity, int level) {
    // The quantity travels in currencyCost, and ShowItems reads it back as the number needed.
    Populate({.costType = CostType::Items, .currencyCost = quantity, .itemCost = item}, level);
}

void InteractionCostUI::Populate(const StoreCost& cost, int level, int progress, int maxProgress) {
    _cost = cost;
    _progress = progress;
    _maxProgress = maxProgress;
    PopulateLevel(level);
}

void InteractionCostUI::PopulateLevel(int level) {
    _levelMin = level;
    UpdateUI();
    // The cost and level must be stored by now, since Subscribe picks its events from them. A
    // repeated call, say with new progress, must not subscribe again.
    if (!std::exchange(_subscribed, true))
        Subscribe();
}

void InteractionCostUI::Subscribe() {
    const auto markStale = &InteractionCostUI::MarkStale;
    if (_cost.costType == CostType::Energy)
        AppInterface::EnergyManager->EnergyChanged.Subscribe(this, markStale);
    if (_levelMin > 0)
        AppInterface::PlayerLevelManager->LeveledUp.Subscribe(this, markStale);
    // Cooking events count as well as stock, because the badges also show whether the missing
    // items can be cooked or are cooking.
    if (_cost.costType == CostType::Items) {
        AppInterface::StoredItemManager->ItemAdded.Subscribe(this, markStale);
        AppInterface::StoredItemManager->ItemRemoved.Subscribe(this, markStale);
        ApplianceScript::StartedCooking.Subscribe(this, markStale);
        ApplianceScript::Created.Subscribe(this, markStale);
    }
}

void InteractionCostUI::SetDiscoveredItemRequirement(BaseItemScript* item) {
    if (_discoveredItemRequired || !item)
        return;

    _discoveredItemRequired = item;
    if (discoveredItemIcon)
        discoveredItemIcon->sprite = item->Icon();
    if (trophyLabel) {
        trophyLabel->SetText(item->displayName);
        // The test is on the name of the item's scene object, not on the displayed name, and
        // ignores case.
        trophyLabel->Owner().SetActive(Strings::ContainsIgnoreCase(item->Owner().Name(), "ribbon"));
    }
    UpdateUI();
    // The handler keeps only the item's id and ignores discoveries of other items.
    AppInterface::CompendiumManager->ItemDiscovered.Subscribe(this, [this, required = item->uniqueId](int itemId) {
        if (itemId == required)
            MarkStale();
    });
}

void InteractionCostUI::SetActionText(const std::string& text) {
    if (actionText)
        actionText->SetText(text);
}

void InteractionCostUI::BounceButton() {
    if (pressAnimation)
        pressAnimation->Restart();
}

// Drawing

void InteractionCostUI::Refresh() {
    // The wallet announces nothing, so it is watched.
    const bool isPaidFromWallet = _cost.costType == CostType::Gold || _cost.costType == CostType::Gems;
    // The flag is tested first so that it is cleared on every pass. The wallet matters only when
    // it crosses the price: at a price of 50, going from 80 to 60 redraws nothing, while going
    // from 60 to 40 does.
    if (std::exchange(_needsUIUpdate, false) || (isPaidFromWallet && _cost.CanAfford() != _wasAffordable))
        UpdateUI();

    // This has to be set before the base Refresh, which reads it, and IsOffscreen is up to date
    // only after that call.
    OffscreenEnabled = _isReady && stayOnScreenWhenReady;
    OffscreenIndicatorUI::Refresh();
    // At the edge the background gives way to the arrow. A badge that is not ready keeps what
    // ShowRequirements chose.
    if (_isReady)
        background->Owner().SetActive(!IsOffscreen());
}

void InteractionCostUI::UpdateUI() {
    // Without a level manager the level counts as too low.
    const bool levelOk =
        AppInterface::PlayerLevelManager && AppInterface::PlayerLevelManager->CurrentLevel() >= _levelMin;
    const bool discovered =
        !_discoveredItemRequired || AppInterface::CompendiumManager->IsItemUnlocked(_discoveredItemRequired->uniqueId);
    Tappable = levelOk && discovered;

    if (_cost.costType == CostType::Items)
        ShowItems(Tappable);
    else if (_cost.costType != CostType::None)
        ShowPrice();

    if (bar) {
        // Hiding the bar at a maximum of zero also keeps SetFillAmount from dividing by it.
        bar->Owner().SetActive(_maxProgress > 0);
        if (_maxProgress > 0)
            bar->SetFillAmount(_progress, _maxProgress);
    }
    ShowRequirements(levelOk, discovered);

    // Read only now, since ShowAvailable sets interactable and ShowRequirements may switch the
    // background back on after Refresh hid it at the edge; read earlier, a button beneath it could
    // still look inactive.
    _isReady = interactButton->interactable && interactButton->Owner().IsActiveInHierarchy();
    if (actionText)
        actionText->SetStyle(interactButton->interactable ? _originalTextMat : DisabledTextMaterial());
}

void InteractionCostUI::ShowPrice() {
    const bool isPurchase = _cost.costType == CostType::IAP;
    // A real-money price always counts as affordable, so it is neither red nor disabled. The
    // stored result is what Refresh compares the wallet with.
    _wasAffordable = isPurchase || _cost.CanAfford();

    if (energyText) {
        energyText->SetText(_cost.ToString());
        energyText->color = _wasAffordable ? _energyTextColor : Color::Red;
    }
    if (energyIcon && isPurchase)
        energyIcon->SetEnabled(false);
    else if (energyIcon)
        energyIcon->sprite = _cost.Icon();
    ShowIfPresent(completeBadgeObject, false);
    ShowAvailable(_wasAffordable);
}

// With 1 owned of 3 needed, the label reads 1/3 with a red 1. If the order status is Cooking, the
// cooking badge shows and the button is disabled; if it is ReadyToCook, the cook badge shows and
// the button stays enabled.
void InteractionCostUI::ShowItems(bool unlocked) {
    const BaseItemScript& item = *_cost.itemCost;
    const int needed = _cost.currencyCost;
    const int owned = AppInterface::StoredItemManager->GetCountOfItem(item.uniqueId);
    const OrderStatus status = AppInterface::OrderStatusManager->GetOrderStatus(item, needed).status;
    const bool isShort = owned < needed;
    const bool cookable = IsAnyOf(status, OrderStatus::CookMissingIngredient | OrderStatus::ReadyToCook);
    const bool cooking = IsAnyOf(status, OrderStatus::CookingMissingIngredient | OrderStatus::Cooking);
    const bool complete = unlocked && !isShort;

    if (itemIcon)
        itemIcon->sprite = item.Icon();
    SetEdgeArrowSprite(item.Icon());
    if (itemText) {
        // For a single item the label's visibility is left as it was.
        if (needed > 1)
            itemText->Owner().SetActive(true);
        itemText->SetText(Format("<color={0}>{1}</color>/{2}", isShort ? ShortColor : EnoughColor, owned, needed));
    }
    // Enough stock hides both cooking badges, but this badge also waits for the level and the
    // discovery.
    ShowIfPresent(completeBadgeObject, complete);
    ShowIfPresent(cookBadgeObject, cookable && !complete);
    ShowIfPresent(cookingBadgeObject, cooking && !complete);
    // A short item can still be tapped when it could be cooked, even if an ingredient is missing.
    ShowAvailable(!isShort || cookable);
}

void InteractionCostUI::ShowAvailable(bool available) {
    background->sprite = available ? originalBgSprite : disabledBgSprite;
    interactButton->interactable = available;
}

// The discovery sign comes first: with both requirements unmet, the level sign waits until the
// item is discovered. A change through SetReqVisible shows at the next UpdateUI.
void InteractionCostUI::ShowRequirements(bool levelOk, bool discovered) {
    if (levelText)
        levelText->SetText(ToText(_levelMin));
    ShowIfPresent(discoveredItemReqObject, !discovered && _reqVisible &&
                                               AppInterface::PersistenceManager->IsLevelInitialized(FirstExpeditionId));
    ShowIfPresent(levelReqObject, _reqVisible && discovered && !levelOk);
    // While a requirement is unmet the background is hidden, whatever ShowAvailable chose for it.
    background->Owner().SetActive(levelOk && discovered);
}
