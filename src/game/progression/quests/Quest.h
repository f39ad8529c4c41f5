#pragma once

#include "core/containers/OrderedMap.h"
#include "game/foundation/persistence/PersistedObject.h"

class BaseItemScript;
class IQuestStep;
class Sprite;
class TutorialCondition;

/// Which list a quest belongs to, for the quest window's filters and markers.
enum class QuestCategory {
    /// The main story.
    Story,
    /// Extra quests beside it.
    Bonus,
    /// Those of a timed event.
    Event,
};

struct QuestState {
    /// The number of steps once the quest is completed.
    int currentStep = 0;
    /// Tutorial steps that were passed over unfinished and are still polled.
    std::vector<int> fallThroughSteps;
    int completedConditions = 0;
    /// The records of the persisted conditions, by their `ID`.
    OrderedMap<std::string, Value> stepData;
};

/// A row of steps, its active children, that the player passes one after another to earn a reward.
class Quest : public PersistedObjectBase<QuestState> {
public:
    static constexpr int NoStep = -1;

    /// Collects the steps and numbers their names.
    virtual void Initialize();

    const std::string& Name() const { return Owner().Name(); }
    const std::vector<Ref<IQuestStep>>& Steps() const { return _steps; }
    int StepCount() const { return static_cast<int>(_steps.size()); }
    /// The index of the step to pass next; the number of steps once the quest is completed.
    int CurrentStep() const { return InternalState().currentStep; }
    /// Every step is passed.
    bool IsCompleted() const { return CurrentStep() >= StepCount(); }

    /// The step at that index if it is a condition that the player sees, or null.
    TutorialCondition* VisibleConditionAt(int index) const;
    /// The index of the visible condition to meet next, or `NoStep`.
    int GetNextCondition() const;
    int CompletedConditions() const { return InternalState().completedConditions; }
    int TotalConditions() const { return _totalConditions; }

    /// Only ever moves forward.
    void SkipToStep(int stepToSkipTo);
    void CheckCompleted();
    /// Hands the rewards to the celebration window and starts the follow-ups.
    void Collect();
    /// Opens the quest's details as the "New Quest!" popup.
    void ShowPopup();
    /// Replaces it by a fresh copy of the same quest.
    void CancelAndReassign();

    std::string ID() const override { return Name(); }
    PersistedObjectRegistrationMode RegistrationMode() const override;
    using RecordKeeper::LoadState;
    void LoadState(const Value& loadedState) override;
    void LoadDefaultState() override;
    void NotifyStateChanged() override;

    /// With the index of the step just passed.
    Event<Quest&, int> CompletedStep;
    Event<Quest&> Completed;
    Event<Quest&> Collected;
    Event<Quest&> Cancelled;

    /// "New Quest!" pops up when this step becomes the current one; never if it is negative.
    int showPopupStep = 0;
    /// The items that collecting it grants.
    std::vector<Ref<BaseItemScript>> itemRewards;
    /// How many of each of `itemRewards`, in the same order.
    std::vector<int> itemRewardCounts;
    /// The gold that collecting it grants.
    int goldReward = 0;
    /// The energy that collecting it grants.
    int energyReward = 0;
    /// The gems that collecting it grants.
    int gemsReward = 0;
    /// The experience that collecting it grants.
    int expReward = 0;
    /// Its picture in the quest views and the celebration.
    Sprite* icon = nullptr;
    /// Shown in place of the icon.
    Ref<BaseItemScript> questGiver;
    /// Its title.
    std::string displayName;
    /// The text under its title in the quest views.
    std::string description;
    /// The quests that start once it is collected, but for those that the player has had before.
    std::vector<Ref<Quest>> questsOnComplete;
    /// Higher comes first in the windows.
    int uiPriority = 0;
    /// The tab of the quest list that it stands under, and what it sorts by first.
    QuestCategory category = QuestCategory::Story;
    /// In no window. It collects itself, and grants nothing.
    bool invisible = false;
    /// Conditions ahead of the current one are checked too.
    bool canSkipConditionSteps = true;

protected:
    virtual bool DestroyOnCollect() const { return true; }

    void OnCreated() override;
    void OnDisabled() override;

private:
    void OnUpdate() override;

    TutorialCondition* ConditionAt(int index) const;
    void PollCurrentStep();
    void PollFallThroughSteps();
    void CheckConditionsAhead();
    void PassCurrentStep();
    void ShowRewards() const;
    void StoreStepRecords();

    std::vector<Ref<IQuestStep>> _steps;
    std::vector<Ref<IPersistedObject>> _persistedSteps;
    int _totalConditions = 0;
};
