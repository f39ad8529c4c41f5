#pragma once

#include "core/tasks/Task.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Varka {

/// A key pair, with the session token that temporary keys come with.
class ImmutableCredentials {
public:
    /// Throws ArgumentNullException if either key is empty.
    ImmutableCredentials(std::string accessKey, std::string secretKey, std::string token = {});

    const std::string& AccessKey() const { return _accessKey; }
    const std::string& SecretKey() const { return _secretKey; }
    const std::string& Token() const { return _token; }
    bool UseToken() const { return !_token.empty(); }
    bool operator==(const ImmutableCredentials&) const = default;
    int32_t GetHashCode() const;

private:
    std::string _accessKey;
    std::string _secretKey;
    std::string _token;
};

/// A provider of credentials. The pipeline asks it before every attempt, from whichever thread runs the call.
class VarkaCredentials {
public:
    virtual ~VarkaCredentials() = default;

    virtual std::optional<ImmutableCredentials> GetCredentials() = 0;
    /// Checks what the credentials were made from, before they are first asked for.
    virtual void Validate() {}
    /// Done at once, with what `GetCredentials` gives or throws, unless a provider has a source worth awaiting.
    virtual Task<std::optional<ImmutableCredentials>> GetCredentialsAsync();
};

/// A fixed key pair.
class BasicVarkaCredentials : public VarkaCredentials {
public:
    /// An empty access key means that there are no credentials.
    BasicVarkaCredentials(std::string accessKey, std::string secretKey);

    std::optional<ImmutableCredentials> GetCredentials() override { return _credentials; }
    bool operator==(const BasicVarkaCredentials& other) const { return _credentials == other._credentials; }
    /// 0 without credentials.
    int32_t GetHashCode() const { return _credentials ? _credentials->GetHashCode() : 0; }

private:
    std::optional<ImmutableCredentials> _credentials;
};

/// Makes a client send its requests unsigned.
class AnonymousVarkaCredentials : public VarkaCredentials {
public:
    std::optional<ImmutableCredentials> GetCredentials() override;
};

} // namespace Varka

template <>
struct std::hash<Varka::ImmutableCredentials> {
    size_t operator()(const Varka::ImmutableCredentials& credentials) const {
        return size_t(uint32_t(credentials.GetHashCode()));
    }
};
