#pragma once

#include "game/online/identity/UserIDService.h"

/// The game's prompts for a failed log-in. They lie over the loading screen, and the back key does not close them.
class UserIDServiceHandler : public IUserIDServiceHandler {
public:
    void PromptFailedSessionSetupAndRetry(UserIDService& service, RetryLogin retry) override;

    // What an e-mail handler needs. This is not one: the game has e-mail accounts turned off.
    static void PromptFailedSessionSetupAndRetryOrRelogin(UserIDService& service, RetryLogin retry);
    static void PromptUserEmailRelogin(UserIDService& service);
    static std::string SupportEmail();
};
