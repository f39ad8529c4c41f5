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

    Ref<Text> titleText;
    Ref<Text> questionText;
    Ref<Button> yesButton;
    Ref<Button> noButton;
    Ref<Button> confirmButton;
    Ref<Text> yesButtonText;
    Ref<Text> noButtonText;
    Ref<Text> confirmButtonText;
    Ref<CraftingItemView> itemView;

private:
    void SetTexts(const std::string& title, const std::string& question);
    void Bind(Button& button, Action action);
};
