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
    int ChargesReadyToCollect() const { return InternalState().chargesReadyToCollect; }
    void SetNextCollectionTime(DateTime time);
    void SkipTime(TimeSpan time);

    /// Collects as many charges as the board has room for. False if none was ready.
    bool TryToCollect() { return Collect(Occasion::Harvest); }
    void DidTapItemUi() override;

    TimeSpan TotalTime() const override { return ProductionTimeSpan(); }
    TimeSpan TimeRemaining() const override;
    bool ExpeditingEnabled() const override { return !disableExpediting; }
    int UsesRemaining() const override;
    void CompleteNow() override;

    using RecordKeeper::LoadState;
    void LoadState(const Value& loadedState) override;
    void LoadDefaultState() override;

    // What each charge gives
    Ref<BaseItemScript> tapItemProduction;
    int tapDustProduction = 0;
    int tapGoldProduction = 0;

    Vector3Int productionTimeHMS{0, 5, 0};
    int maxCharges = 1;
    int initialCharges = 0;
    int chargesPerProductionCycle = 1;
    /// It disappears once `totalChargesLimit` have been collected.
    bool hasLimitedCharges = false;
    int totalChargesLimit = 0;
    bool disableExpediting = false;
    StatRef harvestSpeed = StatRef::WithConst(1);
    bool ignoresSpeedBoost = false;
    Ref<SceneObject> tappableEffectPrefab;
    Ref<SceneObject> maxChargesFinishedEffectPrefab;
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
