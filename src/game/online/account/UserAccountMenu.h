#pragma once

#include "core/tasks/Task.h"
#include "game/menus/DefaultMenu.h"

class Button;
class Text;

/// Shows the user id and the linked e-mail address, and leads to the forms that change them.
class UserAccountMenu : public DefaultMenu {
public:
    void MenuDidBecomeTopMenu() override;

    void CreateAccountPressed();
    void ChangePasswordPressed();
    void ForgotPasswordPressed();
    void LoadGamePressed();

    Ref<Text> userIDLabel;
    Ref<Text> linkedAccountLabel;
    Ref<Button> linkEmailButton;
    Ref<Button> changePasswordButton;
    Ref<Button> forgotPasswordButton;
    Ref<Button> loadGameButton;

private:
    Task<> CheckLoginType();
    void ShowOnly(const std::string& status);
    void SetupView();

    bool _isChecking = false;
};
