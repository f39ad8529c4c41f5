#pragma once

#include "varka/credentials/RefreshingVarkaCredentials.h"
#include "varka/util/VarkaSDKUtils.h"

namespace Varka {

struct ProcessVarkaCredentialException : Exception {
    using Exception::Exception;
};

/// Credentials that a command prints as JSON: {"Version": 1, "AccessKeyId", "SecretAccessKey", "SessionToken",
/// "Expiration"}. Running the command of a profile is the point, so it goes to "sh -c" whole; nothing it prints is
/// ever quoted in a message, because that is where the secret is.
class ProcessVarkaCredentials : public RefreshingVarkaCredentials {
public:
    static constexpr std::string_view _versionString = "Version";
    static constexpr TimeSpan DefaultPreemptExpiryTime = TimeSpan(0, 5, 0);

    explicit ProcessVarkaCredentials(std::string processCredentialInfo);

    const ProcessStartInfo& StartInfo() const { return _processStartInfo; }

protected:
    CredentialsRefreshState GenerateNewCredentials() override;
    Task<CredentialsRefreshState> GenerateNewCredentialsAsync() override;

private:
    CredentialsRefreshState Generate(const CancellationToken& cancellation) const;
    CredentialsRefreshState ReadAnswer(const ProcessExecutionResult& result) const;

    ProcessStartInfo _processStartInfo;
};

} // namespace Varka
