#pragma once

#include "core/tasks/Task.h"
#include "game/menus/DefaultMenu.h"

class Button;
class Text;

/// Shows the user id and the linked e-mail address, and leads to the forms that change them.
class UserAccountMenu : public DefaultMenu {
public:
    void MenuDidBecomeTopMenu() override;

    /// Opens the form that links the game to an e-mail address.
    void CreateAccountPressed();
    /// Opens the form that changes the linked account's password.
    void ChangePasswordPressed();
    /// Opens the form that sends a password reset.
    void ForgotPasswordPressed();
    /// Opens the log-in form; warns first when the game is not linked, as its progress would be lost.
    void LoadGamePressed();

    /// Shows the player's user id.
    Ref<Text> userIDLabel;
    /// Shows the linked e-mail address, or "Loading..." or an error while it is checked.
    Ref<Text> linkedAccountLabel;
    /// Opens the form that links an e-mail address; shown while none is linked.
    Ref<Button> linkEmailButton;
    /// Opens the password change form; shown once an address is linked.
    Ref<Button> changePasswordButton;
    /// Opens the password reset form; shown where e-mail linking is on.
    Ref<Button> forgotPasswordButton;
    /// Opens the log-in form; shown where e-mail linking is on.
    Ref<Button> loadGameButton;

private:
    Task<> CheckLoginType();
    void ShowOnly(const std::string& status);
    void SetupView();

    bool _isChecking = false;
};
