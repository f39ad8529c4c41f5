/*
 * Shows the player's ID and linked login, and opens the menus for linking, passwords and loading
 * another game. Becoming the top menu refreshes the view: a game not known to be linked is first
 * checked with the backend, while otherwise the view is drawn at once. ShowOnly reduces the menu
 * to a status line, and SetupView then switches on the buttons that fit.
 */
#include "game/online/account/UserAccountMenu.h"

#include "core/reflection/Describe.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "game/foundation/AppInterface.h"
#include "game/menus/UIManager.h"
#include "game/menus/dialogs/QuestionWindow.h"
#include "game/online/identity/UserIDService.h"
#include "game/online/identity/VarkaUtil.h"

DESCRIBE(UserAccountMenu)
    .Field("userIDLabel", &UserAccountMenu::userIDLabel, FieldFlags::Required)
    .Field("linkedAccountLabel", &UserAccountMenu::linkedAccountLabel, FieldFlags::Required)
    .Field("linkEmailButton", &UserAccountMenu::linkEmailButton, FieldFlags::Required)
    .Field("changePasswordButton", &UserAccountMenu::changePasswordButton, FieldFlags::Required)
    .Field("forgotPasswordButton", &UserAccountMenu::forgotPasswordButton, FieldFlags::Required)
    .Field("loadGameButton", &UserAccountMenu::loadGameButton, FieldFlags::Required)
    .Method("CreateAccountPressed", &UserAccountMenu::CreateAccountPressed)
    .Method("ChangePasswordPressed", &UserAccountMenu::ChangePasswordPressed)
    .Method("ForgotPasswordPressed", &UserAccountMenu::ForgotPasswordPressed)
    .Method("LoadGamePressed", &UserAccountMenu::LoadGamePressed);

void UserAccountMenu::MenuDidBecomeTopMenu() {
    const UserIDService& service = *AppInterface::UserIDService;
    userIDLabel->SetText(service.UserID(true).value_or(""));
    // The running check draws the view when it finishes, so coming back to the top meanwhile must
    // not start a second one.
    if (_isChecking)
        return;
    // A link is completed through an e-mail, so only the backend knows whether one has been made since.
    if (service.EmailLinkingEnabled() && !service.IsAccountLinked())
        CheckLoginType();
    else
        SetupView();
}

void UserAccountMenu::CreateAccountPressed() {
    AppInterface::UIManager->ShowCreateAccountMenu();
}

void UserAccountMenu::ChangePasswordPressed() {
    AppInterface::UIManager->ShowChangePasswordMenu(AppInterface::UserIDService->LinkedAccountLoginId().value_or(""));
}

void UserAccountMenu::ForgotPasswordPressed() {
    AppInterface::UIManager->ShowResetPasswordMenu(false);
}

void UserAccountMenu::LoadGamePressed() {
    // It captures nothing, so the question window can call it even after this menu is gone.
    const auto logIn = [] { AppInterface::UIManager->ShowLoginMenu(false); };
    // Logging in elsewhere costs the player an unlinked game, so that case asks first; a linked
    // one goes straight to the login menu.
    if (AppInterface::UserIDService->IsAccountLinked())
        return logIn();

    const Ref<QuestionWindow> warning = AppInterface::UIManager->ShowQuestionWindow(
        "Warning",
        "Current game is not linked to email account, all progress will be lost if you log into another account.",
        logIn);
    warning->yesButtonText->SetText("Login");
    warning->noButtonText->SetText("Cancel");
}

Task<> UserAccountMenu::CheckLoginType() {
    // The menu can be destroyed while the request is under way. The Ref then turns null, and the
    // test after the await ends the task before it touches a member.
    const Ref<UserAccountMenu> self = this;
    ShowOnly("Loading...");
    _isChecking = true;
    const bool succeeded = co_await VarkaUtil::FalseOnError(AppInterface::UserIDService->CheckLoginTypeAsync());
    if (!self)
        co_return;

    // Cleared on failure as well, so that the next time this becomes the top menu the check is
    // tried again.
    _isChecking = false;
    if (succeeded)
        SetupView();
    else
        ShowOnly("Error connecting to server.");
}

void UserAccountMenu::ShowOnly(const std::string& status) {
    linkedAccountLabel->SetText(status);
    // Switching off the four buttons here lets SetupView start from a known state and turn on just
    // the ones it wants.
    for (const Ref<Button>& button : {linkEmailButton, changePasswordButton, forgotPasswordButton, loadGameButton})
        button->Owner().SetActive(false);
}

void UserAccountMenu::SetupView() {
    const UserIDService& service = *AppInterface::UserIDService;
    // Without e-mail linking the menu offers no account buttons, and the player's ID remains.
    if (!service.EmailLinkingEnabled())
        return ShowOnly("");

    ShowOnly(service.LinkedAccountLoginId().value_or(""));
    // A linked account can change its password and an unlinked one can be linked, so one of these
    // two shows, together with the other two buttons.
    const Ref<Button>& first = service.IsAccountLinked() ? changePasswordButton : linkEmailButton;
    for (const Ref<Button>& button : {first, forgotPasswordButton, loadGameButton})
        button->Owner().SetActive(true);
}
