/*
 * Ties one HUD button to one quest: Populate shows the quest's present state and subscribes to its
 * events, which keep the button up to date. The click handler is attached on creation but uses the
 * quest without a check, so Populate must run before the button can be pressed.
 */
#include "game/progression/questviews/QuestHudButton.h"

#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/util/ObjectUniqueName.h"
#include "game/menus/UIManager.h"
#include "game/progression/quests/Quest.h"
#include "game/progression/questviews/QuestProgress.h"

DESCRIBE(QuestHudButton)
    .Field("portraitImage", &QuestHudButton::portraitImage, FieldFlags::Required)
    .Field("button", &QuestHudButton::button, FieldFlags::Required)
    .Field("notificationObject", &QuestHudButton::notificationObject, FieldFlags::Required)
    .Field("finishedObject", &QuestHudButton::finishedObject, FieldFlags::Required)
    .Field("progressText", &QuestHudButton::progressText)
    .Field("uniqueNameObject", &QuestHudButton::uniqueNameObject)
    .Field("uniqueNameFormat", &QuestHudButton::uniqueNameFormat)
    .Method("Populate", &QuestHudButton::Populate);

void QuestHudButton::OnCreated() {
    button->onClick.Subscribe(this, &QuestHudButton::Button_Clicked);
}

// The leading colons are needed because the member function Quest() hides the class name inside
// this class.
void QuestHudButton::Populate(::Quest& quest) {
    _quest = quest;
    quest.CompletedStep.Subscribe(this, &QuestHudButton::OnStepCompleted);
    quest.Completed.Subscribe(this, [this] { finishedObject->SetActive(true); });

    portraitImage->sprite = quest.icon;
    // Only a quest still at its first step counts as new. One restored at step 2 shows no mark
    // until it passes another step.
    notificationObject->SetActive(quest.CurrentStep() == 0);
    finishedObject->SetActive(quest.IsCompleted());
    if (uniqueNameObject)
        uniqueNameObject->SetUniqueName(Format(uniqueNameFormat, quest.Name()));
    UpdateProgressText();
}

void QuestHudButton::UpdateProgressText() {
    QuestProgress::ShowCount(progressText, _quest->CompletedConditions(), _quest->TotalConditions());
}

void QuestHudButton::OnStepCompleted() {
    notificationObject->SetActive(true);
    UpdateProgressText();
}

void QuestHudButton::Button_Clicked() {
    // A finished quest is collected without opening its details, and the button goes with it. The
    // early return keeps the window from opening as well.
    if (_quest->IsCompleted()) {
        Destroy(Owner());
        _quest->Collect();
        return;
    }
    // The false asks for this quest alone, without pages for the others.
    AppInterface::UIManager->ShowQuestDetailsWindow(*_quest, false);
    notificationObject->SetActive(false);
}
