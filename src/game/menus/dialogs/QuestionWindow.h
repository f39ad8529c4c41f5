#pragma once

#include "game/menus/DefaultMenu.h"

class BaseItemScript;
class Button;
class CraftingItemView;
class Text;

/// A question with two buttons, or an alert with one. A button runs its action and then closes the window.
class QuestionWindow : public DefaultMenu {
public:
    void Populate(const std::string& title, const std::string& question, Action yesAction, Action noAction);
    void Populate(Action yesAction, Action noAction);
    void Populate(const std::string& title, const std::string& question, Action confirmAction);
    void ShowItem(BaseItemScript& item, int count);

    /// Label of the window's title; optional.
    Ref<Text> titleText;
    /// Label of the question or message; optional.
    Ref<Text> questionText;
    Ref<Button> yesButton;
    Ref<Button> noButton;
    /// The single button of an alert; hidden when the window asks a question. Optional.
    Ref<Button> confirmButton;
    /// Label of the yes button, which code may rename (such as "Retry").
    Ref<Text> yesButtonText;
    /// Label of the no button, which code may rename.
    Ref<Text> noButtonText;
    /// Label of the alert's single button, which code may rename.
    Ref<Text> confirmButtonText;
    /// Shows an item and its count, for a question about an item; hidden until one is given.
    Ref<CraftingItemView> itemView;

private:
    void SetTexts(const std::string& title, const std::string& question);
    void Bind(Button& button, Action action);
};
