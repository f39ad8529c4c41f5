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

    /// Adds one to the number, up to what is stored.
    Ref<Button> buttonInc;
    /// Takes one from the number, down to one.
    Ref<Button> buttonDec;
    /// Asks, with `deleteConfirmPopup`, before throwing the number away.
    Ref<Button> buttonConfirm;
    /// Closes the popup.
    Ref<Button> buttonCancel;
    /// The number to throw away, typed or stepped; held between one and what is stored.
    Ref<InputField> numberField;
    /// Shows the item's display name.
    Ref<Text> title;
    /// The question that asks before the items are thrown away.
    Ref<QuestionWindow> deleteConfirmPopup;

private:
    void Step(int change);

    Ref<BaseItemScript> _itemToDelete;
};
