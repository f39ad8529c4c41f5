#pragma once

#include "engine/scene/Component.h"

class BaseItemScript;
class Button;
class InputField;
class QuestionWindow;
class Text;

/// Picks how many of a stored item to throw away, and asks before it does.
class StoredItemDeletePopup : public Component {
public:
    void Populate(BaseItemScript& itemToDelete);
    /// 0 if the field holds no number.
    int NumberSelected() const;
    void SetNumberSelected(int number);
    /// Holds the number between one and what is stored.
    void ValidateNumber();
    void Confirm();
    void Cancel();

    Ref<Button> buttonInc;
    Ref<Button> buttonDec;
    Ref<Button> buttonConfirm;
    Ref<Button> buttonCancel;
    Ref<InputField> numberField;
    Ref<Text> title;
    Ref<QuestionWindow> deleteConfirmPopup;

private:
    void Step(int change);

    Ref<BaseItemScript> _itemToDelete;
};
