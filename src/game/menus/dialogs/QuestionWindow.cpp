/*
 * Sets up one window as either a question or an alert, depending on which Populate is called. Each
 * form hides the buttons of the other and binds its own through Bind, which adds the closing of
 * the window. ShowItem is a separate, optional step for questions about an item.
 */
#include "game/menus/dialogs/QuestionWindow.h"

#include "core/reflection/Describe.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "game/kitchen/cards/CraftingItemView.h"

DESCRIBE(QuestionWindow)
    .Field("titleText", &QuestionWindow::titleText)
    .Field("questionText", &QuestionWindow::questionText)
    .Field("yesButton", &QuestionWindow::yesButton, FieldFlags::Required)
    .Field("noButton", &QuestionWindow::noButton, FieldFlags::Required)
    .Field("confirmButton", &QuestionWindow::confirmButton)
    .Field("yesButtonText", &QuestionWindow::yesButtonText)
    .Field("noButtonText", &QuestionWindow::noButtonText)
    .Field("confirmButtonText", &QuestionWindow::confirmButtonText)
    .Field("itemView", &QuestionWindow::itemView);

void QuestionWindow::Populate(const std::string& title, const std::string& question, Action yesAction,
                              Action noAction) {
    SetTexts(title, question);
    Populate(std::move(yesAction), std::move(noAction));
}

// For windows whose texts are already in place: the title and question are left alone.
void QuestionWindow::Populate(Action yesAction, Action noAction) {
    if (confirmButton)
        confirmButton->Owner().SetActive(false);
    Bind(*yesButton, std::move(yesAction));
    Bind(*noButton, std::move(noAction));
}

void QuestionWindow::Populate(const std::string& title, const std::string& question, Action confirmAction) {
    SetTexts(title, question);
    yesButton->Owner().SetActive(false);
    noButton->Owner().SetActive(false);
    if (confirmButton)
        Bind(*confirmButton, std::move(confirmAction));
}

// Unlike the other optional parts, itemView is not checked here, so the window must have one.
void QuestionWindow::ShowItem(BaseItemScript& item, int count) {
    itemView->Owner().SetActive(true);
    itemView->Populate(&item, count, {.expandDummies = false, .showQtyOne = true});
}

void QuestionWindow::SetTexts(const std::string& title, const std::string& question) {
    if (titleText)
        titleText->SetText(title);
    if (questionText)
        questionText->SetText(question);
}

// The action is subscribed ahead of CloseMenu so that it runs while the window is still open. With
// an empty action the button just closes the window.
void QuestionWindow::Bind(Button& button, Action action) {
    if (action)
        button.onClick.Subscribe(this, std::move(action));
    button.onClick.Subscribe(this, &QuestionWindow::CloseMenu);
}
