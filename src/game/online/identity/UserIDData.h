#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// The kind of a login id. The numbers are stored in the identity file.
enum class LoginType { None = 0, HashRandom = 1, HashIDFA = 2, HashIDFV = 3, Email = 4, Facebook = 5 };

/// The install's identity at the backend, and the file that keeps it between runs.
/// The login id and the token each give access to the account: neither may reach a log.
struct UserIDData {
    static std::filesystem::path UserIDDirectory();
    static std::filesystem::path UserIDDataPath();
    /// A file that cannot be read, or that names a login type this game does not know, is moved to `Backups/<time>/`
    /// beside it and logged; it then counts as none.
    static std::optional<UserIDData> LoadFromLocalStorage();
    /// Replaces the file in one step, readable by its owner only. Throws IOException.
    static void WriteToLocalStorage(const UserIDData& data);
    static void DeleteFromLocalStorage();

    bool HasValidIdentity() const { return LoginType != ::LoginType::None && !LoginId.empty(); }
    bool HasValidSession() const { return !UserID.empty() && !Token.empty(); }
    bool IsAccountLinked() const { return LoginType == ::LoginType::Email || LoginType == ::LoginType::Facebook; }
    bool operator==(const UserIDData&) const = default;

    std::string LoginId;
    ::LoginType LoginType = ::LoginType::None;
    std::string UserID;
    /// Empty after a log-out.
    std::string Token;
};
