#pragma once

#include "core/time/DateTime.h"
#include "game/board/items/BaseItemTappableUI.h"
#include "game/foundation/notifications/NotificationRef.h"
#include "game/foundation/persistence/PersistedItemComponent.h"
#include "game/menus/overlays/IProgressSource.h"

class GameLevel;
class SceneManifestEntry;

struct RepairableState {
    bool startWithUI = false;
    NotificationRef notification;
    DateTime repairStartTime;
    bool isRepairing = false;
};

/// A broken item that is repaired with items from the pantry. Like ones that touch share a single cost overlay, and
/// are repaired in a chain.
class Repairable : public PersistedItemComponent<RepairableState>, public BaseItemTappableUI, public IProgressSource {
public:
    static GameStatic<Event<Repairable&>> Repaired;

    std::string Verb() const;
    /// Follows `repairedItem` through items that are repairable themselves. Null if it only clears.
    BaseItemScript* FinalRepairedItem() const;

    void DidTapItemUi() override;
    /// Repairs it without delivery or timer. Only the first call counts.
    void DoRepair();

    TimeSpan TotalTime() const override { return {repairTimeHMS.x, repairTimeHMS.y, repairTimeHMS.z}; }
    TimeSpan TimeRemaining() const override;
    bool ExpeditingEnabled() const override { return !disableExpediting; }
    int UsesRemaining() const override { return -1; }
    void CompleteNow() override;

    using RecordKeeper::LoadState;
    void LoadState(const Value& loadedState) override;
    void LoadDefaultState() override;

    /// The item from the pantry that the repair takes.
    Ref<BaseItemScript> requiredItem;
    /// How many of it.
    int requiredItemCount = 1;
    /// What it becomes; without one, it is cleared away.
    Ref<BaseItemScript> repairedItem;
    /// An item that must have been discovered first.
    Ref<BaseItemScript> requiredDiscoveredItem;
    /// Like ones that touch it are repaired with it, in a chain.
    bool repairAdjacent = false;
    /// Further kinds that count as like it.
    std::vector<Ref<BaseItemScript>> repairAdjacentOtherItems;
    /// Seconds between the links of that chain.
    float repairAdjacentDelay = 0.25f;
    /// Shown when the pantry lacks the items and no appliance makes them.
    std::string clickText;
    /// The verb on its overlay, in place of "Repair" or "Clear".
    std::string customRepairVerb;
    /// A level that its repair unlocks.
    SceneManifestEntry* unlockLevel = nullptr;
    /// It carries its group's overlay at first.
    bool startWithUI = false;
    /// The effect made as it is repaired.
    Ref<SceneObject> effectOnInteract;
    /// How long the repair takes: hours, minutes and seconds; none if zero.
    Vector3Int repairTimeHMS{};
    /// The repair cannot be finished early for gems.
    bool disableExpediting = false;

protected:
    void OnStart() override;

private:
    using Group = std::vector<Ref<Repairable>>;

    void OnUpdate() override;
    std::vector<Repairable*> LikeNeighbours(const GameLevel& level, Vector2Int cell) const;
    void FormGroup();
    void AddToGroup(Repairable& member);
    float OverlayScore(Vector2Int groupCentre) const;
    void SpawnUI();
    void TakeOverlay();
    void ShowTimer();
    void ScheduleNotification();
    void Deliver();
    void Guide() const;
    void BeginRepair();
    void DoRepairDirect();
    void Replace(const GameLevel& level, Vector2Int cell, float turn);
    void UnlockLevel() const;

    std::shared_ptr<Group> _group;
    bool _isRepaired = false;
};
