#pragma once

#include "core/time/TimeSpan.h"
#include "game/economy/wallet/StoreCost.h"
#include "game/progression/events/EventProgression.h"
#include "game/progression/events/TimedEventType.h"

class Consumable;
class NPCTrader;

/// One timed event: how long it runs, what earns its points, and its prizes.
class TimedEvent : public Asset {
public:
    using EventType = TimedEventType;

    TimeSpan ActiveDuration() const { return TimeSpan::FromDays(daysActive); }
    TimeSpan InactiveDuration() const { return TimeSpan::FromDays(daysInactive); }
    const std::vector<EventProgression::Stage>& Stages() const { return progression->stages; }
    /// The last stage that those points reach, or -1.
    int GetTierUnlocked(int points) const;
    /// The points that a raw amount is worth.
    int PointsFor(float raw) const;

    /// Whether play earns it points.
    bool Listening() const { return _listening; }
    void SetListening(bool listening);

    /// The stages: the points that reach each prize, and the prizes.
    EventProgression* progression = nullptr;
    /// In gold or gems: a purchase in the store would not grant the pass.
    StoreCost vipCost;
    /// Points for each gold of a served dish's base price; 0 earns none this way.
    float pointsPerItemRewardGold = 0;
    /// Points for each energy spent clearing or opening a consumable; 0 earns none this way.
    float pointsPerEnergyToClear = 0;
    /// For each item that a merge makes.
    float pointsPerMerge = 0;
    /// Days during which play earns points.
    float daysActive = 3;
    /// Afterwards, for claiming only.
    float daysInactive = 1;
    /// A raw amount is worth the value of the first input that it does not exceed.
    bool useTiers = false;
    /// With `useTiers`, the upper bounds of the raw amounts, in rising order.
    std::vector<int> tierInputs;
    /// With `useTiers`, the points that each bound of `tierInputs` is worth; past the last, the last.
    std::vector<int> tiersAndPointValues;
    /// The event's name, for its window.
    std::string displayName;
    /// The line that tells the player how to earn points.
    std::string instructionText;
    /// The event's icon, for its window and HUD button.
    Sprite* icon = nullptr;
    /// The picture beside `instructionText`.
    Sprite* instructionImage = nullptr;

protected:
    void OnLoaded() override;
    void OnUnloaded() override { SetListening(false); }

private:
    void OnTradeMade(NPCTrader& trader);
    void OnCleared(Consumable& consumable);
    void OnItemsMerged(BaseItemScript& source, BaseItemScript& result, int count, Vector3 position);
    void GainPoints(float raw, Vector3 position, BaseItemScript* item, EventType type);

    bool _listening = false;
};
