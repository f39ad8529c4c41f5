/*
 * Turns the JSON answers of a machine-local service into credentials for three providers. Two of
 * them override GenerateNewCredentials and hand the refreshing base a set of keys with an
 * expiration. The third keeps its own copy, which a background thread replaces, and reads through
 * VMInstanceMetadata instead of the request helpers here. Those helpers form one path: GetContents
 * fetches the text, ParseAnswer parses it, and the Read functions copy it field by field into a
 * record. The instance profile provider also shares the metadata token state with
 * VMInstanceMetadata and resets it on a 401.
 */
#include "varka/credentials/metadata/URIBasedRefreshingCredentialHelper.h"

#include "core/text/Strings.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "varka/VarkaExceptions.h"
#include "varka/credentials/metadata/VMInstanceMetadata.h"
#include "varka/diagnostics/Logger.h"
#include "varka/util/VarkaSDKUtils.h"

#include <nlohmann/json.hpp>

namespace Varka {
namespace {

constexpr Logger InstanceProfileLog("InstanceProfileVarkaCredentials");
constexpr Logger DefaultProfileLog("DefaultInstanceProfileVarkaCredentials");
constexpr int UnauthorizedStatus = 401;
constexpr std::string_view UnauthorizedMessage =
    "VM Metadata service returned unauthorized for token based secure data flow.";

// An absent field and a JSON null both read as empty, so callers test for empty. A value of
// another type, such as a number, throws; the message names the key but not the value, because
// secret keys and tokens pass through here.
std::string Text(const Json& document, const char* key) {
    const auto found = document.find(key);
    if (found == document.end() || found->is_null())
        return "";
    if (!found->is_string())
        throw InvalidDataException(Format("The credentials server's {0} is not a string.", key));
    return found->get<std::string>();
}

// An absent or empty date gives DateTime::MinValue and the record is still accepted, while text
// that does not parse throws.
DateTime Date(const Json& document, const char* key) {
    const std::string text = Text(document, key);
    if (text.empty())
        return DateTime::MinValue;
    const std::optional<DateTime> date = DateTime::Parse(text);
    if (!date)
        throw InvalidDataException(Format("The credentials server's {0} is not a date and time.", key));
    return *date;
}

// Must run before the other fields are read. On an array or a bare number `find` would just return
// end(), and the record would come out with empty fields instead of being rejected.
void ReadBase(const Json& document, SecurityBase& record) {
    if (!document.is_object())
        throw InvalidDataException("The credentials server did not answer with a JSON object.");
    record.Code = Text(document, "Code");
    record.Message = Text(document, "Message");
    record.LastUpdated = Date(document, "LastUpdated");
}

Json ParseAnswer(const std::string& text) {
    // The `false` turns parser exceptions off, so bad text comes back as a discarded value. The
    // exception thrown below then has fixed wording and quotes nothing from the answer.
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded())
        throw InvalidDataException("The credentials server did not answer with JSON.");
    return document;
}

// No token and an empty token both lead to a request without the token header.
std::vector<HttpHeader> TokenHeaders(const std::optional<std::string>& token) {
    if (!token || token->empty())
        return {};
    return {{std::string(VMInstanceMetadata::TokenHeader), *token}};
}

bool IsUnauthorized(const std::exception& error) {
    return ExceptionUtils::DetermineHttpStatusCode(error) == UnauthorizedStatus;
}

void CheckServiceEnabled() {
    if (!VMInstanceMetadata::IsMetadataServiceEnabled())
        throw VarkaServiceException("Unable to retrieve credentials.");
}

// Guards `instance`. Dispose takes it only after releasing the provider's own `_mutex`, so no
// thread holds the two together and their order cannot deadlock.
std::mutex instanceMutex;
GameStatic<std::shared_ptr<DefaultInstanceProfileVarkaCredentials>> instance;

} // namespace

SecurityInfo URIBasedRefreshingCredentialHelper::ReadSecurityInfo(const Json& document) {
    SecurityInfo info;
    ReadBase(document, info);
    info.InstanceProfileUrn = Text(document, "InstanceProfileUrn");
    info.InstanceProfileId = Text(document, "InstanceProfileId");
    return info;
}

