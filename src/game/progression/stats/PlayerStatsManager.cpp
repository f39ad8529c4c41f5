/*
 * Keeps the player's tallies in saved state and runs the timed speed boost. Changes to that state
 * end in NotifyStateChanged(), while the total of customers fed and the number of boosts bought
 * live elsewhere, in a stat of its own and in the platform's preferences. ActivateSpeedBoost sets
 * the expiry and switches the modifiers on; OnUpdate switches them off once the time has run out.
 */
#include "game/progression/stats/PlayerStatsManager.h"

#include "core/reflection/Describe.h"
#include "engine/Screen.h"
#include "game/economy/wallet/PurchasablePack.h"
#include "game/foundation/GameTime.h"
#include "game/progression/stats/MutableValueStat.h"
#include "game/progression/stats/StatModifier.h"
#include "platform/Platform.h"

DESCRIBE_SAVED(PlayerStatsManagerState)
    .Field("mergesMade", &PlayerStatsManagerState::mergesMade)
    .Field("customersFedSinceLastRareReward", &PlayerStatsManagerState::customersFedSinceLastRareReward)
    .Field("customersFedPerItem", &PlayerStatsManagerState::customersFedPerItem)
    .Field("customersFedPerPrefabPerItem", &PlayerStatsManagerState::customersFedPerPrefabPerItem)
    .Field("speedBoostExpiresUTC", &PlayerStatsManagerState::speedBoostExpiresUTC)
    .Field("isSpeedBoostActive", &PlayerStatsManagerState::isSpeedBoostActive)
    .Field("scrapsStorageBonus", &PlayerStatsManagerState::scrapsStorageBonus);

DESCRIBE(PlayerStatsManager)
    .Field("customerGoldBoost", &PlayerStatsManager::customerGoldBoost)
    .Field("customerRareRewardIncrease", &PlayerStatsManager::customerRareRewardIncrease)
    .Field("customersFedStat", &PlayerStatsManager::customersFedStat, FieldFlags::Required)
    .Field("speedBoostAndroidPack", &PlayerStatsManager::speedBoostAndroidPack)
    .Field("speedBoostIOSPack", &PlayerStatsManager::speedBoostIOSPack)
    .Field("speedBoostDurationDays", &PlayerStatsManager::speedBoostDurationDays)
    .Field("speedBoostStats", &PlayerStatsManager::speedBoostStats)
    .Property("MergesMade", &PlayerStatsManager::MergesMade)
    .Property("CustomersFed", &PlayerStatsManager::CustomersFed)
    .Property("SpeedBoostActive", &PlayerStatsManager::SpeedBoostActive)
    .Property("SpeedBoostTimeRemaining", &PlayerStatsManager::SpeedBoostTimeRemaining)
    .Method("ActivateSpeedBoost", &PlayerStatsManager::ActivateSpeedBoost)
    .Method("DeactivateSpeedBoost", &PlayerStatsManager::DeactivateSpeedBoost);

void PlayerStatsManager::Store(int& field, int value) {
    // The exchange writes the value and yields the old one, so storing an equal value announces
    // nothing.
    if (std::exchange(field, value) != value)
        NotifyStateChanged();
}

void PlayerStatsManager::FedCustomerItem(int customerID, int itemID) {
    // The total is kept by its own stat, which announces its change itself; the single
    // notification below covers the two tallies in this state.
    customersFedStat->SetMutableValue(customersFedStat->MutableValue() + 1);
    ++InternalState().customersFedPerItem[itemID];
    ++InternalState().customersFedPerPrefabPerItem[customerID][itemID];
    NotifyStateChanged();
}

int PlayerStatsManager::GetCustomersFedItem(int itemID) const {
    return InternalState().customersFedPerItem.GetOr(itemID);
}

int PlayerStatsManager::GetTimesCustomerFedItem(int customerID, int itemID) const {
    const auto* served = InternalState().customersFedPerPrefabPerItem.Find(customerID);
    // A customer who was never served has no inner map and counts as 0; asking doesn't create one.
    return served ? served->GetOr(itemID) : 0;
}

float PlayerStatsManager::PercentChanceForCustomerRareReward(const StatRef& baseRewardChance) const {
    // With a base chance of 0.05, an increase of 0.01 and 10 customers since the last rare reward,
    // the result is (0.05 + 0.1) * 100 = 15.
    const float pity = customerRareRewardIncrease.Value() * static_cast<float>(CustomersFedSinceLastRareReward());
    return (baseRewardChance.Value() + pity) * 100;
}

TimeSpan PlayerStatsManager::SpeedBoostTimeRemaining() const {
    // Falls below zero when the expiry has passed but the flag is still set, which is the signal
    // that OnUpdate waits for.
    return SpeedBoostActive() ? InternalState().speedBoostExpiresUTC - GameTime::Now() : TimeSpan::Zero;
}

int PlayerStatsManager::TimesPurchasedSpeedBoost() const {
    return Platform::Preferences().GetInt(TimesPurchasedSpeedBoostSetting);
}

void PlayerStatsManager::SetTimesPurchasedSpeedBoost(int times) {
    Platform::Preferences().SetInt(TimesPurchasedSpeedBoostSetting, times);
}

void PlayerStatsManager::ActivateSpeedBoost() {
    SetTimesPurchasedSpeedBoost(TimesPurchasedSpeedBoost() + 1);
    // Set before the boost is switched on, so the notification sent from there already covers the
    // new expiry. The time is counted from now: with 3 days left and a duration of 7, the result
    // is 7 days, not 10.
    InternalState().speedBoostExpiresUTC = GameTime::Now().AddDays(speedBoostDurationDays);
    SetSpeedBoostActive(true);
    if (speedBoostAndroidPack)
        speedBoostAndroidPack->GrantContents(Vector3(Screen::Size() / 2.0f, 0), true);
}

void PlayerStatsManager::SetSpeedBoostActive(bool isActive) {
    // Sets the count instead of adding to it, so activating a running boost doesn't stack its
    // modifiers. Entries must not be null.
    for (StatModifier* modifier : speedBoostStats)
        modifier->SetActiveCount(isActive ? 1 : 0);
    InternalState().isSpeedBoostActive = isActive;
    NotifyStateChanged();
}

void PlayerStatsManager::OnUpdate() {
    // Without state there is no expiry to read. After the switch-off the remaining time is exactly
    // zero, not less, so this doesn't fire again on the next update.
    if (HasState() && SpeedBoostTimeRemaining() < TimeSpan::Zero)
        SetSpeedBoostActive(false);
}
