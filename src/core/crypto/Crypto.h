#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

/// Digests and random identifiers. Bytes, in and out, are held in strings.
namespace Crypto {

enum class Algorithm { Md5, Sha1, Sha256 };

/// A digest of bytes that arrive in pieces.
class Hasher {
public:
    explicit Hasher(Algorithm algorithm);

    void Append(std::string_view bytes);
    /// The digest of everything appended. The hasher then starts afresh.
    std::string Finish();

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> _context;
};

std::string Hash(Algorithm algorithm, std::string_view bytes);
std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string Hmac(Algorithm algorithm, std::string_view key, std::string_view bytes);
/// Pass the checksum of the earlier pieces as `previous` to continue it.
uint32_t Crc32(std::string_view bytes, uint32_t previous = 0);

/// A deliberately slow, salted digest (PBKDF2 with SHA-256) for storing a password.
std::string HashPassword(std::string_view password, std::string_view salt, int iterations);
/// Compares in a time that does not reveal where the two differ.
bool SecretsEqual(std::string_view a, std::string_view b);

/// From the operating system's source: fit for credentials, and unaffected by the game's seed.
std::string RandomBytes(size_t count);
/// A random (version 4) UUID in lower case with hyphens.
std::string NewUuid();

} // namespace Crypto