// Reads without judging: fields that were not sent stay empty, and the caller decides whether that
// is a failure, as ContainerTaskCredentials does for the two keys.
SecurityCredentials URIBasedRefreshingCredentialHelper::ReadSecurityCredentials(const Json& document) {
    SecurityCredentials credentials;
    ReadBase(document, credentials);
    credentials.Type = Text(document, "Type");
    credentials.AccessKeyId = Text(document, "AccessKeyId");
    credentials.SecretAccessKey = Text(document, "SecretAccessKey");
    credentials.Token = Text(document, "Token");
    credentials.Expiration = Date(document, "Expiration");
    credentials.RoleUrn = Text(document, "RoleUrn");
    return credentials;
}

std::string URIBasedRefreshingCredentialHelper::GetContents(const Uri& uri, const std::optional<HttpProxy>& proxy,
                                                            const std::vector<HttpHeader>& headers) {
    try {
        // Credentials count only from the server that was asked, so a redirect is not followed.
        return VarkaSDKUtils::ExecuteHttpRequest(uri, "GET", "",
                                                 {.proxy = proxy, .headers = headers, .followRedirects = false});
    } catch (const std::exception&) {
        // The cause travels along as the inner exception. std::current_exception has to be called
        // inside the handler, as it returns null outside one.
        throw VarkaServiceException("Unable to reach credentials server", std::current_exception());
    }
}

// The header only declares the template, so each record type needs a specialization like this one;
// using another type would fail at link time.
template <>
SecurityInfo URIBasedRefreshingCredentialHelper::GetObjectFromResponse(const Uri& uri,
                                                                       const std::optional<HttpProxy>& proxy,
                                                                       const std::vector<HttpHeader>& headers) {
    return ReadSecurityInfo(ParseAnswer(GetContents(uri, proxy, headers)));
}

template <>
SecurityCredentials URIBasedRefreshingCredentialHelper::GetObjectFromResponse(const Uri& uri,
                                                                              const std::optional<HttpProxy>& proxy,
                                                                              const std::vector<HttpHeader>& headers) {
    return ReadSecurityCredentials(ParseAnswer(GetContents(uri, proxy, headers)));
}

void URIBasedRefreshingCredentialHelper::ValidateResponse(const SecurityBase& response) {
    // Case does not matter, so "success" passes as well. An answer without a code reads as empty
    // and throws.
    if (!Strings::EqualsIgnoreCase(response.Code, SuccessCode))
        throw VarkaServiceException(Format("Unable to retrieve credentials. Code = \"{0}\". Message = \"{1}\".",
                                           response.Code, response.Message));
}

// The instance profile

InstanceProfileVarkaCredentials::InstanceProfileVarkaCredentials(std::optional<HttpProxy> proxy)
    : InstanceProfileVarkaCredentials(GetFirstRole(proxy), proxy) {}

InstanceProfileVarkaCredentials::InstanceProfileVarkaCredentials(std::optional<std::string> role,
                                                                 std::optional<HttpProxy> proxy)
    : _proxy(std::move(proxy)) {
    if (!role)
        throw ArgumentNullException("role");
    // An empty name would leave the request in FetchRefreshState at the bare RolesPath, the
    // address that lists roles rather than returning keys.
    if (Strings::IsBlank(*role))
        throw ArgumentException("The argument 'role' must contain a valid role name.");
    _role = std::move(*role);
    // GenerateNewCredentials adds this same 15-minute margin to its one-hour period.
    SetPreemptExpiryTime(_preemptExpiryTime);
}

std::string InstanceProfileVarkaCredentials::Server() {
    return VMInstanceMetadata::VM_METADATA_SVC();
}

