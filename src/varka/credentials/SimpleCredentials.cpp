/*
 * Builds credentials from values given directly or from environment variables. The session kind
 * checks its three values once and keeps the result, while the environment kind keeps nothing and
 * goes through FetchCredentials each time.
 */
#include "varka/credentials/SimpleCredentials.h"

#include "platform/Platform.h"
#include "varka/diagnostics/Logger.h"

namespace Varka {
namespace {

constexpr Logger EnvironmentLog("EnvironmentVariablesVarkaCredentials");

ImmutableCredentials MakeSession(std::string accessKey, std::string secretKey, std::string token) {
    // Holds pointers to the parameters, so the strings may be moved only after the loop. The first
    // empty one, in this order, is named in the exception.
    const std::pair<const std::string*, const char*> required[] = {
        {&accessKey, "varkaAccessKeyId"}, {&secretKey, "varkaSecretAccessKey"}, {&token, "token"}};
    for (const auto& [value, name] : required) {
        if (value->empty())
            throw ArgumentNullException(name);
    }
    return ImmutableCredentials(std::move(accessKey), std::move(secretKey), std::move(token));
}

} // namespace

SessionVarkaCredentials::SessionVarkaCredentials(std::string accessKey, std::string secretKey, std::string token)
    : _lastCredentials(MakeSession(std::move(accessKey), std::move(secretKey), std::move(token))) {}

EnvironmentVariablesVarkaCredentials::EnvironmentVariablesVarkaCredentials() {
    // The result is dropped. The call is made for its exception, so that constructing the provider
    // fails when the variables are missing.
    FetchCredentials();
}

std::optional<ImmutableCredentials> EnvironmentVariablesVarkaCredentials::GetCredentials() {
    // Reads the environment again on each call, so changed variables take effect without a new
    // object, and variables removed since construction make it throw.
    return FetchCredentials();
}

ImmutableCredentials EnvironmentVariablesVarkaCredentials::FetchCredentials() {
    const std::string accessKey = Platform::Environment().ValueOrEmpty(ENVIRONMENT_VARIABLE_ACCESSKEY);
    std::string secretKey = Platform::Environment().ValueOrEmpty(ENVIRONMENT_VARIABLE_SECRETKEY);
    // The legacy variable is consulted only when the standard one is unset or empty, so the
    // standard one wins when both have values.
    if (secretKey.empty()) {
        secretKey = Platform::Environment().ValueOrEmpty(LEGACY_ENVIRONMENT_VARIABLE_SECRETKEY);
        if (!secretKey.empty())
            EnvironmentLog.InfoFormat("Varka secret key found using legacy and non-standard environment variable "
                                      "'{0}', consider updating to the cross-SDK standard variable '{1}'.",
                                      LEGACY_ENVIRONMENT_VARIABLE_SECRETKEY, ENVIRONMENT_VARIABLE_SECRETKEY);
    }
    // Only the two keys are required. A missing session token is passed on as an empty string.
    if (accessKey.empty() || secretKey.empty())
        throw InvalidOperationException(
            Format("The environment variables {0}/{1}/{2} were not set with Varka credentials.",
                   ENVIRONMENT_VARIABLE_ACCESSKEY, ENVIRONMENT_VARIABLE_SECRETKEY, ENVIRONMENT_VARIABLE_SESSION_TOKEN));

    std::string token = Platform::Environment().ValueOrEmpty(ENVIRONMENT_VARIABLE_SESSION_TOKEN);
    EnvironmentLog.InfoFormat("Credentials found using environment variables.");
    return ImmutableCredentials(accessKey, std::move(secretKey), std::move(token));
}

} // namespace Varka
