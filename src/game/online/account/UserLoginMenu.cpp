#include "game/online/account/UserLoginMenu.h"

#include "core/reflection/Describe.h"
#include "core/text/Strings.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Text.h"
#include "game/foundation/AppInterface.h"
#include "game/menus/UIManager.h"
#include "game/online/identity/UserIDService.h"
#include "game/online/identity/UserIDUtil.h"
#include "game/online/identity/VarkaUtil.h"

DESCRIBE(UserLoginMenu)
    .Field("titleLabel", &UserLoginMenu::titleLabel, FieldFlags::Required)
    .Field("closeButton", &UserLoginMenu::closeButton, FieldFlags::Required)
    .Field("messageLabel", &UserLoginMenu::messageLabel, FieldFlags::Required)
    .Field("loadingLabel", &UserLoginMenu::loadingLabel, FieldFlags::Required)
    .Field("errorMessagingLabel", &UserLoginMenu::errorMessagingLabel, FieldFlags::Required)
    .Field("forgotPasswordButton", &UserLoginMenu::forgotPasswordButton, FieldFlags::Required)
    .Field("emailInputField", &UserLoginMenu::emailInputField, FieldFlags::Required)
    .Field("password1InputField", &UserLoginMenu::password1InputField, FieldFlags::Required)
    .Field("password1PlaceholderText", &UserLoginMenu::password1PlaceholderText, FieldFlags::Required)
    .Field("password2InputField", &UserLoginMenu::password2InputField, FieldFlags::Required)
    .Field("password2PlaceholderText", &UserLoginMenu::password2PlaceholderText, FieldFlags::Required)
    .Field("submitButton", &UserLoginMenu::submitButton, FieldFlags::Required)
    .Field("submitButtonText", &UserLoginMenu::submitButtonText, FieldFlags::Required)
    .Method("SubmitButtonPressed", &UserLoginMenu::SubmitButtonPressed)
    .Method("ForgotPasswordButtonPressed", &UserLoginMenu::ForgotPasswordButtonPressed);

namespace {

constexpr size_t MinPasswordLength = 8;

struct Mode {
    int passwordFields;
    const char* title;
    const char* submitLabel;
    const char* alertTitle;
    const char* successText;
    const char* failureText;
};

/// In the order of `MenuType`.
constexpr Mode Modes[] = {
    {1, "Login", "Login", "Login", "Login success.", "Unable to login to account.  Please try again."},
    {2, "Create Account", "Create", "Create Account", "Please check your email to finish account creation.",
     "Unable to link account.  Please try again."},
    {0, "Forgot Password", "Submit", "Password Reset", "Please check your email for password resetting instructions.",
     "Unable to reset password.  Please try again."},
    {2, "Change Password", "Change", "Password Change", "Your password was successfully changed.",
     "Unable to change password.  Please try again."},
};

const Mode& ModeOf(UserLoginMenu::MenuType type) {
    return Modes[size_t(type)];
}

bool IsTooShort(const InputField& password) {
    return Strings::CodePointCount(password.GetText()) < MinPasswordLength;
}

} // namespace

void UserLoginMenu::InitializeLogin(bool useSystemMenu) {
    Initialize(MenuType::Login);
    _useSystemMenu = useSystemMenu;
}

void UserLoginMenu::InitializeCreateAccount() {
    Initialize(MenuType::Create);
}

void UserLoginMenu::InitializeResetPassword(bool useSystemMenu) {
    Initialize(MenuType::ResetPassword);
    _useSystemMenu = useSystemMenu;
}

void UserLoginMenu::InitializeChangePassword(const std::string& email) {
    Initialize(MenuType::ChangePassword);
    password1PlaceholderText->SetText("Current Password");
    password2PlaceholderText->SetText("New Password");
    emailInputField->SetText(email);
}

void UserLoginMenu::SetMessage(const std::string& message) {
    messageLabel->SetText(message);
    messageLabel->Owner().SetActive(true);
}

void UserLoginMenu::SetHideCloseButton(bool hide) {
    closeButton->Owner().SetActive(!hide);
}

void UserLoginMenu::SubmitButtonPressed() {
    const std::string error = ValidateFields();
    ShowError(error);
    if (error.empty())
        Submit();
}

void UserLoginMenu::ForgotPasswordButtonPressed() {
    AppInterface::UIManager->ShowResetPasswordMenu(_useSystemMenu);
}

void UserLoginMenu::CloseMenu() {
    if (LeaveStack())
        OnCancel.Raise();
}

void UserLoginMenu::Initialize(MenuType type) {
    _menuType = type;
    const Mode& mode = ModeOf(type);
    titleLabel->SetText(mode.title);
    submitButtonText->SetText(mode.submitLabel);
    password1InputField->Owner().SetActive(mode.passwordFields >= 1);
    password2InputField->Owner().SetActive(mode.passwordFields >= 2);
    forgotPasswordButton->Owner().SetActive(type == MenuType::Login);
    messageLabel->Owner().SetActive(false);
    ShowError("");
    SetBusy(false);
}

std::string UserLoginMenu::ValidateFields() const {
    if (!UserIDUtil::IsValidEmail(emailInputField->GetText()))
        return "Invalid Email";
    const int passwords = ModeOf(_menuType).passwordFields;
    if ((passwords >= 1 && IsTooShort(*password1InputField)) || (passwords >= 2 && IsTooShort(*password2InputField)))
        return "Password must be at least 8 characters.";
    if (_menuType == MenuType::Create && password1InputField->GetText() != password2InputField->GetText())
        return "Passwords do not match.";
    return {};
}

Task<> UserLoginMenu::Submit() {
    const Ref<UserLoginMenu> self = this;
    SetBusy(true);
    const bool succeeded = co_await VarkaUtil::FalseOnError(CallService());
    // The back key closes the form even while it is busy.
    if (!self || !MenuManager())
        co_return;

    SetBusy(false);
    const Mode& mode = ModeOf(_menuType);
    if (!succeeded)
        co_return ShowError(mode.failureText);
    LeaveStack();
    AppInterface::UIManager->ShowAlertWindow(mode.alertTitle, mode.successText, {}, _useSystemMenu);
    OnSuccess.Raise();
}

Task<bool> UserLoginMenu::CallService() const {
    UserIDService& service = *AppInterface::UserIDService;
    const std::string& email = emailInputField->GetText();
    const std::string& password = password1InputField->GetText();
    switch (_menuType) {
    case MenuType::Login: return service.EmailLoginAsync(email, password);
    case MenuType::Create: return service.LinkEmailAsync(email, password);
    case MenuType::ResetPassword: return service.ResetPasswordAsync(email);
    case MenuType::ChangePassword: break;
    }
    return service.ChangePasswordAsync(email, password, password2InputField->GetText());
}

void UserLoginMenu::ShowError(const std::string& error) {
    errorMessagingLabel->SetText(error);
    errorMessagingLabel->Owner().SetActive(!error.empty());
}

void UserLoginMenu::SetBusy(bool busy) {
    loadingLabel->Owner().SetActive(busy);
    emailInputField->interactable = !busy && _menuType != MenuType::ChangePassword;
    password1InputField->interactable = !busy;
    password2InputField->interactable = !busy;
    closeButton->interactable = !busy;
    forgotPasswordButton->interactable = !busy;
    submitButton->interactable = !busy;
}

bool UserLoginMenu::LeaveStack() {
    ::MenuManager* stack = MenuManager();
    if (stack)
        stack->RemoveMenu(&Owner(), true);
    return stack != nullptr;
}
