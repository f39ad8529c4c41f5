/*
 * Runs the e-mail side of the player's identity: logging in, linking an address, changing or
 * resetting a password, and asking the backend which login type the session has. Each operation
 * checks its arguments and state first and ends through Fail before a request is built. Addresses
 * go out trimmed and in lower case, and a password goes out only inside a digest.
 * CheckLoginTypeAsync is the one that writes to the shared _userIDData here.
 */
#include "game/online/identity/UserIDService.h"

#include "game/online/identity/CryptographyUtil.h"
#include "game/online/identity/UserIDCalls.h"
#include "game/online/identity/UserIDUtil.h"
#include "platform/Platform.h"

using namespace UserIDCalls;

namespace {

std::string Normalised(std::string_view email) {
    return Strings::Trim(Strings::ToLower(email));
}

/// What the backend takes in place of a password.
std::string EmailCredential(std::string_view email, const std::string& password) {
    return CryptographyUtil::MD5Hash(Normalised(email) + password);
}

// Reduces a call to whether it brought an answer and drops the content, so it suits calls whose
// reply the caller does not need. The parameters are taken by value because the coroutine may
// outlive its caller's arguments.
template <typename Response>
Task<bool> Succeeds(std::string name, Task<Response> call) {
    const auto checked = Successful(name, call);
    const auto response = co_await checked;
    co_return response.has_value();
}

} // namespace

Task<bool> UserIDService::CheckLoginTypeAsync() {
    constexpr std::string_view NoSession = "Cannot check login type for an invalid session.";
    if (!_userIDData || !_userIDData->HasValidSession())
        co_return Fail(NoSession);

    // A copy, since _userIDData can change during the await and is compared with this afterwards.
    const std::string askedFor = _userIDData->UserID;
    const auto call = Successful("CheckLoginTypeAsync", GetClient().CheckLoginTypeAsync({}));
    const auto response = co_await call;
    if (!response)
        co_return false;
    const ::LoginType type = UserIDUtil::LoginTypeFromServerString(ToText(response->loginTypeID));
    if (type == ::LoginType::None)
        co_return Fail("Invalid CheckLoginTypeAsync Type: {0}", response->loginTypeID);
    // An absent id and an empty one are refused alike, which also makes the dereference of loginID
    // below valid.
    if (response->loginID.value_or("").empty())
        co_return Fail("Invalid CheckLoginTypeAsync LoginId: ");
    // The identity may have been deleted or replaced while the answer was on its way.
    if (!_userIDData || _userIDData->UserID != askedFor)
        co_return Fail(NoSession);

    // Nothing is written until every check has passed, and no await separates the two writes, so a
    // refused answer leaves the stored pair as it was.
    _userIDData->LoginType = type;
    _userIDData->LoginId = *response->loginID;
    SyncUserIDData();
    co_return true;
}

Task<bool> UserIDService::EmailLoginAsync(std::string email, std::string password) {
    if (!CanUseEmail(email))
        co_return false;
    if (password.empty())
        co_return Fail("No password provided.");
    if (_state == UserIDState::NotInitialized)
        co_return Fail("Trying to login with email before initialization.");

    const Varka::Credentials credentials{EmailCredential(email, password), Normalised(email),
                                         Varka::LoginTypeID(Varka::LoginTypeID::Email)};
    const Task<bool> login = LoginRequestAsync({credentials}, false);
    co_return co_await login;
}

Task<bool> UserIDService::LinkEmailAsync(std::string email, std::string password) {
    if (!CanUseEmail(email))
        co_return false;
    if (password.empty())
        co_return Fail("No password provided.");
    // Linking adds an address to an existing identity, so it needs a finished login, whereas
    // EmailLoginAsync only needs initialization to have begun.
    if (_state != UserIDState::LoggedIn || !_userIDData)
        co_return Fail("Cannot link account: not logged in.");
    if (IsAccountLinked())
        co_return Fail("Cannot link account: already linked.");

    Varka::RequestLinkEmailRequest request;
    request.payload = {.appName = Platform::Device().Facts().productName,
                       .credential = EmailCredential(email, password),
                       .email = Normalised(email),
                       .sendFrom = SendFrom()};
    const Task<bool> call = Succeeds("LinkEmailAsync", GetClient().RequestLinkEmailAsync(request));
    co_return co_await call;
}

Task<bool> UserIDService::ChangePasswordAsync(std::string email, std::string currentPassword, std::string newPassword) {
    if (!CanUseEmail(email))
        co_return false;
    if (currentPassword.empty())
        co_return Fail("No current password provided.");
    if (newPassword.empty())
        co_return Fail("No new password provided.");

    Varka::ChangePasswordRequest request;
    // Both digests use the same address, so this call can change the password but not the address.
    request.payload = {.currentCredential = EmailCredential(email, currentPassword),
                       .email = Normalised(email),
                       .newCredential = EmailCredential(email, newPassword)};
    const Task<bool> call = Succeeds("ChangePasswordAsync", GetClient().ChangePasswordAsync(request));
    co_return co_await call;
}

Task<bool> UserIDService::ResetPasswordAsync(std::string email) {
    if (!CanUseEmail(email))
        co_return false;

    Varka::ResetPasswordRequestRequest request;
    request.payload = {
        .appName = Platform::Device().Facts().productName, .email = Normalised(email), .sendFrom = SendFrom()};
    const Task<bool> call = Succeeds("ResetPasswordAsync", GetClient().ResetPasswordRequestAsync(request));
    co_return co_await call;
}

// The handler is tested before the address, so the callers that go on to SendFrom know that it is
// set.
bool UserIDService::CanUseEmail(const std::string& email) const {
    if (!_emailHandler)
        return Fail(NoEmailHandler);
    return UserIDUtil::IsValidEmail(email) || Fail("Invalid email {0}.", email);
}

// Dereferences _emailHandler unchecked. Call it only after CanUseEmail has passed, with no await
// in between.
std::optional<std::string> UserIDService::SendFrom() const {
    const std::string address = _emailHandler->SupportEmail();
    return address.empty() ? std::nullopt : std::optional(address);
}
