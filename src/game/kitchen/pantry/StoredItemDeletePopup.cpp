/*
 * Runs the popup that chooses how many of an item to throw away. The text field itself holds the
 * number: typing and stepping both end in ValidateNumber, which corrects the text and the step
 * buttons. Confirm hands the item id and count to a question window, and only its acceptance
 * removes anything from the pantry.
 */
#include "game/kitchen/pantry/StoredItemDeletePopup.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "core/text/Strings.h"
#include "engine/scene/Lifetime.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Text.h"
#include "game/board/items/BaseItemScript.h"
#include "game/foundation/AppInterface.h"
#include "game/kitchen/pantry/StoredItemManager.h"
#include "game/menus/UIManager.h"
#include "game/menus/dialogs/QuestionWindow.h"

DESCRIBE(StoredItemDeletePopup)
    .Field("buttonInc", &StoredItemDeletePopup::buttonInc, FieldFlags::Required)
    .Field("buttonDec", &StoredItemDeletePopup::buttonDec, FieldFlags::Required)
    .Field("buttonConfirm", &StoredItemDeletePopup::buttonConfirm, FieldFlags::Required)
    .Field("buttonCancel", &StoredItemDeletePopup::buttonCancel, FieldFlags::Required)
    .Field("numberField", &StoredItemDeletePopup::numberField, FieldFlags::Required)
    .Field("title", &StoredItemDeletePopup::title, FieldFlags::Required)
    .Field("deleteConfirmPopup", &StoredItemDeletePopup::deleteConfirmPopup, FieldFlags::Required)
    .Property("NumberSelected", &StoredItemDeletePopup::NumberSelected, &StoredItemDeletePopup::SetNumberSelected);

void StoredItemDeletePopup::Populate(BaseItemScript& itemToDelete) {
    _itemToDelete = itemToDelete;
    title->SetText(itemToDelete.displayName);
    buttonInc->onClick.Subscribe(this, [this] { Step(1); });
    buttonDec->onClick.Subscribe(this, [this] { Step(-1); });
    buttonConfirm->onClick.Subscribe(this, &StoredItemDeletePopup::Confirm);
    buttonCancel->onClick.Subscribe(this, &StoredItemDeletePopup::Cancel);
    numberField->EditEnded.Subscribe(this, &StoredItemDeletePopup::ValidateNumber);
    // Turns the field's initial text into a valid number and sets the buttons before the first
    // press.
    ValidateNumber();
}

int StoredItemDeletePopup::NumberSelected() const {
    return Strings::ParseInt(numberField->GetText()).value_or(0);
}

void StoredItemDeletePopup::SetNumberSelected(int number) {
    numberField->SetTextWithoutNotify(std::to_string(number));
}

void StoredItemDeletePopup::ValidateNumber() {
    const int stored = _itemToDelete->StoredQuantity();
    // Text that is no number reads as 0 and becomes 1. With 5 stored, a typed 9 becomes 5, which
    // disables the increase button and leaves the decrease button enabled.
    const int number = Maths::Clamp(NumberSelected(), 1, stored);
    SetNumberSelected(number);
    buttonDec->interactable = number > 1;
    buttonInc->interactable = number < stored;
}

void StoredItemDeletePopup::Step(int change) {
    // May step outside the range for a moment: with 5 stored, 5 + 1 writes 6, and the validation
    // below brings it back to 5.
    SetNumberSelected(NumberSelected() + change);
    ValidateNumber();
}

void StoredItemDeletePopup::Confirm() {
    if (const int count = NumberSelected(); count > 0) {
        const int id = _itemToDelete->uniqueId;
        const Ref<QuestionWindow> question = AppInterface::UIManager->CreateAndAddMenu(deleteConfirmPopup);
        question->ShowItem(*_itemToDelete, count);
        // The id and count are captured by value because this popup is destroyed before the
        // question is answered. If fewer are stored by then, RemoveItemID removes nothing.
        question->Populate([id, count] { AppInterface::StoredItemManager->RemoveItemID(id, count); }, {});
    }
    Destroy(Owner());
}

void StoredItemDeletePopup::Cancel() {
    Destroy(Owner());
}
