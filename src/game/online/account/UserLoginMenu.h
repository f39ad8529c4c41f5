#pragma once

#include "core/tasks/Task.h"
#include "game/menus/DefaultMenu.h"

class Button;
class InputField;
class Text;

/// The form for logging in by e-mail, creating an account, and resetting or changing its password.
class UserLoginMenu : public DefaultMenu {
public:
    enum class MenuType { Login, Create, ResetPassword, ChangePassword };

    void InitializeLogin(bool useSystemMenu);
    void InitializeCreateAccount();
    void InitializeResetPassword(bool useSystemMenu);
    void InitializeChangePassword(const std::string& email);

    void SetMessage(const std::string& message);
    void SetHideCloseButton(bool hide);

    void SubmitButtonPressed();
    void ForgotPasswordButtonPressed();
    /// Raises `OnCancel` in place of the usual closing events.
    void CloseMenu() override;

    Event<> OnSuccess;
    Event<> OnCancel;

    Ref<Text> titleLabel;
    Ref<Button> closeButton;
    Ref<Text> messageLabel;
    Ref<Text> loadingLabel;
    Ref<Text> errorMessagingLabel;
    Ref<Button> forgotPasswordButton;
    Ref<InputField> emailInputField;
    Ref<InputField> password1InputField;
    Ref<Text> password1PlaceholderText;
    Ref<InputField> password2InputField;
    Ref<Text> password2PlaceholderText;
    Ref<Button> submitButton;
    Ref<Text> submitButtonText;

private:
    void Initialize(MenuType type);
    /// What is wrong with the fields, or an empty text.
    std::string ValidateFields() const;
    Task<> Submit();
    Task<bool> CallService() const;
    void ShowError(const std::string& error);
    void SetBusy(bool busy);
    /// False if it had left its stack already.
    bool LeaveStack();

    bool _useSystemMenu = false;
    MenuType _menuType = MenuType::Login;
};
