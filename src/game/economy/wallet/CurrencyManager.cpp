/*
 * Keeps the balances in the saved state, prices the skipping of a wait, and holds the money spent
 * as a preference. The setters and adders all go through SetBalance, which limits the amount and
 * announces the change. Initialize turns the bucket bounds into bucket lengths, which
 * GetExpediteCost then walks; until it has run there are no buckets and each cost comes out as 0.
 */
#include "game/economy/wallet/CurrencyManager.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "platform/Platform.h"

#include <algorithm>
#include <limits>

namespace {

constexpr const char* TotalCentsSpentKey = "TotalCentsSpent";

TimeSpan ToTimeSpan(Vector3Int hms) {
    return {hms.x, hms.y, hms.z};
}

} // namespace

DESCRIBE_SAVED(CurrencyManagerState)
    .Field("goldAmount", &CurrencyManagerState::goldAmount)
    .Field("dustAmount", &CurrencyManagerState::dustAmount)
    .Field("gemsAmount", &CurrencyManagerState::gemsAmount);

DESCRIBE(CurrencyManager)
    .Field("gemsToGold", &CurrencyManager::gemsToGold)
    .Field("startingGems", &CurrencyManager::startingGems)
    .Field("freeExpediteTimeHMS", &CurrencyManager::freeExpediteTimeHMS)
    .Field("expediteTimeCostBuckets", &CurrencyManager::expediteTimeCostBuckets)
    .Field("expediteTimeCosts", &CurrencyManager::expediteTimeCosts)
    .Property("goldAmount", &CurrencyManager::GoldAmount, &CurrencyManager::SetGoldAmount)
    .Property("dustAmount", &CurrencyManager::DustAmount, &CurrencyManager::SetDustAmount)
    .Property("gemsAmount", &CurrencyManager::GemsAmount, &CurrencyManager::SetGemsAmount)
    .Property("totalCentsSpent", &CurrencyManager::TotalCentsSpent)
    .Method("AddGold", &CurrencyManager::AddGold)
    .Method("AddDust", &CurrencyManager::AddDust)
    .Method("AddGems", &CurrencyManager::AddGems);

void CurrencyManager::Initialize() {
    PersistedManager::Initialize();

    // Bounds of 5 minutes and 1 hour, followed by a last one, give lengths of 5 minutes, 55
    // minutes and zero. The last bound is not read, since GetExpediteCost puts no limit on its
    // last bucket.
    _expediteTimeSpans.assign(expediteTimeCostBuckets.size(), TimeSpan::Zero);
    TimeSpan previousBound;
    // Written as i + 1 < size because size() - 1 would wrap round to a huge number for an empty
    // list.
    for (size_t i = 0; i + 1 < expediteTimeCostBuckets.size(); ++i) {
        const TimeSpan bound = ToTimeSpan(expediteTimeCostBuckets[i]);
        _expediteTimeSpans[i] = bound - previousBound;
        previousBound = bound;
    }
}

void CurrencyManager::LoadDefaultState() {
    PersistedManager::LoadDefaultState();
    // Written straight into the state, so SetBalance neither limits it nor announces a change.
    InternalState().gemsAmount = startingGems;
}

void CurrencyManager::SetGoldAmount(int amount) {
    SetBalance(InternalState().goldAmount, amount);
}

void CurrencyManager::SetDustAmount(int amount) {
    SetBalance(InternalState().dustAmount, amount);
}

void CurrencyManager::SetGemsAmount(int amount) {
    SetBalance(InternalState().gemsAmount, amount);
}

void CurrencyManager::AddGold(int amount) {
    // The sum is made in 64 bits, so that a large balance cannot overflow before SetBalance limits
    // it to the int range.
    SetBalance(InternalState().goldAmount, int64_t{GoldAmount()} + amount);
}

void CurrencyManager::AddDust(int amount) {
    SetBalance(InternalState().dustAmount, int64_t{DustAmount()} + amount);
}

void CurrencyManager::AddGems(int amount) {
    SetBalance(InternalState().gemsAmount, int64_t{GemsAmount()} + amount);
}

void CurrencyManager::SetBalance(int& balance, int64_t amount) {
    if (amount == balance)
        return;
    // With 30 gold, adding -50 asks for -20 and leaves 0. A caller that must not sell short has to
    // compare the balance with the price first.
    balance = static_cast<int>(std::clamp<int64_t>(amount, 0, std::numeric_limits<int>::max()));
    NotifyStateChanged();
}

TimeSpan CurrencyManager::FreeExpditeTime() const {
    return ToTimeSpan(freeExpediteTimeHMS);
}

int CurrencyManager::GetExpediteCost(TimeSpan timeRemaining) const {
    // Strictly less: with a limit of 30 seconds, a wait of exactly 30 seconds is charged.
    if (timeRemaining < FreeExpditeTime())
        return 0;

    // A bucket counts only if it has both a cost and a length. The last one that counts takes all
    // the time still left.
    const size_t bucketCount = std::min(expediteTimeCosts.size(), _expediteTimeSpans.size());
    float gems = 0;
    for (size_t i = 0; i < bucketCount && timeRemaining > TimeSpan::Zero; ++i) {
        const bool isLast = i + 1 == bucketCount;
        const TimeSpan inBucket = isLast ? timeRemaining : std::min(timeRemaining, _expediteTimeSpans[i]);
        // With lengths of 5 and 55 minutes and an open last bucket, at 2, 1 and 0.5 gems a minute,
        // 90 minutes cost 10 + 55 + 15 = 80 gems.
        gems += expediteTimeCosts[i] * static_cast<float>(inBucket.TotalMinutes());
        timeRemaining -= inBucket;
    }
    // Rounded up once, after the sum, so a fraction of a gem costs a whole one.
    return Maths::CeilToInt(gems);
}

int CurrencyManager::TotalCentsSpent() const {
    return Platform::Preferences().GetInt(TotalCentsSpentKey);
}

// Replaces the total and does not add to it. No state change is announced, as the value lies
// outside the saved state.
void CurrencyManager::SetTotalCentsSpent(int cents) {
    Platform::Preferences().SetInt(TotalCentsSpentKey, cents);
}
