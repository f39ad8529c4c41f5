/*
 * Asks IsBadged on every update and switches the icon to match, starting hidden; without an icon
 * nothing happens.
 */
#include "game/menus/widgets/BadgableButton.h"

#include "core/reflection/Describe.h"

DESCRIBE(BadgableButton).Field("badgeIcon", &BadgableButton::badgeIcon);

void BadgableButton::OnCreated() {
    if (badgeIcon)
        badgeIcon->SetActive(false);
}

void BadgableButton::OnUpdate() {
    if (badgeIcon)
        badgeIcon->SetActive(IsBadged());
}
