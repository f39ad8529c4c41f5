/*
 * Reads the virtual machine's metadata service over HTTP: first a token, then lists, whole
 * documents or role credentials. The public readers all go through one internal GetItems, which
 * adds the token header and retries with growing pauses; a 404 or exhausted retries give nullopt,
 * while a 401 is rethrown. The proxy and a flag for working without a token are shared by the
 * process under one mutex. FetchApiToken sets that flag when no token can be had, and
 * ClearTokenFlag resets it after a 401 so that the next call asks again.
 */
#include "varka/credentials/metadata/VMInstanceMetadata.h"

#include "core/json/Json.h"
#include "core/text/Strings.h"
#include "platform/Platform.h"
#include "varka/VarkaExceptions.h"
#include "varka/credentials/metadata/URIBasedRefreshingCredentialHelper.h"
#include "varka/diagnostics/Logger.h"
#include "varka/regions/RegionEndpoint.h"
#include "varka/util/VarkaSDKUtils.h"

#include <nlohmann/json.hpp>

namespace Varka::VMInstanceMetadata {
namespace {

constexpr Logger MetadataLog("VMInstanceMetadata");
constexpr TimeSpan RequestTimeout = TimeSpan(0, 0, 5);
constexpr int UnauthorizedStatus = 401;
constexpr int BadRequestStatus = 400;
constexpr int NotFoundStatus = 404;
// Statuses that mean no token will be given: FetchApiToken goes on without one at once instead of
// retrying.
constexpr int TokenRefusals[] = {403, 404, 405};

struct State {
    bool useNullToken = false;
    std::optional<HttpProxy> proxy;
};

// Held only while `state` is read or written, never during a request.
std::mutex stateMutex;
GameStatic<State> state;

void SetUseNullToken(bool value) {
    const std::lock_guard lock(stateMutex);
    state.useNullToken = value;
}

/// A redirect is not followed: the answer must come from the service's own address.
FetchOptions Options(std::vector<HttpHeader> headers = {}) {
    return {.timeout = RequestTimeout, .proxy = Proxy(), .headers = std::move(headers), .followRedirects = false};
}

/// `token` is fetched when it is none; an empty one is sent as no header.
std::optional<std::vector<std::string>> GetItems(std::string_view path, int tries, bool whole,
                                                 std::optional<std::string> token) {
    // From here on the token has a value, possibly an empty one. The retry below passes it along,
    // so a token that could not be had is not requested again on each try.
    if (!token)
        token = FetchApiToken().value_or("");
    if (!IsMetadataServiceEnabled())
        return std::nullopt;

    std::vector<HttpHeader> headers;
    if (!token->empty())
        headers.push_back({std::string(TokenHeader), *token});
    // Only an address below the service's own is taken as it stands: "/" must follow the base at once.
    const std::string address =
        path.starts_with(VM_METADATA_SVC() + "/") ? std::string(path) : VM_METADATA_ROOT() + std::string(path);
    try {
        const std::string answer = VarkaSDKUtils::ExecuteHttpRequest(Uri(address), "GET", "", Options(headers));
        if (whole)
            return std::vector<std::string>{answer};
        std::vector<std::string> lines;
        // A blank line stays in the list as an empty string, which is why RoleSecurityCredentials
        // skips empty names.
        for (const std::string& line : Strings::Split(answer, '\n'))
            lines.push_back(Strings::Trim(line));
        return lines;
    } catch (const std::exception& error) {
        const std::optional<int> status = ExceptionUtils::DetermineHttpStatusCode(error);
        // A 404 is a definite answer that the item does not exist, so it is neither retried nor
        // logged.
        if (status == NotFoundStatus)
            return std::nullopt;
        // Retrying would send the same refused token, so this leaves at once; a new call by the
        // caller fetches a fresh one.
        if (status == UnauthorizedStatus) {
            ClearTokenFlag();
            MetadataLog.Error(nullptr, "VM Metadata service returned unauthorized for token based secure data flow.");
            throw;
        }
        if (tries <= 1) {
            MetadataLog.Error(&error, "Unable to contact VM Metadata service.");
            return std::nullopt;
        }
    }
    // `tries` counts down from DEFAULT_RETRIES, so the exponent is 0 after the first failure, then
    // 1, 2 and so on.
    Pause(DEFAULT_RETRIES - tries);
    return GetItems(path, tries - 1, whole, token);
}

// A failure to read one role becomes a record with the code "Failed" and empty keys, so the other
// roles are still returned.
RoleSecurityCredentialMetadata ReadRoleCredentials(const std::optional<std::string>& answer) {
    try {
        const Json document = Json::parse(answer.value_or(""));
        const SecurityCredentials read = URIBasedRefreshingCredentialHelper::ReadSecurityCredentials(document);
        // These values are matched by position. Most neighbours are strings, so swapping two of
        // them would still compile and put a value in the wrong field.
        return {read.Code,        read.Message,         read.LastUpdated, read.Type,
                read.AccessKeyId, read.SecretAccessKey, read.Token,       read.Expiration};
    } catch (const std::exception&) {
        return {.Code = "Failed", .Message = "Could not parse response from metadata service."};
    }
}

} // namespace

std::string VM_METADATA_SVC() {
    return CredentialServices.instanceMetadata;
}

std::string VM_METADATA_ROOT() {
    return VM_METADATA_SVC() + std::string(LATEST) + "/meta-data";
}

std::string VM_USERDATA_ROOT() {
    return VM_METADATA_SVC() + std::string(LATEST) + "/user-data";
}

std::string VM_DYNAMICDATA_ROOT() {
    return VM_METADATA_SVC() + std::string(LATEST) + "/dynamic";
}

std::string VM_APITOKEN_URL() {
    return VM_METADATA_SVC() + std::string(LATEST) + "/api/token";
}

void SetProxy(std::optional<HttpProxy> proxy) {
    const std::lock_guard lock(stateMutex);
    state.proxy = std::move(proxy);
}

std::optional<HttpProxy> Proxy() {
    const std::lock_guard lock(stateMutex);
    // Returns a copy, so a request can use it after the lock is released while SetProxy changes
    // the original.
    return state.proxy;
}

bool IsMetadataServiceEnabled() {
    if (CredentialServices.instanceMetadata.empty())
        return false;
    const std::optional<std::string> disabled = Platform::Environment().Get(std::string(Varka_VM_METADATA_DISABLED));
    // Only the word "true", in any case, turns the service off; a value such as "1" leaves it on.
    return !(disabled && Strings::EqualsIgnoreCase(*disabled, "true"));
}

std::optional<std::string> FetchApiToken(int tries) {
    for (int attempt = 1; attempt <= tries; ++attempt) {
        // Checked before each attempt, so a flag set meanwhile by another thread also ends the
        // retries.
        if (!IsMetadataServiceEnabled() || UsesNullToken())
            return std::nullopt;
        try {
            const std::vector<HttpHeader> headers{{std::string(TokenTtlHeader), std::to_string(DEFAULT_APITOKEN_TTL)}};
            return Strings::Trim(
                VarkaSDKUtils::ExecuteHttpRequest(Uri(VM_APITOKEN_URL()), "PUT", "", Options(headers)));
        } catch (const std::exception& error) {
            const std::optional<int> status = ExceptionUtils::DetermineHttpStatusCode(error);
            if (status && std::ranges::find(TokenRefusals, *status) != std::end(TokenRefusals)) {
                // Applies to the whole process: later calls return at once without a request until
                // ClearTokenFlag is called.
                SetUseNullToken(true);
                return std::nullopt;
            }
            if (attempt == tries) {
                // On the last attempt a 400 is thrown to the caller, whereas other failures fall
                // back to requests without a token.
                if (status == BadRequestStatus) {
                    MetadataLog.Error(&error, "Unable to contact VM Metadata service to obtain a metadata token.");
                    throw;
                }
                MetadataLog.Error(&error, "Unable to contact VM Metadata service to obtain a metadata token. "
                                          "Attempting to access the metadata service without a token.");
                SetUseNullToken(true);
                return std::nullopt;
            }
        }
        Pause(attempt - 1);
    }
    return std::nullopt;
}

void ClearTokenFlag() {
    SetUseNullToken(false);
}

bool UsesNullToken() {
    const std::lock_guard lock(stateMutex);
    return state.useNullToken;
}

std::optional<std::vector<std::string>> GetItems(std::string_view path) {
    return GetItems(path, DEFAULT_RETRIES, false, std::nullopt);
}

std::optional<std::string> GetData(std::string_view path) {
    // Asks for the whole body as one item, so that a JSON document is not cut at its line breaks.
    const std::optional<std::vector<std::string>> items = GetItems(path, DEFAULT_RETRIES, true, std::nullopt);
    if (!items || items->empty())
        return std::nullopt;
    return items->front();
}

std::optional<std::string> IdentityDocument() {
    // A full address under the service's base, which GetItems uses as it is; a short path would be
    // put below the meta-data root.
    return GetData(VM_DYNAMICDATA_ROOT() + "/instance-identity/document");
}

const RegionEndpoint* Region() {
    try {
        const std::optional<std::string> document = IdentityDocument();
        if (!document || document->empty())
            return nullptr;
        const Json identity = Json::parse(*document);
        const auto region = identity.find("region");
        if (region == identity.end() || !region->is_string())
            return nullptr;
        // Points at the object that GetBySystemName returns by reference, so the caller does not
        // own it and must not delete it.
        return &RegionEndpoint::GetBySystemName(region->get<std::string>());
    } catch (const std::exception&) {
        // The parser's message would quote the document.
        MetadataLog.Error(nullptr, "Error attempting to read region from instance metadata identity document");
        return nullptr;
    }
}

std::optional<std::vector<std::pair<std::string, RoleSecurityCredentialMetadata>>> RoleSecurityCredentials() {
    const std::optional<std::vector<std::string>> roles = GetItems("/roles/security-credentials");
    // No value means that the list could not be read, while an empty vector means that it named no
    // role; FetchCredentials reports the two differently.
    if (!roles)
        return std::nullopt;
    std::vector<std::pair<std::string, RoleSecurityCredentialMetadata>> credentials;
    for (const std::string& role : *roles) {
        if (role.empty())
            continue;
        const std::optional<std::string> answer = GetData(VM_METADATA_ROOT() + "/roles/security-credentials/" + role);
        credentials.emplace_back(role, ReadRoleCredentials(answer));
    }
    return credentials;
}

void Pause(int exponent) {
    // A negative shift is undefined and a large one overflows, so the exponent is held between 0
    // and 16, which makes the longest pause 65,536 times MIN_PAUSE_MS.
    const int milliseconds = MIN_PAUSE_MS << std::clamp(exponent, 0, 16);
    Platform::Clock().Sleep(TimeSpan::FromMilliseconds(std::max(milliseconds, MIN_PAUSE_MS)));
}

} // namespace Varka::VMInstanceMetadata
