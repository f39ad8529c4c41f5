/*
 * Finds the bundled licences text and puts it on the menu each time the menu becomes the top one.
 */
#include "game/menus/dialogs/LicensesMenu.h"

#include "core/log/Log.h"
#include "core/reflection/Describe.h"
#include "engine/content/Asset.h"
#include "engine/content/Content.h"
#include "engine/ui/widgets/Text.h"

DESCRIBE(LicensesMenu).Field("licenseText", &LicensesMenu::licenseText, FieldFlags::Required);

std::string LicensesUtil::BundleLicenses() {
    // The asset is looked up without its extension, so "BL_LICENSES.txt" is searched for as
    // "BL_LICENSES".
    if (const auto* licenses = Content::Find<TextAsset>(LicensesFileName.substr(0, LicensesFileName.rfind('.'))))
        return licenses->text;
    Log::Error("Licenses file cannot be found.");
    return {};
}

void LicensesMenu::MenuDidBecomeTopMenu() {
    DefaultMenu::MenuDidBecomeTopMenu();
    licenseText->SetText(LicensesUtil::BundleLicenses());
}
