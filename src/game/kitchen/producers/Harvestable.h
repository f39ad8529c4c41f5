#pragma once

#include "core/maths/Vectors.h"
#include "core/time/DateTime.h"
#include "game/board/items/BaseItemTappableUI.h"
#include "game/foundation/persistence/PersistedItemComponent.h"
#include "game/menus/overlays/IProgressSource.h"
#include "game/progression/stats/StatRef.h"

struct HarvestableState {
    int chargesReadyToCollect = 0;
    int totalChargesCollected = 0;
    DateTime nextCollectionTimeUTC;
};

/// A board item that ripens over time and is harvested with a tap.
class Harvestable : public PersistedItemComponent<HarvestableState>, public BaseItemTappableUI, public IProgressSource {
public:
    static GameStatic<Event<Harvestable&>> Harvested;

    TimeSpan ProductionTimeSpan() const;
    DateTime NextCollectionTimeUTC() const { return InternalState().nextCollectionTimeUTC; }
    /// How many charges wait to be collected.
    int ChargesReadyToCollect() const { return InternalState().chargesReadyToCollect; }
    void SetNextCollectionTime(DateTime time);
    void SkipTime(TimeSpan time);

    /// Collects as many charges as the board has room for. False if none was ready.
    bool TryToCollect() { return Collect(Occasion::Harvest); }
    void DidTapItemUi() override;

    TimeSpan TotalTime() const override { return ProductionTimeSpan(); }
    /// Time until the next charge is ready.
    TimeSpan TimeRemaining() const override;
    bool ExpeditingEnabled() const override { return !disableExpediting; }
    int UsesRemaining() const override;
    /// Ends the present cycle now and collects what the board has room for.
    void CompleteNow() override;

    using RecordKeeper::LoadState;
    void LoadState(const Value& loadedState) override;
    void LoadDefaultState() override;

    // What each charge gives
    /// The item that each charge gives.
    Ref<BaseItemScript> tapItemProduction;
    /// The dust that each charge gives.
    int tapDustProduction = 0;
    /// The gold that each charge gives.
    int tapGoldProduction = 0;

    /// How long a cycle takes: hours, minutes and seconds.
    Vector3Int productionTimeHMS{0, 5, 0};
    /// How many charges it can hold; one tap collects all that the board has room for.
    int maxCharges = 1;
    /// The charges it holds when it first appears.
    int initialCharges = 0;
    /// The charges that each cycle adds.
    int chargesPerProductionCycle = 1;
    /// It disappears once `totalChargesLimit` have been collected.
    bool hasLimitedCharges = false;
    /// How many charges it gives in all, with `hasLimitedCharges`.
    int totalChargesLimit = 0;
    /// Its wait cannot be cut short for gems.
    bool disableExpediting = false;
    /// Divides the cycle's length.
    StatRef harvestSpeed = StatRef::WithConst(1);
    /// The cycle keeps its length whatever `harvestSpeed` says.
    bool ignoresSpeedBoost = false;
    /// The effect shown while a charge is ready.
    Ref<SceneObject> tappableEffectPrefab;
    /// The effect shown as it disappears, spent.
    Ref<SceneObject> maxChargesFinishedEffectPrefab;
    /// How long that effect plays before it goes.
    float maxChargesFinishedEffectDelaySeconds = 0;

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    enum class Occasion { Harvest, Removal };
    enum class Delivery { NoRoom, Created, NothingMade };

    void OnUpdate() override;
    int ChargeCap() const;
    bool IsSpent() const;
    void Produce(DateTime now);
    void ShowReadyEffect();
    bool Collect(Occasion occasion);
    Delivery DeliverProduct(Occasion occasion);
    void PayCurrencies(int charges);
    void ExpireIfSpent();
    Routine Expire();

    RoutineHandle _expiry;
};
