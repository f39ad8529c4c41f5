#include "game/online/identity/CryptographyUtil.h"

#include "core/crypto/Crypto.h"
#include "core/crypto/Encoding.h"

std::string CryptographyUtil::SHA1Hash(std::string_view input) {
    return Encoding::ToHex(Crypto::Sha1(input));
}

std::string CryptographyUtil::MD5Hash(std::string_view input) {
    return Encoding::ToHex(Crypto::Md5(input));
}

std::string CryptographyUtil::GenerateRandomSha1Hash() {
    return SHA1Hash(Crypto::NewUuid());
}
