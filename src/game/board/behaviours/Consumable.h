#pragma once

#include "game/board/items/BaseItemTappableUI.h"
#include "game/foundation/persistence/PersistedItemComponent.h"

class ClearProgressBar;
class Tarnia;

struct ConsumableState {
    /// The items still to drop. Empty after a whole use, so that the next stage's are taken.
    std::vector<int> dropItemIDs;
    int usesSoFar = 0;
    bool readyToCollect = false;
    // The amounts still to pay.
    int energyOnConsume = 0;
    int goldOnConsume = 0;
    int gemsOnConsume = 0;
    int expOnConsume = 0;
};

/// The cost and the drops of a use after the first.
struct ConsumableStage {
    /// The energy that the use costs.
    int energyToConsume = 0;
    /// The items that the use drops.
    std::vector<Ref<BaseItemScript>> itemsOnConsume;
};

/// A board item that is cleared or opened with a tap, and drops currencies and items.
class Consumable : public PersistedItemComponent<ConsumableState>, public BaseItemTappableUI {
public:
    /// A use has dropped everything.
    static GameStatic<Event<Consumable&>> Cleared;

    void DidTapItemUi() override;
    /// Whether a use may start now; if not, `reason` may say why.
    bool CanConsume(std::string* reason = nullptr) const;
    /// Pays out, and counts the use unless some drops found no room.
    void Collect() { TryCollect(); }
    void SetItemsToDrop(std::vector<Ref<BaseItemScript>> items);

    // A wait before it can be used. It is not saved.
    void SetCountdown(int seconds);
    int GetRemainingSeconds() const;
    /// In whole seconds since the year 2000 began, on the game clock.
    int GetUnlockTimestamp() const { return _consumableTimestamp; }
    void SetUnlockTimestamp(int timestamp) { _consumableTimestamp = timestamp; }

    using RecordKeeper::LoadState;
    void LoadState(const Value& loadedState) override;
    void LoadDefaultState() override;
    void NotifyStateChanged() override;

    // The first use pays these.
    /// The gold that the first use drops.
    int goldOnConsume = 0;
    /// The gems that the first use drops.
    int gemsOnConsume = 0;
    /// The experience that the first use drops.
    int expOnConsume = 0;
    /// The energy that the first use drops.
    int energyOnConsume = 0;
    /// The energy that the first use costs.
    int energyToConsume = 0;
    /// The items that the first use drops.
    std::vector<Ref<BaseItemScript>> itemsOnConsume;
    /// Seconds before the first use may start.
    int consumableCountdown = 0;
    /// The cook walks over and does the work, taking `tarniaConsumeTime`.
    bool useTarniaToConsume = true;
    /// Seconds that the cook works.
    float tarniaConsumeTime = 0.5f;
    /// How many uses clear it.
    int numberOfUses = 1;
    /// The last one repeats.
    std::vector<ConsumableStage> subsequentStages;
    /// The bar over it that counts the uses left.
    Ref<ClearProgressBar> progressUIStandalone;
    /// Drops arrive as flying icons, instead of sliding out.
    bool spawnItemDoobers = false;
    /// Shows the model of the first drop.
    Ref<SceneObject> itemPreviewAttach;
    /// The compendium names it among the ways to get its drops.
    bool showInObtaining = true;

protected:
    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;

private:
    void OnUpdate() override;
    int UsesLeft() const { return numberOfUses - InternalState().usesSoFar; }
    const ConsumableStage* CurrentStage() const;
    std::string RefusalForRoom() const;
    void Refuse(const std::string& reason) const;
    void SpendEnergy();
    void DoConsume();
    Routine WorkWithCook(Ref<Tarnia> cook, Vector2Int spot);
    bool TryCollect();
    bool DropRewards();
    float DropCurrencies();
    bool Drop(BaseItemScript& item, float delay);
    void StoreDrops();
    void SetShowUI(bool show);
    void CreatePreview();

    int _consumableTimestamp = -1;
    bool _isConsuming = false;
    bool _isShowingUI = false;
    Ref<ClearProgressBar> _progressUI;
};
