/*
 * Writes a property and its value into two required texts, keeping no copy, so changed data needs
 * another call.
 */
#include "game/menus/dialogs/InfoItemCtrl.h"

#include "core/reflection/Describe.h"
#include "engine/ui/widgets/Text.h"

DESCRIBE(InfoItemCtrl)
    .Field("Property", &InfoItemCtrl::Property, FieldFlags::Required)
    .Field("Value", &InfoItemCtrl::Value, FieldFlags::Required);

void InfoItemCtrl::SetData(const std::string& property, const std::string& value) {
    Property->SetText(property);
    Value->SetText(value);
}
