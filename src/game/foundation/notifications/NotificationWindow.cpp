/*
 * Counts the banner's remaining seconds down on each update and dismisses it once none are left.
 */
#include "game/foundation/notifications/NotificationWindow.h"

#include "core/reflection/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"

DESCRIBE(NotificationWindow)
    .Field("lifetime", &NotificationWindow::lifetime)
    .Field("notificationText", &NotificationWindow::notificationText, FieldFlags::Required)
    .Field("clickButton", &NotificationWindow::clickButton, FieldFlags::Required)
    .Method("Dismiss", &NotificationWindow::Dismiss);

void NotificationWindow::Dismiss() {
    // Destroys the object that the component sits on, so the text and button below it go too.
    Destroy(Owner());
}

void NotificationWindow::OnUpdate() {
    lifetime -= Time::DeltaTime();
    if (lifetime <= 0)
        Dismiss();
}
