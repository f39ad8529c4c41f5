/*
 * Mirrors the manager's running offers as HUD buttons, keyed by pack name. The list subscribes to
 * packs being added and removed, then goes through the offers already running, and both routes
 * meet in `AddButton`. Each button keeps a pointer to its pack, asks the manager for the offer's
 * start whenever it updates its countdown, and passes both to the pack's window when pressed.
 */
#include "game/economy/packs/ValuePackHUDList.h"

#include "core/reflection/Describe.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/economy/packs/ValuePackManager.h"
#include "game/economy/packs/ValuePackPresentation.h"
#include "game/economy/packs/ValuePackWindow.h"
#include "game/foundation/AppInterface.h"
#include "game/menus/UIManager.h"

DESCRIBE(ValuePackHUDButton)
    .Field("button", &ValuePackHUDButton::button, FieldFlags::Required)
    .Field("iconImage", &ValuePackHUDButton::iconImage, FieldFlags::Required)
    .Field("timeText", &ValuePackHUDButton::timeText, FieldFlags::Required);

DESCRIBE(ValuePackHUDList)
    .Field("buttonParent", &ValuePackHUDList::buttonParent, FieldFlags::Required)
    .Field("buttonPrefab", &ValuePackHUDList::buttonPrefab, FieldFlags::Required);

void ValuePackHUDButton::Populate(ValuePackPresentation& pack) {
    _valuePack = &pack;
    iconImage->sprite = pack.hudIcon;
    button->onClick.Subscribe(this, &ValuePackHUDButton::ButtonPressed);
    // Fills in the time at once, so the button need not wait for its next update to show it.
    OnUpdate();
}

void ValuePackHUDButton::OnUpdate() {
    if (_valuePack)
        timeText->SetText(ValuePackWindow::GetTimeRemainingString(
            *_valuePack, AppInterface::ValuePackManager->GetValuePackOfferStart(*_valuePack)));
}

void ValuePackHUDButton::ButtonPressed() {
    AppInterface::UIManager->ShowValuePackWindow(_valuePack,
                                                 AppInterface::ValuePackManager->GetValuePackOfferStart(*_valuePack));
}

void ValuePackHUDList::OnStart() {
    ValuePackManager& packs = *AppInterface::ValuePackManager;
    packs.PackAdded.Subscribe(this, [this](ValuePackPresentation& pack, DateTime) { AddButton(pack); });
    packs.PackRemoved.Subscribe(this, &ValuePackHUDList::RemoveButton);
    for (const ActivePackState& offer : packs.ActiveValuePacks()) {
        // A saved offer whose pack is gone from the registry gives null and gets no button.
        if (ValuePackPresentation* pack = offer.CachedPackReference())
            AddButton(*pack);
    }
}

void ValuePackHUDList::AddButton(ValuePackPresentation& pack) {
    // A new name gets an empty entry here, and the assignment below fills it through the
    // reference. A name that already has a button returns early, so a pack is not shown twice.
    Ref<ValuePackHUDButton>& button = _buttons[pack.Name()];
    if (button)
        return;
    button = Instantiate(buttonPrefab, buttonParent);
    button->Owner().SetName(pack.Name());
    button->Populate(pack);
}

void ValuePackHUDList::RemoveButton(ValuePackPresentation& pack) {
    if (const Ref<ValuePackHUDButton> button = _buttons.GetOr(pack.Name()))
        Destroy(button->Owner());
    // Dropping the entry lets the same pack get a new button if it is offered again.
    _buttons.Remove(pack.Name());
}
