/*
 * Shows one condition of a quest and keeps it current. Populate takes the condition and draws
 * everything once; after that OnUpdate polls it for progress, while UpdateUI is called from
 * outside when the step becomes completed or current. While enabled, the view also listens for
 * unlocked levels, which make it ask the condition again about the find button.
 */
#include "game/progression/questviews/QuestStepView.h"

#include "core/reflection/Describe.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/board/level/GameLevel.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/scenes/LevelUnlockManager.h"
#include "game/menus/sound/SoundManager.h"
#include "game/progression/conditions/TutorialCondition.h"
#include "game/progression/questviews/QuestProgress.h"

DESCRIBE(QuestStepView)
    .Field("text", &QuestStepView::text)
    .Field("findButton", &QuestStepView::findButton)
    .Field("checkmark", &QuestStepView::checkmark)
    .Field("iconImage", &QuestStepView::iconImage)
    .Field("progressFill", &QuestStepView::progressFill)
    .Field("progressText", &QuestStepView::progressText);

void QuestStepView::OnCreated() {
    if (findButton)
        findButton->onClick.Subscribe(this, &QuestStepView::FindButtonPressed);
}

void QuestStepView::OnEnabled() {
    if (AppInterface::LevelUnlockManager)
        AppInterface::LevelUnlockManager->LevelUnlocked.Subscribe(this, &QuestStepView::OnLevelUnlocked);
}

void QuestStepView::OnDisabled() {
    if (AppInterface::LevelUnlockManager)
        AppInterface::LevelUnlockManager->LevelUnlocked.Unsubscribe(this);
}

void QuestStepView::Populate(TutorialCondition& step, bool completed, bool current) {
    _step = step;
    _curProgress = 0;
    if (text)
        text->SetText(step.Description());
    if (iconImage)
        iconImage->sprite = step.Icon();
    // The bar starts empty and _curProgress at 0, though the label shows the true count at once.
    // With 3 of 5 done and no bar value from the condition, the first update finds 3 against 0 and
    // runs the bar up to 0.6.
    QuestProgress::SetFill(progressFill, 0, step.MaxProgress());
    QuestProgress::ShowCount(progressText, step.Progress(), step.MaxProgress());
    UpdateUI(completed, current);
}

void QuestStepView::UpdateUI(bool completed, bool current) {
    if (checkmark)
        checkmark->SetActive(completed);
    // Reads _step for a current, unmet step, so Populate must have run before.
    if (findButton)
        findButton->Owner().SetActive(current && !completed && _step->ShouldShowFindButton());
}

void QuestStepView::FindButtonPressed() {
    SoundManager::Play(&SoundManager::Tap1);
    if (_step)
        _step->FindAction();
}

void QuestStepView::OnLevelUnlocked() {
    if (_step && findButton)
        findButton->Owner().SetActive(_step->ShouldShowFindButton());
}

void QuestStepView::OnUpdate() {
    // Steps count what is on the board, and between two levels there is none: the quest waits too.
    if (!_step || !GameLevel::Current())
        return;

    // Zero or more is used as the fill directly; a negative value leaves the fill to the counts
    // below.
    const float bar = _step->ProgressBar();
    if (bar >= 0 && progressFill)
        progressFill->fillAmount = bar;

    const int progress = _step->Progress();
    // The exchange stores the new count and yields the old one, so an unchanged count doesn't
    // restart the tween on every update.
    if (progress == std::exchange(_curProgress, progress))
        return;
    QuestProgress::ShowCount(progressText, progress, _step->MaxProgress());
    if (bar < 0)
        QuestProgress::AnimateFill(progressFill, progress, _step->MaxProgress());
}
