/*
 * Walks a quest through its steps, which are components on active child objects, gathered in child
 * order. Each update polls the current step and the fall-through steps left behind, and may look
 * ahead for conditions already met. Advances go through SkipToStep, which passes the steps one by
 * one and then checks for completion. A completed quest waits for Collect, which spawns the
 * follow-ups; an invisible one collects itself. Steps with state of their own are saved inside the
 * quest's record.
 */
#include "game/progression/quests/Quest.h"

#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "engine/render/Sprite.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/level/GameLevel.h"
#include "game/economy/analytics/CustomEvents.h"
#include "game/economy/wallet/Reward.h"
#include "game/foundation/AppInterface.h"
#include "game/menus/UIManager.h"
#include "game/progression/celebration/CelebrationMenu.h"
#include "game/progression/conditions/TutorialCondition.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/questviews/QuestDetailsWindow.h"
#include "game/progression/tutorial/TutorialStep.h"

#include <algorithm>

DESCRIBE_ENUM(QuestCategory, Story, Bonus, Event);

DESCRIBE_SAVED(QuestState)
    .Field("currentStep", &QuestState::currentStep)
    .Field("fallThroughSteps", &QuestState::fallThroughSteps)
    .Field("completedConditions", &QuestState::completedConditions)
    .Field("stepData", &QuestState::stepData);

DESCRIBE(Quest)
    .Field("showPopupStep", &Quest::showPopupStep)
    .Field("itemRewards", &Quest::itemRewards)
    .Field("itemRewardCounts", &Quest::itemRewardCounts)
    .Field("goldReward", &Quest::goldReward)
    .Field("energyReward", &Quest::energyReward)
    .Field("gemsReward", &Quest::gemsReward)
    .Field("expReward", &Quest::expReward)
    .Field("icon", &Quest::icon)
    .Field("questGiver", &Quest::questGiver)
    .Field("displayName", &Quest::displayName)
    .Field("description", &Quest::description)
    .Field("questsOnComplete", &Quest::questsOnComplete)
    .Field("uiPriority", &Quest::uiPriority)
    .Field("category", &Quest::category)
    .Field("invisible", &Quest::invisible)
    .Field("canSkipConditionSteps", &Quest::canSkipConditionSteps)
    .Property("CurrentStep", &Quest::CurrentStep)
    .Property("IsCompleted", &Quest::IsCompleted)
    .Method("SkipToStep", &Quest::SkipToStep)
    .Method("Collect", &Quest::Collect)
    .Method("ShowPopup", &Quest::ShowPopup)
    .Method("CancelAndReassign", &Quest::CancelAndReassign);

// The steps have to be gathered before loading, which clamps the step index to their number and
// hands them their records.
void Quest::OnCreated() {
    Initialize();
    LoadState();
}

void Quest::Initialize() {
    for (SceneObject* child : Owner().Children()) {
        // An inactive child takes no index, so switching one off shifts the numbers of the steps
        // after it, which `showPopupStep` and saved records refer to.
        IQuestStep* step = child->IsActiveSelf() ? child->GetComponent<IQuestStep>() : nullptr;
        if (!step)
            continue;

        const int index = StepCount();
        child->SetName(Format("{0} - {1}", index, child->Name()));
        _steps.emplace_back(step);
        if (VisibleConditionAt(index))
            ++_totalConditions;
        if (auto* persisted = child->GetComponent<IPersistedObject>()) {
            _persistedSteps.emplace_back(persisted);
            // A change in a step counts as a change of the quest, whose NotifyStateChanged copies
            // the step's state into the quest's record.
            persisted->StateChanged.Subscribe(this, &Quest::NotifyStateChanged);
        }
    }
}

void Quest::OnDisabled() {
    for (const Ref<IPersistedObject>& step : _persistedSteps) {
        if (step)
            step->StateChanged.Unsubscribe(this);
    }
}

