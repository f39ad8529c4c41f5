#pragma once

#include <string>

/// Digests of UTF-8 text, in lower-case hexadecimal.
namespace CryptographyUtil {

std::string SHA1Hash(std::string_view input);
std::string MD5Hash(std::string_view input);
/// The SHA-1 of a new random UUID.
std::string GenerateRandomSha1Hash();

} // namespace CryptographyUtil
