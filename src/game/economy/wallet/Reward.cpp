/*
 * Pays out a bundle of currencies and items, and picks one name, quantity and icon to stand for
 * it. For display, the first item wins, and without one the first positive currency in
 * CurrencyLooks does. GrantContents sends currencies through the UI manager and each item through
 * SpawnItem, which stores it or puts it on the board, with the overflow bubble as the fallback.
 * LogGranted is a separate call that GrantContents does not make, so a caller that wants both must
 * make both.
 */
#include "game/economy/wallet/Reward.h"

#include "core/reflection/Describe.h"
#include "engine/render/Sprite.h"
#include "game/board/behaviours/Decoration.h"
#include "game/board/camera/CameraManager.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/GroundManager.h"
#include "game/board/level/ItemOverflowBubble.h"
#include "game/board/level/WorldManager.h"
#include "game/economy/analytics/CustomEvents.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/util/Common.h"
#include "game/kitchen/pantry/Storable.h"
#include "game/kitchen/pantry/StoredItemManager.h"
#include "game/menus/UIManager.h"
#include "game/progression/compendium/CompendiumManager.h"

namespace {

constexpr float CameraGlideSeconds = 0.5f;

// Member pointers tie a reward's amount to its name and its icon in the UI manager. A new row
// reaches Quantity, DisplayName and Icon, but GrantContents and LogGranted name their currencies
// themselves.
struct CurrencyLook {
    int Reward::*amount;
    const char* name;
    Sprite* UIManager::*icon;
};

/// The most precious first.
constexpr CurrencyLook CurrencyLooks[] = {
    {&Reward::gemsAmount, "Gems", &UIManager::gemIcon},
    {&Reward::goldAmount, "Coins", &UIManager::coinIcon},
    {&Reward::energyAmount, "Energy", &UIManager::energyIcon},
    {&Reward::expAmount, "XP", &UIManager::expIcon},
};

// Order decides, not size: 5 gems and 1000 gold give "Gems". Returns null if no amount is above
// zero; otherwise the pointer is into the constant table and stays valid.
const CurrencyLook* MainCurrencyOf(const Reward& reward) {
    for (const CurrencyLook& currency : CurrencyLooks) {
        if (reward.*currency.amount > 0)
            return &currency;
    }
    return nullptr;
}

// Pairs items and amounts by position. Entries beyond the shorter list and empty references are
// skipped, so the visitor gets a real item each time.
void ForEachItem(const Reward& reward, FunctionRef<void(BaseItemScript&, int)> visit) {
    for (size_t i = 0; i < std::min(reward.items.size(), reward.itemAmounts.size()); ++i) {
        if (reward.items[i])
            visit(*reward.items[i], reward.itemAmounts[i]);
    }
}

// Needs a current level, which it uses without a check.
void PutOnBoard(const BaseItemScript& item, Vector3 position, bool fromUI) {
    GameLevel& level = *GameLevel::Current();
    const std::optional<Vector2Int> cell =
        level.Ground()->GetRandomFreeGridPointForItem(item.gridSize, item.placeableGroundTypes);
    // Two failures lead to the bubble: no free cell, or a cell where AddItem returns null. The
    // camera moves only to an item that was really placed.
    if (const BaseItemScript* placed = cell ? level.World()->AddItem(item.uniqueId, cell) : nullptr)
        CameraManager::instance->MoveCameraToObject(*placed, CameraGlideSeconds);
    else
        level.overflowBubble->AddItemWithDoober(ItemData::Create(item.uniqueId), position, 0, fromUI);
}

} // namespace

DESCRIBE(Reward)
    .InNamespace("Purchasing")
    .Field("goldAmount", &Reward::goldAmount)
    .Field("gemsAmount", &Reward::gemsAmount)
    .Field("energyAmount", &Reward::energyAmount)
    .Field("expAmount", &Reward::expAmount)
    .Field("items", &Reward::items)
    .Field("itemAmounts", &Reward::itemAmounts)
    .Property("ItemPrefab", &Reward::ItemPrefab)
    .Property("Quantity", &Reward::Quantity)
    .Property("DisplayName", &Reward::DisplayName)
    .Property("Icon", &Reward::Icon);

