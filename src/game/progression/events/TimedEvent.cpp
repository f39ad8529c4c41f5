/*
 * Turns trades, clearing and merges into points for a timed event. `SetListening` switches the
 * subscriptions, and each handler multiplies its rate by the size of the deed. `GainPoints` then
 * converts that raw number through `PointsFor`, and passes anything of at least 1 to the event
 * manager and the UI. The event itself keeps no score.
 */
#include "game/progression/events/TimedEvent.h"

#include "core/Exception.h"
#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "engine/render/Sprite.h"
#include "game/board/behaviours/Consumable.h"
#include "game/board/items/BaseItemScript.h"
#include "game/foundation/AppInterface.h"
#include "game/kitchen/customers/NPCTrader.h"
#include "game/kitchen/orders/OrderStatusManager.h"
#include "game/kitchen/recipes/Recipe.h"
#include "game/menus/UIManager.h"
#include "game/progression/events/TimedEventManager.h"

DESCRIBE_ENUM(TimedEventType, Debug, EnergyClear, CookItem, MergeItems);

DESCRIBE(TimedEvent)
    .InNamespace("TimedEvents")
    .Field("progression", &TimedEvent::progression, FieldFlags::Required)
    .Field("vipCost", &TimedEvent::vipCost)
    .Field("pointsPerItemRewardGold", &TimedEvent::pointsPerItemRewardGold)
    .Field("pointsPerEnergyToClear", &TimedEvent::pointsPerEnergyToClear)
    .Field("pointsPerMerge", &TimedEvent::pointsPerMerge)
    .Field("daysActive", &TimedEvent::daysActive)
    .Field("daysInactive", &TimedEvent::daysInactive)
    .Field("useTiers", &TimedEvent::useTiers)
    .Field("tierInputs", &TimedEvent::tierInputs)
    .Field("tiersAndPointValues", &TimedEvent::tiersAndPointValues)
    .Field("displayName", &TimedEvent::displayName)
    .Field("instructionText", &TimedEvent::instructionText)
    .Field("icon", &TimedEvent::icon)
    .Field("instructionImage", &TimedEvent::instructionImage);

// A `daysActive` of 0 would give the rotation a step of no length if there were no pause either. A
// `daysInactive` of 0 is allowed: the next event follows at once.
void TimedEvent::OnLoaded() {
    // The rotation steps through the events by their lengths until it reaches the present.
    if (ActiveDuration() <= TimeSpan::Zero || InactiveDuration() < TimeSpan::Zero)
        throw InvalidDataException("daysActive must be above 0, and daysInactive must not be below it.");
}

// Returns the index of the highest stage reached, or `NoTier` below the first. With stages at 10,
// 50 and 100, 60 points give 1. The walk tests `tier + 1`, so `NoTier` must be -1 for it to begin
// at stage 0.
int TimedEvent::GetTierUnlocked(int points) const {
    int tier = TimedEventManager::NoTier;
    while (tier + 1 < std::ssize(Stages()) && points >= Stages()[tier + 1].requiredPoints)
        ++tier;
    return tier;
}

int TimedEvent::PointsFor(float raw) const {
    if (raw <= 0)
        return 0;
    int points = Maths::RoundToInt(raw);
    // Each input is the upper end of its tier. With inputs 10, 20, 50 and values 1, 3, 5, a raw 15
    // passes over 10 and stops at 20, giving 3. A raw 80 runs off the end and keeps the last
    // value, 5. Extra entries in the longer list are ignored, and if either list is empty the
    // rounded number stands.
    for (std::size_t i = 0; useTiers && i < std::min(tierInputs.size(), tiersAndPointValues.size()); ++i) {
        points = tiersAndPointValues[i];
        if (static_cast<float>(tierInputs[i]) >= raw)
            break;
    }
    return points;
}

void TimedEvent::SetListening(bool listening) {
    // A repeated call with the same value changes nothing, so handlers are not subscribed twice.
    if (std::exchange(_listening, listening) == listening)
        return;
    if (!listening) {
        NPCTrader::TradeMade.Unsubscribe(this);
        Consumable::Cleared.Unsubscribe(this);
        BaseItemScript::ItemsMerged.Unsubscribe(this);
        return;
    }
    // Rates are read only when listening starts. One that is 0 or less leaves its handler
    // unsubscribed.
    if (pointsPerItemRewardGold > 0)
        NPCTrader::TradeMade.Subscribe(this, &TimedEvent::OnTradeMade);
    if (pointsPerEnergyToClear > 0)
        Consumable::Cleared.Subscribe(this, &TimedEvent::OnCleared);
    if (pointsPerMerge > 0)
        BaseItemScript::ItemsMerged.Subscribe(this, &TimedEvent::OnItemsMerged);
}

void TimedEvent::OnTradeMade(NPCTrader& trader) {
    // An item that no recipe makes earns nothing.
    const Recipe* recipe = AppInterface::OrderStatusManager->RecipesToMakeItems.GetOr(trader.desiredItem->uniqueId);
    if (!recipe)
        return;
    // Uses the recipe's base gold: a rate of 0.5 on 30 gold gives a raw 15.
    const float raw = pointsPerItemRewardGold * static_cast<float>(recipe->baseGoldReward);
    GainPoints(raw, trader.Owner().Position(), trader.BaseItem(), EventType::CookItem);
}

void TimedEvent::OnCleared(Consumable& consumable) {
    const float raw = pointsPerEnergyToClear * static_cast<float>(consumable.energyToConsume);
    GainPoints(raw, consumable.Owner().Position(), consumable.BaseItem(), EventType::EnergyClear);
}

void TimedEvent::OnItemsMerged(BaseItemScript& /*source*/, BaseItemScript& result, int count, Vector3 position) {
    // The rate applies per counted item, so 2 points and a count of 3 make 6 before any tiers.
    GainPoints(pointsPerMerge * static_cast<float>(count), position, &result, EventType::MergeItems);
}

void TimedEvent::GainPoints(float raw, Vector3 position, BaseItemScript* item, EventType type) {
    const int points = PointsFor(raw);
    // A small raw number can round to 0, and then neither the manager nor the UI is told.
    if (points < 1)
        return;
    AppInterface::TimedEventManager->AddPoints(points, item, type);
    AppInterface::UIManager->SpawnEventPointDoobers(position, 0, points, false);
}
