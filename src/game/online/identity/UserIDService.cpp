#include "game/online/identity/UserIDService.h"

#include "core/reflection/Describe.h"
#include "game/online/identity/CryptographyUtil.h"
#include "game/online/identity/UserIDCalls.h"
#include "game/online/identity/UserIDUtil.h"
#include "platform/Platform.h"

using namespace UserIDCalls;

DESCRIBE(UserIDService)
    .Property("IsValidSession", &UserIDService::IsValidSession)
    .Property("LoginType", &UserIDService::LoginType)
    .Property("IsNewUser", &UserIDService::IsNewUser);

namespace {

Varka::Credentials CredentialsOf(LoginType type, std::string loginId) {
    Varka::Credentials credentials{.loginID = std::move(loginId)};
    if (const auto name = UserIDUtil::CredentialsLoginTypeFromLoginType(type))
        credentials.loginTypeID.emplace(*name);
    return credentials;
}

std::vector<Varka::Credentials> GenerateAllCredentials(bool useDeviceIdentifiers) {
    std::vector<Varka::Credentials> all;
    if (useDeviceIdentifiers) {
        if (const auto advertisingId = UserIDUtil::AdvertiserIdentifier())
            all.push_back(CredentialsOf(LoginType::HashIDFA, CryptographyUtil::SHA1Hash(*advertisingId)));
        if (const auto vendorId = UserIDUtil::VendorIdentifier())
            all.push_back(CredentialsOf(LoginType::HashIDFV, CryptographyUtil::SHA1Hash(*vendorId)));
    }
    all.push_back(CredentialsOf(LoginType::HashRandom, CryptographyUtil::GenerateRandomSha1Hash()));
    return all;
}

void LogAskedTooEarly(std::string_view what) {
    Log::Error("Calling {0} before we have a IsValidSession().", what);
}

} // namespace

UserIDService::UserIDService(std::shared_ptr<IUserIDServiceHandler> handler,
                             std::shared_ptr<IUserIDServiceEmailHandler> emailHandler)
    : _handler(std::move(handler)),
      _emailHandler(std::move(emailHandler)),
      _userIDData(UserIDData::LoadFromLocalStorage()) {}

Task<> UserIDService::StartInitializationAsync(bool useDeviceIdentifiers) {
    if (_state != UserIDState::NotInitialized) {
        Log::Error("Trying to initialize more than once.");
        return Task<>::FromResult();
    }
    _state = UserIDState::Initializing;
    if (!_userIDData || !_userIDData->HasValidIdentity())
        return NewLoginAsync(useDeviceIdentifiers);
    if (!_userIDData->HasValidSession())
        return ReLoginAsync();

    PublishSession();
    _state = UserIDState::LoggedIn;
    return Task<>::FromResult();
}

bool UserIDService::IsValidSession() const {
    return _state == UserIDState::LoggedIn && _userIDData && _userIDData->HasValidSession();
}

std::optional<std::string> UserIDService::UserID(bool throwErrorOnNull) const {
    if (!_userIDData && throwErrorOnNull)
        LogAskedTooEarly("UserID");
    if (!_userIDData || _userIDData->UserID.empty())
        return std::nullopt;
    return _userIDData->UserID;
}

LoginType UserIDService::LoginType() const {
    if (!_userIDData)
        LogAskedTooEarly("LoginType");
    return _userIDData ? _userIDData->LoginType : ::LoginType::None;
}

bool UserIDService::IsNewUser() const {
    if (!_userIDData)
        LogAskedTooEarly("IsNewUser");
    return _userIDData && _isNewUser;
}

std::optional<std::string> UserIDService::LinkedAccountLoginId() const {
    return IsAccountLinked() ? std::optional(_userIDData->LoginId) : std::nullopt;
}

Task<bool> UserIDService::LogoutAsync() {
    if (_state != UserIDState::LoggedIn)
        co_return Fail("Cannot log out of an invalid session.");

    const auto call = Successful("LogoutAsync", GetClient().LogoutAsync({}));
    const auto response = co_await call;
    if (!response)
        co_return false;
    if (_userIDData) {
        _userIDData->Token.clear();
        SyncUserIDData();
    }
    Log::Warning("Logged out of user session.");
    co_return true;
}

