/*
 * Opens a menu from a template when its item is tapped and hands it what was tapped.
 * `TapToOpenMenu` passes the item straight on, while the untyped one first finds out what sort of
 * menu it has made.
 */
#include "game/board/actions/TapToOpenMenu.h"

#include "core/reflection/Describe.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/panels/ItemTapMenu.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/binding/GenericView.h"
#include "game/menus/UIManager.h"

DESCRIBE(UntypedPersistedTapToOpenMenu).Field("menuTemplate", &UntypedPersistedTapToOpenMenu::menuTemplate);

DESCRIBE(TapToOpenMenu).Field("menuTemplate", &TapToOpenMenu::menuTemplate, FieldFlags::Required);

void UntypedPersistedTapToOpenMenu::DidTapItemUi() {
    _createdMenu = AppInterface::UIManager->CreateAndAddMenu(menuTemplate);
    // A bound view comes first and is given this component, not the item. A menu of neither sort
    // opens without a target.
    if (auto* view = _createdMenu->GetComponent<GenericViewBase>())
        view->SetManualTarget(Value::Of(this));
    else if (auto* menu = dynamic_cast<ItemTapMenu*>(_createdMenu.Get()))
        menu->OpenWithItem(*BaseItem());
}

void TapToOpenMenu::DidTapItemUi() {
    _createdMenu = AppInterface::UIManager->CreateAndAddMenu(menuTemplate);
    _createdMenu->OpenWithItem(*BaseItem());
}
