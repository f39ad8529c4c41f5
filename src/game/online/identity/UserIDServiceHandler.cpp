/*
 * Builds the windows shown when an account session cannot be set up. The retry callback comes from
 * the caller and is handed to the window, so nothing is retried here directly. Where e-mail login
 * is offered, cancelling the login form leads back to the question.
 */
#include "game/online/identity/UserIDServiceHandler.h"

#include "core/text/Format.h"
#include "engine/ui/widgets/Text.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/GameConfig.h"
#include "game/menus/UIManager.h"
#include "game/menus/dialogs/QuestionWindow.h"
#include "game/online/account/UserLoginMenu.h"

namespace {

constexpr const char* Title = "Unable to setup account";
constexpr bool OnSystemStack = true;

// The sentence about support is added only when there is both a user id to quote and an address to
// write to; otherwise the plain advice stands alone.
std::string FailureText(const UserIDService& service) {
    const std::string body = "Please check your connection and retry or re-login if you have created an account.";
    const std::optional<std::string> userId = service.UserID(false);
    const std::string support = UserIDServiceHandler::SupportEmail();
    if (!userId || support.empty())
        return body;
    return Format("{0} If you continue to have issues contact {1} with your user id {2}.", body, support, userId);
}

} // namespace

void UserIDServiceHandler::PromptFailedSessionSetupAndRetry(UserIDService& service, RetryLogin retry) {
    const Ref<QuestionWindow> alert =
        AppInterface::UIManager->ShowAlertWindow(Title, FailureText(service), retry, OnSystemStack);
    alert->confirmButtonText->SetText("Retry");
}

void UserIDServiceHandler::PromptFailedSessionSetupAndRetryOrRelogin(UserIDService& service, RetryLogin retry) {
    // Calls the enclosing function again, so the player can go between question and form any
    // number of times. The service is held by reference and must outlive these windows; retry is
    // copied.
    const auto askAgain = [&service, retry] { PromptFailedSessionSetupAndRetryOrRelogin(service, retry); };
    // Takes askAgain by copy, because this runs after the enclosing function has returned.
    const auto logInByEmail = [&service, askAgain] {
        const Ref<UserLoginMenu> form = AppInterface::UIManager->ShowLoginMenu(OnSystemStack);
        form->OnCancel.Subscribe(&service, askAgain);
    };
    const Ref<QuestionWindow> question =
        AppInterface::UIManager->ShowQuestionWindow(Title, FailureText(service), retry, logInByEmail, OnSystemStack);
    question->yesButtonText->SetText("Retry");
    question->noButtonText->SetText("Email Login");
}

void UserIDServiceHandler::PromptUserEmailRelogin(UserIDService&) {
    const Ref<UserLoginMenu> form = AppInterface::UIManager->ShowLoginMenu(OnSystemStack);
    form->SetMessage("Please check your connection and login to your account.");
    // No cancel handler is subscribed on this form, unlike the one above, so closing it would lead
    // nowhere.
    form->SetHideCloseButton(true);
}

std::string UserIDServiceHandler::SupportEmail() {
    return AppInterface::Config->SupportEmail;
}
