/*
 * Wraps OpenSSL's digests, HMAC, password hashing and random source, and zlib's CRC-32, in
 * functions that take and return bytes as strings. Result buffers are sized before the library
 * writes into them. OpenSSL's failures pass through Check and surface as
 * InvalidOperationException. The one-shot digests all run through Hasher.
 */
#include "core/crypto/Crypto.h"

#include "core/Exception.h"
#include "core/crypto/Encoding.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <zlib.h>

namespace Crypto {
namespace {

const EVP_MD* Digest(Algorithm algorithm) {
    switch (algorithm) {
    case Algorithm::Md5: return EVP_md5();
    case Algorithm::Sha1: return EVP_sha1();
    case Algorithm::Sha256: break;
    }
    return EVP_sha256();
}

void Check(bool succeeded) {
    if (!succeeded)
        throw InvalidOperationException("The cryptography library refused the operation.");
}

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

/// Never null, which both libraries take to mean something other than "no bytes".
const unsigned char* Bytes(std::string_view text) {
    // For crc32_z, a null buffer means "give the initial value", which would discard the
    // `previous` checksum when a piece is empty.
    return reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data());
}

} // namespace

Hasher::Hasher(Algorithm algorithm) : _context(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    // The context is tested first, so a failed allocation throws before it is used.
    Check(_context && EVP_DigestInit_ex(_context.get(), Digest(algorithm), nullptr));
}

void Hasher::Append(std::string_view bytes) {
    Check(EVP_DigestUpdate(_context.get(), bytes.data(), bytes.size()));
}

std::string Hasher::Finish() {
    std::string digest(EVP_MD_CTX_get_size(_context.get()), '\0');
    Check(EVP_DigestFinal_ex(_context.get(), Bytes(digest), nullptr));
    // With no type given, the context keeps the digest it was set up with and only its state is
    // cleared, ready for the next Append.
    Check(EVP_DigestInit_ex2(_context.get(), nullptr, nullptr));
    return digest;
}

std::string Hash(Algorithm algorithm, std::string_view bytes) {
    Hasher hasher(algorithm);
    hasher.Append(bytes);
    return hasher.Finish();
}

std::string Md5(std::string_view bytes) {
    return Hash(Algorithm::Md5, bytes);
}

std::string Sha1(std::string_view bytes) {
    return Hash(Algorithm::Sha1, bytes);
}

std::string Sha256(std::string_view bytes) {
    return Hash(Algorithm::Sha256, bytes);
}

std::string Hmac(Algorithm algorithm, std::string_view key, std::string_view bytes) {
    std::string code(EVP_MD_get_size(Digest(algorithm)), '\0');
    Check(HMAC(Digest(algorithm), Bytes(key), int(key.size()), Bytes(bytes), bytes.size(), Bytes(code), nullptr));
    return code;
}

uint32_t Crc32(std::string_view bytes, uint32_t previous) {
    return uint32_t(crc32_z(previous, Bytes(bytes), bytes.size()));
}

std::string HashPassword(std::string_view password, std::string_view salt, int iterations) {
    std::string digest(EVP_MD_get_size(EVP_sha256()), '\0');
    Check(PKCS5_PBKDF2_HMAC(password.data(), int(password.size()), Bytes(salt), int(salt.size()), iterations,
                            EVP_sha256(), int(digest.size()), Bytes(digest)));
    return digest;
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    // Different lengths return at once, so only the contents are compared in constant time.
    return a.size() == b.size() && CRYPTO_memcmp(Bytes(a), Bytes(b), a.size()) == 0;
}

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    // Compared with 1 because RAND_bytes can also report failure as -1, which would convert to
    // true.
    Check(RAND_bytes(Bytes(bytes), int(count)) == 1);
    return bytes;
}

std::string NewUuid() {
    constexpr size_t UuidBytes = 16, VersionByte = 6, VariantByte = 8;
    std::string bytes = RandomBytes(UuidBytes);
    // The high four bits become the version, 4, and the low four stay random: 0xAB turns into
    // 0x4B.
    bytes[VersionByte] = char((bytes[VersionByte] & 0x0F) | 0x40);
    // The top two bits become 10, the standard variant: 0xFF turns into 0xBF.
    bytes[VariantByte] = char((bytes[VariantByte] & 0x3F) | 0x80);

    std::string text = Encoding::ToHex(bytes);
    // The positions are those in the finished text, so they must be filled in ascending order. The
    // 32 digits become 36 characters, grouped 8-4-4-4-12.
    for (const size_t hyphen : {8, 13, 18, 23})
        text.insert(hyphen, 1, '-');
    return text;
}

} // namespace Crypto
