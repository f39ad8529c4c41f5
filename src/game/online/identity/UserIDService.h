#pragma once

#include "core/object/Object.h"
#include "core/tasks/Task.h"
#include "game/online/identity/UserIDData.h"

namespace Varka {
struct Account;
struct Credentials;
} // namespace Varka

class UserIDService;

/// Starts the log-in that failed again.
using RetryLogin = std::function<Task<>()>;

/// How the game tells the player that a log-in failed. The service does not wait for the answer.
class IUserIDServiceHandler {
public:
    virtual ~IUserIDServiceHandler() = default;

    virtual void PromptFailedSessionSetupAndRetry(UserIDService& service, RetryLogin retry) = 0;
};

/// What a game supplies to turn e-mail accounts on.
class IUserIDServiceEmailHandler {
public:
    virtual ~IUserIDServiceEmailHandler() = default;

    virtual void PromptFailedSessionSetupAndRetryOrRelogin(UserIDService& service, RetryLogin retry) = 0;
    virtual void PromptUserEmailRelogin(UserIDService& service) = 0;
    /// The sender of the backend's e-mails. It may be empty.
    virtual std::string SupportEmail() const = 0;
};

/// Gives the install an account at the backend and keeps its session. It lives as long as the game does.
/// An operation that fails logs why and gives false.
class UserIDService : public Object {
public:
    enum class UserIDState { NotInitialized, Initializing, CreatingNewLogin, ReloggingIn, LoggedIn };

    /// Reads the stored identity, and sends nothing.
    explicit UserIDService(std::shared_ptr<IUserIDServiceHandler> handler,
                           std::shared_ptr<IUserIDServiceEmailHandler> emailHandler = nullptr);

    /// Takes up the stored session, or logs in. It ends with the first attempt, even one that failed: the handler is
    /// then offered a retry.
    Task<> StartInitializationAsync(bool useDeviceIdentifiers);

    UserIDState State() const { return _state; }
    bool IsValidSession() const;
    /// With `throwErrorOnNull`, asking while no identity is held logs an error.
    std::optional<std::string> UserID(bool throwErrorOnNull = true) const;
    ::LoginType LoginType() const;
    /// Whether this run's log-in created the account.
    bool IsNewUser() const;
    bool EmailLinkingEnabled() const { return _emailHandler != nullptr; }
    bool IsAccountLinked() const { return _userIDData && _userIDData->IsAccountLinked(); }
    std::optional<std::string> LinkedAccountLoginId() const;

    /// Drops the token and keeps the identity, with which the next launch logs in again.
    Task<bool> LogoutAsync();
    /// Forgets the identity for good. The caller quits right after.
    void DeleteLocalIdentifiers();

    // E-mail accounts (UserIDServiceEmail.cpp). All but the first need an e-mail handler.

    /// Asks the backend which login the account has, and stores the answer.
    Task<bool> CheckLoginTypeAsync();
    Task<bool> EmailLoginAsync(std::string email, std::string password);
    Task<bool> LinkEmailAsync(std::string email, std::string password);
    Task<bool> ChangePasswordAsync(std::string email, std::string currentPassword, std::string newPassword);
    Task<bool> ResetPasswordAsync(std::string email);

private:
    Task<> NewLoginAsync(bool useDeviceIdentifiers);
    Task<> ReLoginAsync();
    Task<> LoginOrPromptAsync(std::vector<Varka::Credentials> credentials, bool createIfNeeded, RetryLogin retry);
    Task<bool> LoginRequestAsync(std::vector<Varka::Credentials> credentials, bool createIfNeeded);
    bool AdoptAccount(const Varka::Account& account, const std::vector<Varka::Credentials>& sent);
    void PromptForRetry(RetryLogin retry);
    void PublishSession() const;
    void SyncUserIDData() const;

    bool CanUseEmail(const std::string& email) const;
    std::optional<std::string> SendFrom() const;

    std::shared_ptr<IUserIDServiceHandler> _handler;
    std::shared_ptr<IUserIDServiceEmailHandler> _emailHandler;
    UserIDState _state = UserIDState::NotInitialized;
    std::optional<UserIDData> _userIDData;
    bool _isNewUser = false;
};
