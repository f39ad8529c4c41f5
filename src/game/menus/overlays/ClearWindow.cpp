/*
 * Fills in the title and energy cost, and wires the yes button to the given action and to closing.
 */
#include "game/menus/overlays/ClearWindow.h"

#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"

DESCRIBE(ClearWindow)
    .Field("titleText", &ClearWindow::titleText, FieldFlags::Required)
    .Field("energyText", &ClearWindow::energyText, FieldFlags::Required)
    .Field("yesButton", &ClearWindow::yesButton, FieldFlags::Required);

void ClearWindow::Populate(const std::string& title, int energy, Action yesAction) {
    titleText->SetText(title);
    energyText->SetText(Format("x{0}", energy));
    // The action is optional: without one the button just closes the window.
    if (yesAction)
        yesButton->onClick.Subscribe(this, std::move(yesAction));
    yesButton->onClick.Subscribe(this, &ClearWindow::CloseMenu);
}
