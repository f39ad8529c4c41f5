#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// A login as a caller presents it.
struct PresentedLogin {
    /// Whether the id is public, and only `secret` proves that it is the caller's.
    bool NeedsSecret() const { return type == "Email" || type == "Facebook"; }

    std::string type;
    std::string id;
    std::string secret;
};

/// One account of the stand-in backend. It holds nothing with which a reader of the file could log in.
struct StoredAccount {
    struct Login {
        std::string type;
        /// A digest, for a device login; an e-mail address or a Facebook id is kept as it is.
        std::string key;
        std::string salt;
        std::string secretHash;
    };

    struct Session {
        std::string tokenHash;
        std::string loginType;
        /// The login id under the token as a one-time pad, so that it can be told to the token's holder alone.
        std::string sealedLoginId;
    };

    bool Has(const PresentedLogin& login) const;
    /// Whether it has that login, and the secret is right if one is needed.
    bool Accepts(const PresentedLogin& login) const;
    /// Adds the login, or replaces its secret.
    void SetLogin(const PresentedLogin& login);

    /// Returns the new token. The oldest session ends when there are too many.
    std::string OpenSession(const PresentedLogin& login);
    bool HasSession(const std::string& token) const;
    void CloseSession(const std::string& token);
    /// The linked login if there is one, or else the one that opened the session. Without its secret.
    PresentedLogin LoginOf(const std::string& token) const;

    std::string uid;
    std::vector<Login> logins;
    std::vector<Session> sessions;
};

/// The file of accounts.
namespace AccountStore {

/// A damaged file is moved aside with a warning, and counts as empty.
std::vector<StoredAccount> Load(const std::filesystem::path& file);
void Save(const std::filesystem::path& file, const std::vector<StoredAccount>& accounts);

} // namespace AccountStore