// Looks at the first entry only; if that reference is empty, the reward is shown as a currency
// even when later items exist. A non-null result also means that itemAmounts has a first element,
// which Quantity relies on.
BaseItemScript* Reward::ItemPrefab() const {
    return items.empty() || itemAmounts.empty() ? nullptr : items.front().Get();
}

int Reward::Quantity() const {
    // An item hides the currencies: two of an item with 100 gold show as 2.
    if (ItemPrefab())
        return itemAmounts.front();
    const CurrencyLook* currency = MainCurrencyOf(*this);
    return currency ? this->*currency->amount : 0;
}

std::string Reward::DisplayName() const {
    if (const BaseItemScript* item = ItemPrefab())
        return item->displayName;
    const CurrencyLook* currency = MainCurrencyOf(*this);
    return currency ? currency->name : "";
}

Sprite* Reward::Icon() const {
    if (const BaseItemScript* item = ItemPrefab())
        return item->Icon();
    const CurrencyLook* currency = MainCurrencyOf(*this);
    return currency ? (*AppInterface::UIManager).*currency->icon : nullptr;
}

void Reward::GrantContents(Vector3 dooberSource, bool fromUI) const {
    const Ref<UIManager>& ui = AppInterface::UIManager;
    // Each spawn call takes the delay that the one before returned, so the currencies are chained
    // in this order. One with no amount is skipped and passes the delay on unchanged.
    float delay = 0;
    if (goldAmount > 0)
        delay = ui->SpawnCoinDoobers(dooberSource, delay, goldAmount, fromUI);
    if (gemsAmount > 0)
        delay = ui->SpawnGemDoobers(dooberSource, delay, gemsAmount, fromUI);
    if (energyAmount > 0)
        delay = ui->SpawnEnergyDoobers(dooberSource, delay, energyAmount, fromUI);
    if (expAmount > 0)
        ui->SpawnExpDoobers(dooberSource, delay, expAmount, fromUI);

    ForEachItem(*this, [&](BaseItemScript& item, int amount) { SpawnItem(item, amount, dooberSource, fromUI); });
}

void Reward::LogGranted(const std::string& source, const BaseItemScript* fromItem) const {
    const std::pair<const char*, int> currencies[] = {{Common::goldCurrency, goldAmount},
                                                      {Common::gemCurrency, gemsAmount},
                                                      {Common::energyCurrency, energyAmount},
                                                      {Common::expCurrency, expAmount}};
    for (const auto& [currency, amount] : currencies) {
        // Zero amounts are left out, so that a reward of gems alone logs no gain of the other
        // currencies.
        if (amount > 0)
            CustomEvents::LogCurrencyGained(source, nullptr, currency, amount);
    }
    ForEachItem(
        *this, [&](BaseItemScript& item, int amount) { CustomEvents::LogItemGained(source, fromItem, &item, amount); });
}

void Reward::SpawnItem(BaseItemScript& item, int amount, Vector3 position, bool fromUI) {
    // Told once per call, whatever the amount, and before the split, so that stored and placed
    // items both count as gained.
    AppInterface::CompendiumManager->GainedItem(item.uniqueId);

    // Storable items and decorations are added in one go with the full amount and a single doober.
    // The return keeps them off the board.
    if (item.GetComponent<Storable>() || item.GetComponent<Decoration>()) {
        AppInterface::StoredItemManager->AddItemID(item.uniqueId, amount);
        AppInterface::UIManager->SpawnItemDooberToPantry(position, item, 0, {}, fromUI);
        return;
    }
    // Each copy looks for its own cell: with an amount of 3 and room for two, two are placed and
    // the third goes to the bubble.
    for (int i = 0; i < amount; ++i)
        PutOnBoard(item, position, fromUI);
}