std::vector<std::string> InstanceProfileVarkaCredentials::GetAvailableRoles(const std::optional<HttpProxy>& proxy) {
    const std::vector<HttpHeader> headers = TokenHeaders(VMInstanceMetadata::FetchApiToken());
    std::string answer;
    try {
        answer = GetContents(Uri(Server() + std::string(RolesPath)), proxy, headers);
    } catch (const std::exception& error) {
        // Clearing the flag makes the next FetchApiToken ask for a token again, even if an earlier
        // failure had switched the process to working without one. The exception itself still goes
        // to the caller.
        if (IsUnauthorized(error)) {
            VMInstanceMetadata::ClearTokenFlag();
            InstanceProfileLog.Error(nullptr, UnauthorizedMessage);
        }
        throw;
    }
    std::vector<std::string> roles;
    // An answer of "reader<br/> writer <br/>" gives "reader" and "writer": pieces are trimmed, and
    // those left empty are dropped, so GetFirstRole cannot pick a blank name.
    for (const std::string& piece : Strings::Split(answer, AliasSeparator, Strings::EmptyParts::Remove)) {
        if (std::string role = Strings::Trim(piece); !role.empty())
            roles.push_back(std::move(role));
    }
    return roles;
}

// The constructor without a role calls this before the object is set up, so creating that provider
// sends requests and can throw.
std::string InstanceProfileVarkaCredentials::GetFirstRole(const std::optional<HttpProxy>& proxy) {
    std::vector<std::string> roles = GetAvailableRoles(proxy);
    if (roles.empty())
        throw InvalidOperationException("No roles found");
    return std::move(roles.front());
}

// Makes one fetch and, if that fails with nothing held from before, a second one whose exception
// reaches the caller. Both use the token fetched at the start.
RefreshingVarkaCredentials::CredentialsRefreshState InstanceProfileVarkaCredentials::GenerateNewCredentials() {
    const std::vector<HttpHeader> headers = TokenHeaders(VMInstanceMetadata::FetchApiToken());
    const auto fetch = [&] {
        try {
            return FetchRefreshState(headers);
        } catch (const std::exception& error) {
            if (IsUnauthorized(error)) {
                VMInstanceMetadata::ClearTokenFlag();
                InstanceProfileLog.Error(nullptr, UnauthorizedMessage);
            }
            throw;
        }
    };

    try {
        // The assignment happens only once the fetch has returned, so a failure leaves the
        // previous state untouched.
        _currentRefreshState = fetch();
    } catch (const std::exception& error) {
        // A 401 is passed on even when earlier keys are held; other failures are logged and fall
        // back on those keys.
        if (IsUnauthorized(error))
            throw;
        InstanceProfileLog.InfoFormat("Error getting credentials from Instance Profile service: {0}", error.what());
    }
    if (!_currentRefreshState)
        _currentRefreshState = fetch();

    // Asked again about an hour from now, or before the real expiration if that comes sooner.
    const DateTime early = VarkaSDKUtils::CorrectedUtcNow() + _refreshAttemptPeriod + PreemptExpiryTime();
    // Fetched at 12:00, the limit is 12:00 + 1:00 + 0:15 = 13:15. Keys valid until 18:00 are
    // reported as expiring at 13:15, and keys valid until 12:40 keep 12:40. Only the returned
    // value is shortened; the stored state keeps the service's expiration for later calls.
    const DateTime expiration = std::min(early, AsUtc(_currentRefreshState->expiration));
    return {*_currentRefreshState->credentials, expiration};
}

RefreshingVarkaCredentials::CredentialsRefreshState
InstanceProfileVarkaCredentials::FetchRefreshState(const std::vector<HttpHeader>& tokenHeaders) const {
    CheckServiceEnabled();
    // The info request comes first because a message in its answer reports a problem with the
    // profile, and the fetch then ends before keys are requested.
    const auto info = GetObjectFromResponse<SecurityInfo>(Uri(Server() + std::string(InfoPath)), _proxy, tokenHeaders);
    if (!info.Message.empty())
        throw VarkaServiceException(Format("Unable to retrieve credentials. Message = \"{0}\".", info.Message));
    const auto credentials = GetObjectFromResponse<SecurityCredentials>(Uri(Server() + std::string(RolesPath) + _role),
                                                                        _proxy, tokenHeaders);
    return {ImmutableCredentials(credentials.AccessKeyId, credentials.SecretAccessKey, credentials.Token),
            credentials.Expiration};
}

