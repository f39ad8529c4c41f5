/*
 * Fills a template with one quest and keeps it in step as conditions are met. Populate drops what
 * was made for the previous quest, subscribes to the new one's CompletedStep, and builds the
 * heading, step lines, rewards and category markers. Quest_CompletedStep is the shared refresh:
 * Populate calls it directly for the first state, and the quest's event calls it afterwards.
 * _stepViews maps a step's index to its line, and together with _rewardCells it records what Clear
 * must destroy.
 */
#include "game/progression/questviews/QuestView.h"

#include "core/reflection/Describe.h"
#include "engine/animation/tweens/TweenAnimation.h"
#include "engine/scene/Time.h"
#include "engine/ui/Ui.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Text.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/showcase/ItemShowcaseNode.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/util/ObjectUniqueName.h"
#include "game/kitchen/cards/CraftingItemView.h"
#include "game/menus/UIManager.h"
#include "game/menus/sound/SoundManager.h"
#include "game/progression/celebration/CelebrationCurrencyReward.h"
#include "game/progression/conditions/TutorialCondition.h"
#include "game/progression/quests/Quest.h"
#include "game/progression/questviews/QuestProgress.h"
#include "game/progression/questviews/QuestStepView.h"

DESCRIBE(QuestView)
    .Field("titleText", &QuestView::titleText)
    .Field("descriptionText", &QuestView::descriptionText)
    .Field("portrait", &QuestView::portrait)
    .Field("questGiverShowcase", &QuestView::questGiverShowcase)
    .Field("uniqueName", &QuestView::uniqueName)
    .Field("badgeObject", &QuestView::badgeObject)
    .Field("categories", &QuestView::categories)
    .Field("categoryObjects", &QuestView::categoryObjects)
    .Field("progressText", &QuestView::progressText)
    .Field("progressFillImage", &QuestView::progressFillImage)
    .Field("currentStepView", &QuestView::currentStepView)
    .Field("nextStepAnimation", &QuestView::nextStepAnimation)
    .Field("questStepViewPrefab", &QuestView::questStepViewPrefab)
    .Field("questStepViewParent", &QuestView::questStepViewParent)
    .Field("currencyRewardPrefab", &QuestView::currencyRewardPrefab)
    .Field("itemRewardPrefab", &QuestView::itemRewardPrefab)
    .Field("rewardViewParent", &QuestView::rewardViewParent)
    .Field("collectButton", &QuestView::collectButton)
    .Field("collectBg", &QuestView::collectBg)
    .Field("infoButton", &QuestView::infoButton);

void QuestView::OnCreated() {
    if (collectButton)
        collectButton->onClick.Subscribe(this, &QuestView::CollectButton_Clicked);
    if (infoButton)
        infoButton->onClick.Subscribe(this, &QuestView::InfoButton_Clicked);
}

void QuestView::Populate(Quest& quest) {
    // Must come before _quest is replaced, because Clear unsubscribes from the quest that is still
    // stored there.
    Clear();
    _quest = quest;
    quest.CompletedStep.Subscribe(this, &QuestView::Quest_CompletedStep);

    PopulateHeading();
    PopulateSteps();
    // Sets the bar without animation, so the tween that the refresh below starts has no distance
    // to cover and a newly opened view doesn't run up from empty.
    QuestProgress::SetFill(progressFillImage, quest.CompletedConditions(), quest.TotalConditions());
    // Names the step before the current one as just passed. On the first step this is -1, which
    // has no line, so nothing is moved.
    Quest_CompletedStep(quest, quest.CurrentStep() - 1);
    PopulateRewards();
    PopulateCategory();
    // Comes after the refresh, which can still reorder the lines and switch their buttons and
    // check marks.
    if (questStepViewParent)
        Ui::RebuildLayout(*questStepViewParent);
}

void QuestView::Clear() {
    if (_quest)
        _quest->CompletedStep.Unsubscribe(this);
    // Without this, a next quest that stands at the same index as the last one would look already
    // shown, and currentStepView would keep the old condition.
    _shownCondition.reset();
    // The exchange empties the member before the loop destroys the old lines, so _stepViews holds
    // no view that is being destroyed.
    for (const auto& [index, view] : std::exchange(_stepViews, {}))
        Destroy(view->Owner());
    for (const Ref<SceneObject>& cell : std::exchange(_rewardCells, {}))
        Destroy(cell.Get());
}

void QuestView::PopulateHeading() {
    // The showcase needs both the widget and a giver; otherwise the portrait takes its place.
    const bool showsGiver = questGiverShowcase && _quest->questGiver;
    if (questGiverShowcase)
        questGiverShowcase->Owner().SetActive(showsGiver);
    if (showsGiver)
        questGiverShowcase->SetShownItem(_quest->questGiver);
    if (portrait) {
        portrait->Owner().SetActive(!showsGiver);
        portrait->sprite = _quest->icon;
    }

    if (titleText)
        titleText->SetText(_quest->displayName);
    if (descriptionText)
        descriptionText->SetText(_quest->description);
    if (uniqueName && !_quest->displayName.empty())
        uniqueName->SetUniqueName(_quest->displayName);
}

void QuestView::PopulateSteps() {
    if (!questStepViewParent || !questStepViewPrefab)
        return;

    const int current = _quest->CurrentStep();
    const int next = _quest->GetNextCondition();
    for (int place = 0; place < _quest->StepCount(); ++place) {
        // Starts at the current step and wraps round, which puts the passed steps last: with 5
        // steps and step 2 current, the order is 2, 3, 4, 0, 1. Steps without a visible condition
        // get no line and no entry in _stepViews.
        const int index = (current + place) % _quest->StepCount();
        if (TutorialCondition* condition = _quest->VisibleConditionAt(index)) {
            QuestStepView* view = Instantiate(questStepViewPrefab, questStepViewParent);
            view->Populate(*condition, index < current, index == next);
            _stepViews[index] = view;
        }
    }
    ScrollStepsToTop();
}