// Null for an index out of range as well as for a step of another kind. Callers rely on this when
// the current step equals StepCount, as in a completed quest.
TutorialCondition* Quest::ConditionAt(int index) const {
    return index >= 0 && index < StepCount() ? dynamic_cast<TutorialCondition*>(_steps[index].Get()) : nullptr;
}

TutorialCondition* Quest::VisibleConditionAt(int index) const {
    TutorialCondition* condition = ConditionAt(index);
    return condition && !condition->isHiddenInstantFinish ? condition : nullptr;
}

int Quest::GetNextCondition() const {
    for (int index = CurrentStep(); index < StepCount(); ++index) {
        if (VisibleConditionAt(index))
            return index;
    }
    return NoStep;
}

void Quest::OnUpdate() {
    if (!HasState() || IsCompleted() || !GameLevel::Current())
        return;

    PollCurrentStep();
    PollFallThroughSteps();
    // If polling has just completed the quest, ConditionAt gives null and there is no look ahead.
    if (canSkipConditionSteps && ConditionAt(CurrentStep()))
        CheckConditionsAhead();
}

void Quest::PollCurrentStep() {
    const int index = CurrentStep();
    IQuestStep& step = *_steps[index];
    if (!step.CheckConditions()) {
        const auto* tutorialStep = dynamic_cast<TutorialStep*>(&step);
        if (!tutorialStep || !tutorialStep->isFallthroughStep)
            return;
        // An unfinished fall-through step does not hold the quest up: its index is kept for
        // PollFallThroughSteps, and the quest moves on. SkipToStep below then announces the
        // changed record.
        InternalState().fallThroughSteps.push_back(index);
    }
    SkipToStep(index + 1);
}

void Quest::PollFallThroughSteps() {
    // Loops over a copy, since erasing from the list during the loop would invalidate its
    // iterators.
    for (const int index : std::vector(InternalState().fallThroughSteps)) {
        if (!_steps[index]->CheckConditions())
            continue;
        std::erase(InternalState().fallThroughSteps, index);
        NotifyStateChanged();
    }
}

// Checking also starts the later conditions listening, so what the player does early is not lost.
void Quest::CheckConditionsAhead() {
    // Say steps 0 to 2 are conditions, the quest is at 0 and only 2 is met. If all are skippable,
    // `skipPast` becomes 2 and the quest moves to step 3. If step 1 is not, `lastSkippable` stays
    // 0 and the quest moves only to step 1. If step 0 is not, nothing is skipped.
    int lastSkippable = NoStep;
    int skipPast = NoStep;
    bool isPastSkippableRun = false;
    for (int index = CurrentStep(); index < StepCount(); ++index) {
        isPastSkippableRun = isPastSkippableRun || !_steps[index]->IsSkippable();
        if (!isPastSkippableRun)
            lastSkippable = index;

        TutorialCondition* condition = ConditionAt(index);
        if (!condition || !condition->CheckConditions())
            continue;
        skipPast = lastSkippable;
        if (isPastSkippableRun)
            break;
    }
    if (skipPast != NoStep)
        SkipToStep(skipPast + 1);
}

void Quest::SkipToStep(int stepToSkipTo) {
    // StepCount is a valid target and means completed.
    int target = std::clamp(stepToSkipTo, 0, StepCount());
    // Hidden conditions at the target are passed along with the rest. The loop ends at StepCount
    // at the latest, where ConditionAt is null.
    while (ConditionAt(target) && ConditionAt(target)->isHiddenInstantFinish)
        ++target;
    if (target == CurrentStep())
        return;

    while (CurrentStep() < target)
        PassCurrentStep();
    CheckCompleted();
    NotifyStateChanged();
}

void Quest::PassCurrentStep() {
    // The index advances first, so the log and the listeners of CompletedStep see the quest at its
    // new step and receive the passed one separately.
    const int passed = InternalState().currentStep++;
    // Counts the same visible conditions that Initialize counted into `_totalConditions`, so the
    // two can be compared.
    if (VisibleConditionAt(passed))
        ++InternalState().completedConditions;
    if (TutorialCondition* condition = ConditionAt(passed))
        condition->Cleanup();

    CustomEvents::LogQuestProgress(*this);
    CompletedStep.Raise(*this, passed);
    // Covers steps that are entered by advancing; a popup for step 0 comes from LoadDefaultState.
    if (CurrentStep() == showPopupStep)
        ShowPopup();
}