// The container task

ContainerTaskCredentials::ContainerTaskCredentials(std::optional<HttpProxy> proxy)
    : _uri(Platform::Environment().ValueOrEmpty(ContainerCredentialsURIEnvVariable)),
      _server(CredentialServices.containerCredentials),
      _proxy(std::move(proxy)) {
    // The request address is `_server` followed by `_uri`, so without a server only a bare path
    // would be left.
    if (_server.empty())
        throw InvalidOperationException("No container credentials service is configured.");
    if (!_uri.starts_with('/'))
        throw ArgumentException(Format("The environment variable {0} must hold a path that begins with \"/\".",
                                       ContainerCredentialsURIEnvVariable));
}

RefreshingVarkaCredentials::CredentialsRefreshState ContainerTaskCredentials::GenerateNewCredentials() {
    const Uri address(_server + _uri);
    // The loop needs no end condition: at attempt 5 (MaxRetries) a usable answer returns, and each
    // way of failing throws.
    for (int attempt = 1;; ++attempt) {
        try {
            const auto answer = GetObjectFromResponse<SecurityCredentials>(address, _proxy);
            // The session token may be empty, but both keys must be present. An answer lacking one
            // is treated like a failed request and, before the last attempt, goes on to the wait
            // below.
            if (!answer.AccessKeyId.empty() && !answer.SecretAccessKey.empty())
                return {ImmutableCredentials(answer.AccessKeyId, answer.SecretAccessKey, answer.Token),
                        answer.Expiration};
            if (attempt >= MaxRetries)
                throw VarkaServiceException(
                    "Unable to retrieve credentials. Message = \"The answer held no credentials.\".");
        } catch (const VarkaServiceException& error) {
            if (attempt >= MaxRetries)
                throw VarkaServiceException(
                    Format("Unable to retrieve credentials. Message = \"{0}\".", error.Message()),
                    std::current_exception());
        } catch (const std::exception& error) {
            if (attempt >= MaxRetries)
                throw VarkaServiceException(Format("Unable to retrieve credentials. Message = \"{0}\".", error.what()),
                                            std::current_exception());
        }
        // The fixed part doubles from 400 ms after the first attempt to 800, 1600 and 3200 ms
        // after the fourth, about 6 seconds in total. It would first exceed the 30-second limit
        // after an eighth attempt (51.2 s), so the cap matters only if MaxRetries is raised.
        const TimeSpan delay = BackoffBase * double(1 << attempt) + BackoffVariance * double(Random::Value());
        Platform::Clock().Sleep(std::min(delay, BackoffLimit));
    }
}

// The process's instance profile

std::shared_ptr<DefaultInstanceProfileVarkaCredentials> DefaultInstanceProfileVarkaCredentials::Instance() {
    CheckServiceEnabled();
    // Held while the provider is made, so two first callers cannot create two providers with a
    // renewal thread each. Construction only starts the thread and does not wait for a fetch.
    const std::lock_guard lock(instanceMutex);
    std::shared_ptr<DefaultInstanceProfileVarkaCredentials>& made = instance;
    if (!made)
        made = std::make_shared<DefaultInstanceProfileVarkaCredentials>();
    return made;
}

DefaultInstanceProfileVarkaCredentials::DefaultInstanceProfileVarkaCredentials() {
    // Started in the body, when the mutex, the condition variable and the flag that RenewLoop uses
    // have all been constructed.
    if (VMInstanceMetadata::IsMetadataServiceEnabled())
        _credentialsRetrieverTimer = std::thread([this] { RenewLoop(); });
}

DefaultInstanceProfileVarkaCredentials::~DefaultInstanceProfileVarkaCredentials() {
    // Destroying a std::thread that is still joinable ends the process, so the thread has to be
    // joined first.
    Dispose();
}

