#pragma once

#include "core/tasks/Task.h"
#include "game/menus/DefaultMenu.h"

class Button;
class InputField;
class Text;

/// The form for logging in by e-mail, creating an account, and resetting or changing its password.
class UserLoginMenu : public DefaultMenu {
public:
    /// Which form it is.
    enum class MenuType {
        /// Logging in to an account.
        Login,
        /// Linking the game to a new account.
        Create,
        /// Sending a password reset.
        ResetPassword,
        /// Changing the password.
        ChangePassword,
    };

    void InitializeLogin(bool useSystemMenu);
    void InitializeCreateAccount();
    void InitializeResetPassword(bool useSystemMenu);
    void InitializeChangePassword(const std::string& email);

    void SetMessage(const std::string& message);
    void SetHideCloseButton(bool hide);

    /// Checks the fields and sends the form; shows what is wrong instead when a field is.
    void SubmitButtonPressed();
    /// Opens the password reset form.
    void ForgotPasswordButtonPressed();
    /// Raises `OnCancel` in place of the usual closing events.
    void CloseMenu() override;

    Event<> OnSuccess;
    Event<> OnCancel;

    /// Shows the form's title, such as "Login" or "Create Account".
    Ref<Text> titleLabel;
    /// Closes the form; not pressable while it is being sent.
    Ref<Button> closeButton;
    /// Shows a message given by whoever opened the form; hidden until then.
    Ref<Text> messageLabel;
    /// Shown while the form is being sent.
    Ref<Text> loadingLabel;
    /// Shows what is wrong with the fields, or why sending failed; hidden otherwise.
    Ref<Text> errorMessagingLabel;
    /// Opens the password reset form; shown only on the log-in form.
    Ref<Button> forgotPasswordButton;
    /// The e-mail address; fixed on the password change form.
    Ref<InputField> emailInputField;
    /// The password, or the current one when changing it; at least 8 characters.
    Ref<InputField> password1InputField;
    /// The hint in the first password field; "Current Password" when changing it.
    Ref<Text> password1PlaceholderText;
    /// The password again when creating an account, or the new one when changing it.
    Ref<InputField> password2InputField;
    /// The hint in the second password field; "New Password" when changing it.
    Ref<Text> password2PlaceholderText;
    /// Sends the form.
    Ref<Button> submitButton;
    /// The send button's caption, such as "Login" or "Create".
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