void QuestView::ScrollStepsToTop() {
    if (auto* list = questStepViewParent ? questStepViewParent->GetComponentInParent<ScrollView>() : nullptr)
        list->SetNormalizedPosition({0, 1});
}

void QuestView::HoldStepsAtTop(float seconds) {
    StartRoutine(KeepStepsAtTop(seconds));
}

Routine QuestView::KeepStepsAtTop(float seconds) {
    // The end is fixed once at the start, and the position is set again on every frame until then.
    // A duration of zero or less does nothing.
    for (const float end = Time::Now() + seconds; Time::Now() < end;) {
        ScrollStepsToTop();
        co_await NextFrame();
    }
}

void QuestView::PopulateRewards() {
    if (!rewardViewParent)
        return;
    if (currencyRewardPrefab)
        PopulateCurrencyRewards();
    // Items and counts are paired by index, so lists of different lengths show no item rewards at
    // all. The currency cells are made before this check and stay.
    if (!itemRewardPrefab || _quest->itemRewards.size() != _quest->itemRewardCounts.size())
        return;

    for (std::size_t i = 0; i < _quest->itemRewards.size(); ++i) {
        CraftingItemView* slot = Instantiate(itemRewardPrefab, rewardViewParent);
        slot->Populate(_quest->itemRewards[i], _quest->itemRewardCounts[i]);
        _rewardCells.emplace_back(slot->Owner());
    }
}

void QuestView::PopulateCurrencyRewards() {
    const UIManager& ui = *AppInterface::UIManager;
    const std::pair<Sprite*, int> rewards[] = {{ui.energyIcon, _quest->energyReward},
                                               {ui.expIcon, _quest->expReward},
                                               {ui.coinIcon, _quest->goldReward},
                                               {ui.gemIcon, _quest->gemsReward}};
    for (const auto& [icon, amount] : rewards) {
        if (amount <= 0)
            continue;
        CelebrationCurrencyReward* cell = Instantiate(currencyRewardPrefab, rewardViewParent);
        cell->Populate(icon, amount);
        _rewardCells.emplace_back(cell->Owner());
    }
}

void QuestView::PopulateCategory() {
    // Stops at the shorter list; a marker without a category at its place keeps the state that the
    // template gave it.
    for (std::size_t i = 0; i < std::min(categories.size(), categoryObjects.size()); ++i)
        categoryObjects[i]->SetActive(categories[i] == _quest->category);
}

void QuestView::Quest_CompletedStep(Quest& quest, int step) {
    QuestProgress::ShowCount(progressText, quest.CompletedConditions(), quest.TotalConditions());
    QuestProgress::AnimateFill(progressFillImage, quest.CompletedConditions(), quest.TotalConditions());
    if (collectButton)
        collectButton->Owner().SetActive(quest.IsCompleted());
    if (collectBg)
        collectBg->SetActive(quest.IsCompleted());

    const int next = quest.GetNextCondition();
    // Restarts the change of step only when the index differs, so a refresh that leaves the next
    // condition alone doesn't replay the animation.
    if (currentStepView && _shownCondition != next)
        ShowCurrentCondition(next);
    UpdateStepViews(step, next);
}

void QuestView::ShowCurrentCondition(int index) {
    _shownCondition = index;
    // Drops a change still waiting from an earlier step, which would otherwise put its outdated
    // condition into the view later.
    Tweens::Kill(*currentStepView);
    TutorialCondition* condition = _quest->VisibleConditionAt(index);
    // With no visible condition at this index, the view is hidden and keeps its old content.
    currentStepView->Owner().SetActive(condition != nullptr);
    if (!condition)
        return;

    // Kept as a callback because it runs either at once, when there is no animation, or from the
    // sequence below.
    const Action populate =
        Weak(condition, [view = currentStepView, condition] { view->Populate(*condition, false, true); });
    if (!nextStepAnimation) {
        populate();
        return;
    }
    nextStepAnimation->Restart();
    // Waits until the animation is half over: a delay of 0.2 and a duration of 0.6 give 0.5.
    Tweens::Sequence(*currentStepView)
        .AppendInterval(nextStepAnimation->delay + nextStepAnimation->duration / 2)
        .AppendCallback(populate);
}

void QuestView::UpdateStepViews(int passedStep, int next) {
    // Gives the order that PopulateSteps would build afresh: when step 2 of 0 to 4 is passed, 2,
    // 3, 4, 0, 1 becomes 3, 4, 0, 1, 2.
    if (const Ref<QuestStepView> passed = _stepViews.GetOr(passedStep))
        passed->Owner().SetAsLastSibling();
    // Steps before the next condition count as completed; NoStep means that none is left, so every
    // line gets its check mark.
    for (const auto& [index, view] : _stepViews)
        view->UpdateUI(index < next || next == Quest::NoStep, index == next);
}

void QuestView::InfoButton_Clicked() {
    if (!_quest)
        return;
    SoundManager::Play(&SoundManager::MenuTap);
    AppInterface::UIManager->ShowQuestDetailsWindow(*_quest, false);
}

void QuestView::CollectButton_Clicked() {
    AppInterface::UIManager->CloseAllNonOverlayWindows();
    // A view can outlast its quest by the time that its window takes to close.
    if (_quest)
        _quest->Collect();
}