std::optional<ImmutableCredentials> DefaultInstanceProfileVarkaCredentials::GetCredentials() {
    CheckServiceEnabled();
    {
        // The lock covers only the look at the stored keys, not the request below, so a slow
        // service does not block other callers. Two callers that both find nothing may each fetch,
        // and the later store wins.
        const std::lock_guard lock(_mutex);
        if (_lastRetrievedCredentials)
            return _lastRetrievedCredentials;
    }
    // A fetch that fails throws, saying what was missing.
    const ImmutableCredentials fetched = FetchCredentials();
    const std::lock_guard lock(_mutex);
    _lastRetrievedCredentials = fetched;
    return fetched;
}

void DefaultInstanceProfileVarkaCredentials::Dispose() {
    {
        const std::lock_guard lock(_mutex);
        // Also reached when Dispose releases the last owner: the destructor then calls Dispose a
        // second time, and that call ends here.
        if (_isDisposed)
            return;
        _isDisposed = true;
    }
    _wake.notify_all();
    // Joined without holding `_mutex`, because RenewLoop must take it to see the flag and finish;
    // joining under the lock would deadlock.
    if (_credentialsRetrieverTimer.joinable())
        _credentialsRetrieverTimer.join();

    // Taken out under the lock, and let go after it, since it may be the last owner of this provider.
    std::shared_ptr<DefaultInstanceProfileVarkaCredentials> self;
    {
        const std::lock_guard lock(instanceMutex);
        std::shared_ptr<DefaultInstanceProfileVarkaCredentials>& made = instance;
        // A provider constructed directly, not through Instance, leaves the shared one in place.
        if (made.get() == this)
            self = std::move(made);
    }
}

ImmutableCredentials DefaultInstanceProfileVarkaCredentials::FetchCredentials() {
    const auto roles = VMInstanceMetadata::RoleSecurityCredentials();
    if (!roles)
        throw VarkaServiceException("Unable to get role security credentials from VM Instance Metadata Service.");
    if (roles->empty() || roles->front().first.empty())
        throw VarkaServiceException("Unable to get VM instance role from VM Instance Metadata Service.");
    const auto& [role, record] = roles->front();
    // A role whose answer could not be parsed arrives here as a record with empty keys and is
    // reported by this message.
    if (record.AccessKeyId.empty() || record.SecretAccessKey.empty())
        throw VarkaServiceException(
            Format("Unable to get credentials for role \"{0}\" from VM Instance Metadata Service.", role));
    return ImmutableCredentials(record.AccessKeyId, record.SecretAccessKey, record.Token);
}

void DefaultInstanceProfileVarkaCredentials::RenewLoop() {
    std::unique_lock lock(_mutex);
    while (!_isDisposed) {
        // RenewCredentials locks `_mutex` itself, and std::mutex is not recursive, so it must be
        // released first. The first renewal runs at once, before any wait.
        lock.unlock();
        RenewCredentials();
        lock.lock();
        // Waits 120,000 ms (two minutes) between renewals. The predicate ignores spurious wakeups
        // and ends the wait early on Dispose.
        _wake.wait_for(lock, std::chrono::milliseconds(refreshRate.Ticks() / TimeSpan::TicksPerMillisecond),
                       [this] { return _isDisposed; });
    }
}

void DefaultInstanceProfileVarkaCredentials::RenewCredentials() {
    // Stays empty when the fetch fails, so the assignment at the end drops the old keys. The next
    // GetCredentials then fetches for itself, and its caller gets the reason as an exception.
    std::optional<ImmutableCredentials> renewed;
    try {
        renewed = FetchCredentials();
    } catch (const OperationCanceledException&) {
        // A cancelled renewal says nothing about the credentials, which stay as they were.
        DefaultProfileLog.Error(nullptr, "RenewCredentials task canceled");
        // Returning here skips that assignment, so this handler has to come before the general
        // one.
        return;
    } catch (const std::exception& error) {
        // Caught rather than passed on, since an exception leaving the thread's function would end
        // the process.
        DefaultProfileLog.Error(&error, FailedToGetCredentialsMessage);
    }
    const std::lock_guard lock(_mutex);
    _lastRetrievedCredentials = std::move(renewed);
}

} // namespace Varka
