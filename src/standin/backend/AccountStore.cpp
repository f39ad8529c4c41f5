/*
 * Keeps accounts as JSON and checks logins and session tokens against stored hashes. A login is
 * found by its type and key, and those that need a secret have it hashed with a salt of their own.
 * OpenSession hands out a token but stores only its digest, by which the later session calls find
 * it. Changes stay in memory until the caller passes the accounts to Save.
 */
#include "standin/backend/AccountStore.h"

#include "core/crypto/Crypto.h"
#include "core/crypto/Encoding.h"
#include "core/log/Log.h"
#include "platform/Platform.h"

#include <nlohmann/json.hpp>

// Member names become the JSON keys, and reading requires every one. After adding or renaming a
// member, Load would treat existing files as damaged.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StoredAccount::Login, type, key, salt, secretHash)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StoredAccount::Session, tokenHash, loginType, sealedLoginId)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StoredAccount, uid, logins, sessions)

namespace {

constexpr size_t MinTokenBytes = 32;
constexpr size_t SaltBytes = 16;
// The count is not stored with the hashes, so after a change the secrets already saved would no
// longer match.
constexpr int SecretHashIterations = 20'000;
constexpr size_t MaxSessions = 8;

std::string Digest(std::string_view text) {
    return Encoding::ToHex(Crypto::Sha256(text));
}

std::string KeyOf(const PresentedLogin& login) {
    // An id that needs no secret is itself enough to log in, so only its digest is stored.
    return login.NeedsSecret() ? login.id : Digest(login.id);
}

std::string HashSecret(const std::string& secret, const std::string& salt) {
    return Encoding::ToHex(Crypto::HashPassword(secret, salt, SecretHashIterations));
}

std::string Xor(std::string bytes, std::string_view pad) {
    // Applying the same pad twice restores the text. Bytes beyond the pad would stay readable, so
    // it must be at least as long as the text.
    for (size_t i = 0; i < bytes.size() && i < pad.size(); ++i)
        bytes[i] = static_cast<char>(bytes[i] ^ pad[i]);
    return bytes;
}

auto Matching(const PresentedLogin& login) {
    return [type = login.type, key = KeyOf(login)](const StoredAccount::Login& stored) {
        return stored.type == type && stored.key == key;
    };
}

auto Matching(const std::string& token) {
    return [hash = Digest(token)](const StoredAccount::Session& session) { return session.tokenHash == hash; };
}

} // namespace

bool StoredAccount::Has(const PresentedLogin& login) const {
    return std::ranges::any_of(logins, Matching(login));
}

bool StoredAccount::Accepts(const PresentedLogin& login) const {
    const auto stored = std::ranges::find_if(logins, Matching(login));
    return stored != logins.end() &&
           (!login.NeedsSecret() || Crypto::SecretsEqual(stored->secretHash, HashSecret(login.secret, stored->salt)));
}

void StoredAccount::SetLogin(const PresentedLogin& login) {
    std::erase_if(logins, Matching(login));
    Login& stored = logins.emplace_back(Login{login.type, KeyOf(login)});
    if (!login.NeedsSecret())
        return;
    stored.salt = Encoding::ToHex(Crypto::RandomBytes(SaltBytes));
    stored.secretHash = HashSecret(login.secret, stored.salt);
}

std::string StoredAccount::OpenSession(const PresentedLogin& login) {
    // The pad covers the whole id: one of 40 bytes gets a token of 80 hex digits, while shorter
    // ids get at least 64.
    const std::string pad = Crypto::RandomBytes(std::max(MinTokenBytes, login.id.size()));
    const std::string token = Encoding::ToHex(pad);
    sessions.push_back({Digest(token), login.type, Encoding::ToHex(Xor(login.id, pad))});
    // Sessions are in order of opening, so the first is the oldest.
    if (sessions.size() > MaxSessions)
        sessions.erase(sessions.begin());
    return token;
}

bool StoredAccount::HasSession(const std::string& token) const {
    return std::ranges::any_of(sessions, Matching(token));
}

void StoredAccount::CloseSession(const std::string& token) {
    std::erase_if(sessions, Matching(token));
}

PresentedLogin StoredAccount::LoginOf(const std::string& token) const {
    for (const Login& login : logins) {
        // Only a login with a secret has a hash here, and its key is the plain id rather than a
        // digest.
        if (!login.secretHash.empty())
            return {login.type, login.key};
    }
    const auto session = std::ranges::find_if(sessions, Matching(token));
    if (session == sessions.end())
        return {};
    // The digest matched, so decoding the token gives back the very pad that sealed the id.
    return {session->loginType, Xor(Encoding::FromHex(session->sealedLoginId), Encoding::FromHex(token))};
}

std::vector<StoredAccount> AccountStore::Load(const std::filesystem::path& file) {
    if (!Platform::Files().FileExists(file))
        return {};
    try {
        return nlohmann::json::parse(Platform::Files().ReadText(file));
    } catch (const nlohmann::json::exception&) {
        // Left in place, the damaged file would be overwritten by the next Save and its contents
        // lost.
        const std::string aside = file.string() + ".damaged";
        Log::Warning("The stand-in backend's accounts are damaged, and were moved to {0}.", aside);
        Platform::Files().Move(file, aside);
        return {};
    }
}

void AccountStore::Save(const std::filesystem::path& file, const std::vector<StoredAccount>& accounts) {
    // dump throws on text that is not valid UTF-8, which happens before the existing file is
    // touched.
    Platform::Files().WriteText(file, nlohmann::json(accounts).dump(), FileAccess::OwnerOnly);
}
