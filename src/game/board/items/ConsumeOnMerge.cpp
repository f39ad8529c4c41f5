/*
 * Pays out rewards for items that are cashed in: gold, dust, experience and further items placed
 * nearby. Consume gives the full amounts, once for each merge when MergeItems calls it, and
 * ConsumeSingleton gives a share. Both read the item's position or level, so they must run before
 * the item is destroyed.
 */
#include "game/board/items/ConsumeOnMerge.h"

#include "core/log/Log.h"
#include "core/reflection/Describe.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/GroundManager.h"
#include "game/board/level/WorldManager.h"
#include "game/board/presentation/BaseItemRendererScript.h"
#include "game/economy/analytics/CustomEvents.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/util/Common.h"
#include "game/menus/UIManager.h"

DESCRIBE(ConsumeOnMerge)
    .Field("canConsumeSingleton", &ConsumeOnMerge::canConsumeSingleton)
    .Field("goldOnConsume", &ConsumeOnMerge::goldOnConsume)
    .Field("dustOnConsume", &ConsumeOnMerge::dustOnConsume)
    .Field("chargeOnConsume", &ConsumeOnMerge::chargeOnConsume)
    .Field("itemsOnConsume", &ConsumeOnMerge::itemsOnConsume);

namespace {

// If no free cell is found, or AddItem returns null, nothing is placed and the caller is not told.
void PlaceBeside(const BaseItemScript& origin, int itemId, Vector2Int size, GroundType groundTypes) {
    const GameLevel& level = *origin.Level();
    const auto cell = level.Ground()->GetFreePositionForItemNearPosition(origin.GetGridPoint(), size, groundTypes);
    if (const BaseItemScript* item = cell ? level.World()->AddItem(itemId, cell) : nullptr)
        item->Renderer()->LerpViewFromPointOverTime(origin.GetPosition(), BaseItemScript::SlideSeconds);
}

void LogGained(BaseItemScript& item, const char* currency, int amount) {
    CustomEvents::LogCurrencyGained("ConsumeOnMerge", &item, currency, amount);
}

} // namespace

BaseItemScript& ConsumeOnMerge::Item() const {
    return RequireComponent<BaseItemScript>();
}

void ConsumeOnMerge::Consume() {
    if (goldOnConsume != 0)
        GainGold(goldOnConsume);
    if (dustOnConsume != 0)
        GainDust(dustOnConsume);
    if (chargeOnConsume != 0)
        GainCharge(chargeOnConsume);
    for (const Ref<BaseItemScript>& reward : itemsOnConsume)
        PlaceBeside(Item(), reward->uniqueId, reward->gridSize, reward->placeableGroundTypes);
}

void ConsumeOnMerge::ConsumeSingleton() {
    constexpr int Shares = BaseItemScript::ItemsPerMerge;
    // Integer division drops the remainder, so with three shares 10 gold gives 3.
    if (goldOnConsume != 0)
        GainGold(goldOnConsume / Shares);
    if (dustOnConsume != 0)
        GainDust(dustOnConsume / Shares);

    OrderedMap<int, int> counts;
    // The counting happens inside the log call's argument, so removing that line would leave the
    // map empty and place no items.
    for (const Ref<BaseItemScript>& reward : itemsOnConsume)
        Log::Info("ID: {0} num: {1}", reward->uniqueId, ++counts[reward->uniqueId]);
    // Shares are taken per item id, not over the whole list: with three shares, seven of one id
    // place two, and two of another place none.
    for (const auto& [id, count] : counts) {
        for (int i = 0; i < count / Shares; ++i)
            PlaceBeside(Item(), id, {1, 1}, GroundType::Default);
    }
}

// The amount is handed to the doobers and only the log entry is written here, whereas GainDust
// credits the currency manager directly.
void ConsumeOnMerge::GainGold(int amount) {
    AppInterface::UIManager->SpawnCoinDoobers(Item().GetPosition(), 0, amount, false);
    LogGained(Item(), Common::goldCurrency, amount);
}

void ConsumeOnMerge::GainDust(int amount) {
    AppInterface::CurrencyManager->AddDust(amount);
    LogGained(Item(), Common::dustCurrency, amount);
}

void ConsumeOnMerge::GainCharge(int amount) {
    AppInterface::UIManager->SpawnExpDoobers(Item().GetPosition(), 0, amount, false);
}
