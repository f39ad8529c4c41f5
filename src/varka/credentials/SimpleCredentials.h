#pragma once

#include "varka/auth/VarkaCredentials.h"

namespace Varka {

/// Fixed temporary credentials: both keys and the session token.
class SessionVarkaCredentials : public VarkaCredentials {
public:
    /// Throws ArgumentNullException naming the first value that is empty.
    SessionVarkaCredentials(std::string accessKey, std::string secretKey, std::string token);

    std::optional<ImmutableCredentials> GetCredentials() override { return _lastCredentials; }
    bool operator==(const SessionVarkaCredentials& other) const { return _lastCredentials == other._lastCredentials; }
    int32_t GetHashCode() const { return _lastCredentials.GetHashCode(); }

private:
    ImmutableCredentials _lastCredentials;
};

/// Credentials from the process's environment, read again on every call.
class EnvironmentVariablesVarkaCredentials : public VarkaCredentials {
public:
    static constexpr std::string_view ENVIRONMENT_VARIABLE_ACCESSKEY = "Varka_ACCESS_KEY_ID";
    static constexpr std::string_view ENVIRONMENT_VARIABLE_SECRETKEY = "Varka_SECRET_ACCESS_KEY";
    static constexpr std::string_view LEGACY_ENVIRONMENT_VARIABLE_SECRETKEY = "Varka_SECRET_KEY";
    static constexpr std::string_view ENVIRONMENT_VARIABLE_SESSION_TOKEN = "Varka_SESSION_TOKEN";

    /// Throws InvalidOperationException, as every later call does, while the keys are not set.
    EnvironmentVariablesVarkaCredentials();

    std::optional<ImmutableCredentials> GetCredentials() override;

private:
    static ImmutableCredentials FetchCredentials();
};

} // namespace Varka