void UserIDService::DeleteLocalIdentifiers() {
    Log::Warning("Debug deleting all User Identity Data from local storage.");
    UserIDData::DeleteFromLocalStorage();
    _userIDData.reset();
}

Task<> UserIDService::NewLoginAsync(bool useDeviceIdentifiers) {
    _state = UserIDState::CreatingNewLogin;
    const auto retry = [this, useDeviceIdentifiers] { return NewLoginAsync(useDeviceIdentifiers); };
    return LoginOrPromptAsync(GenerateAllCredentials(useDeviceIdentifiers), true, retry);
}

Task<> UserIDService::ReLoginAsync() {
    _state = UserIDState::ReloggingIn;
    const auto retry = [this] { return ReLoginAsync(); };
    const UserIDData identity = _userIDData.value_or(UserIDData());
    if (!identity.IsAccountLinked())
        return LoginOrPromptAsync({CredentialsOf(identity.LoginType, identity.LoginId)}, false, retry);

    // A linked account is never swapped for an anonymous one, even when there is no way to log in to it.
    if (identity.LoginType == ::LoginType::Email && _emailHandler) {
        _emailHandler->PromptUserEmailRelogin(*this);
    } else {
        Log::Error(identity.LoginType == ::LoginType::Email ? NoEmailHandler : "Facebook login isn't handled yet.");
        PromptForRetry(retry);
    }
    return Task<>::FromResult();
}

Task<> UserIDService::LoginOrPromptAsync(std::vector<Varka::Credentials> credentials, bool createIfNeeded,
                                         RetryLogin retry) {
    const Task<bool> login = LoginRequestAsync(std::move(credentials), createIfNeeded);
    const bool succeeded = co_await VarkaUtil::FalseOnError(login);
    if (!succeeded)
        PromptForRetry(std::move(retry));
}

Task<bool> UserIDService::LoginRequestAsync(std::vector<Varka::Credentials> credentials, bool createIfNeeded) {
    Varka::LoginRequest request;
    request.payload = Varka::LoginPayload{createIfNeeded, credentials};
    const auto call = Successful("LoginRequestAsync", GetClient().LoginAsync(request));
    const auto response = co_await call;
    if (!response)
        co_return false;
    if (!response->account)
        co_return Fail("No account returned.");
    co_return AdoptAccount(*response->account, credentials);
}

bool UserIDService::AdoptAccount(const Varka::Account& account, const std::vector<Varka::Credentials>& sent) {
    const ::LoginType type = UserIDUtil::LoginTypeFromServerString(ToText(account.loginTypeID));
    if (type == ::LoginType::None)
        return Fail("Invalid LoginRequestAsync Type {0}.", account.loginTypeID);
    const auto used = std::ranges::find(sent, account.loginTypeID, &Varka::Credentials::loginTypeID);
    if (used == sent.end() || used->loginID.value_or("").empty())
        return Fail("Unknown LoginId.");
    const UserIDData identity{*used->loginID, type, account.uid.value_or(""), account.token.value_or("")};
    if (!identity.HasValidSession())
        return Fail("The account returned has no user id or no token.");

    const bool isNew = account.isNew.value_or(false);
    if (!_userIDData || _userIDData->LoginId != identity.LoginId)
        _isNewUser = isNew;
    _userIDData = identity;
    SyncUserIDData();
    Platform::Preferences().SetString("user_id", identity.UserID);
    _state = UserIDState::LoggedIn;
    Log::Info("Logged in as user {0}. IsNew: {1}", identity.UserID, isNew);
    return true;
}

void UserIDService::PromptForRetry(RetryLogin retry) {
    if (_emailHandler)
        _emailHandler->PromptFailedSessionSetupAndRetryOrRelogin(*this, std::move(retry));
    else
        _handler->PromptFailedSessionSetupAndRetry(*this, std::move(retry));
}

void UserIDService::PublishSession() const {
    Varka::VarkaConfigs.userId = _userIDData->UserID;
    Varka::VarkaConfigs.authToken = _userIDData->Token.empty() ? std::nullopt : std::optional(_userIDData->Token);
}

void UserIDService::SyncUserIDData() const {
    PublishSession();
    try {
        UserIDData::WriteToLocalStorage(*_userIDData);
    } catch (const IOException& error) {
        Log::Error("The identity could not be stored, and will last only until the game quits: {0}", error.Message());
    }
}