void Quest::CheckCompleted() {
    if (!IsCompleted())
        return;

    Completed.Raise(*this);
    Owner().SetActive(false);
    if (invisible)
        Collect();
}

void Quest::Collect() {
    // A collected quest lasts until the frame ends, within reach of a second press.
    if (Owner().IsDoomed())
        return;
    if (!invisible)
        ShowRewards();
    Collected.Raise(*this);

    for (const Ref<Quest>& followUp : questsOnComplete) {
        // A follow-up that the player has already received, perhaps through another quest, is not
        // given again.
        if (!AppInterface::QuestManager->HasEverReceivedQuest(*followUp))
            AppInterface::QuestManager->SpawnQuest(*followUp);
    }

    if (DestroyOnCollect())
        Destroy(Owner());
    else
        Owner().SetActive(false);
}

void Quest::ShowRewards() const {
    const Reward granted{.goldAmount = goldReward,
                         .gemsAmount = gemsReward,
                         .energyAmount = energyReward,
                         .items = itemRewards,
                         .itemAmounts = itemRewardCounts};
    granted.LogGranted(Format("{0}_{1}", GetType().Name(), Name()), nullptr);

    const Ref<CelebrationMenu> window = AppInterface::UIManager->ShowCelebrationMenu(
        "Quest Complete!", icon, 0, energyReward, gemsReward, goldReward, expReward, itemRewards, itemRewardCounts);
    window->ShowSubtitle(displayName);
}

void Quest::ShowPopup() {
    const Ref<QuestDetailsWindow> window = AppInterface::UIManager->ShowQuestDetailsWindow(*this, false);
    window->AnnounceAsNew();
}

void Quest::CancelAndReassign() {
    Cancelled.Raise(*this);
    Destroy(Owner());
    AppInterface::QuestManager->SpawnQuest(*this);
}

PersistedObjectRegistrationMode Quest::RegistrationMode() const {
    return PersistedObjectRegistrationMode::Manual;
}

void Quest::LoadDefaultState() {
    RecordKeeper::LoadDefaultState();
    for (const Ref<IPersistedObject>& step : _persistedSteps)
        step->LoadDefaultState();
    // Puts the steps' default states into the quest's new record, so that it is complete before
    // anything changes.
    StoreStepRecords();

    // Last, because the popup reads the steps' counters.
    if (showPopupStep == 0)
        ShowPopup();
}

void Quest::LoadState(const Value& loadedState) {
    RecordKeeper::LoadState(loadedState);

    // The record may be from a version in which the quest had more steps.
    QuestState& state = InternalState();
    state.currentStep = std::clamp(state.currentStep, 0, StepCount());
    std::erase_if(state.fallThroughSteps, [this](int index) { return index < 0 || index >= StepCount(); });

    for (const Ref<IPersistedObject>& step : _persistedSteps) {
        // A step without a record, such as one added to the quest since the save, starts from its
        // defaults.
        if (const Value record = state.stepData.GetOr(step->ID()))
            step->LoadState(record);
        else
            step->LoadDefaultState();
    }
}

void Quest::NotifyStateChanged() {
    // Comes first, so that the quest's record holds the steps' latest states when the change is
    // announced.
    StoreStepRecords();
    RecordKeeper::NotifyStateChanged();
}

void Quest::StoreStepRecords() {
    // Records are stored by step ID, not by position, so a changed order of steps does not mix
    // them up. Steps that no longer exist keep their last stored record.
    for (const Ref<IPersistedObject>& step : _persistedSteps) {
        if (step)
            InternalState().stepData[step->ID()] = step->State();
    }
}
