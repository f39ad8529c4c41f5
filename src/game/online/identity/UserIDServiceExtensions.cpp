/*
 * Runs two test actions on the identity service: one deletes the local identifiers before
 * quitting, the other logs out and shows an alert only on success.
 */
#include "game/online/identity/UserIDServiceExtensions.h"

#include "engine/Application.h"
#include "game/foundation/AppInterface.h"
#include "game/menus/UIManager.h"
#include "game/online/identity/UserIDService.h"

void UserIDServiceExtensions::TarniaDeleteLocalIdentifiers(UserIDService& service) {
    service.DeleteLocalIdentifiers();
    Application::Quit();
}

Task<> UserIDServiceExtensions::Logout(UserIDService& service) {
    const bool loggedOut = co_await service.LogoutAsync();
    if (loggedOut)
        AppInterface::UIManager->ShowAlertWindow("Logout", "Success");
}
