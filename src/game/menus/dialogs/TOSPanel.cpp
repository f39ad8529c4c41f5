/*
 * Opens the terms of service, or requests tracking authorization and accepts the panel.
 */
#include "game/menus/dialogs/TOSPanel.h"

#include "core/reflection/Describe.h"
#include "game/economy/attribution/ATTManager.h"
#include "game/foundation/AppInterface.h"
#include "game/menus/dialogs/PublisherLinks.h"

DESCRIBE(TOSPanel)
    .Method("LinkTerms", &TOSPanel::LinkTerms)
    .Method("ShowATTAndAcceptDialog", &TOSPanel::ShowATTAndAcceptDialog);

void TOSPanel::LinkTerms() {
    PublisherLinks::OpenTerms();
}

void TOSPanel::ShowATTAndAcceptDialog() {
    // The outcome is not looked at here: the dialog is accepted whether or not tracking is
    // allowed.
    AppInterface::ATTManager->RequestAuthorization();
    AcceptDialog();
}
