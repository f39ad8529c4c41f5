/*
 * Checks digests, checksums and random identifiers, and the hex and Base64 conversions that make
 * their bytes readable. The digest tests go through `ToHex`, so a fault in it would show up there
 * as well.
 */
#include "core/crypto/Crypto.h"
#include "core/Exception.h"
#include "core/crypto/Encoding.h"

#include <gmock/gmock.h>

using namespace Encoding;

TEST(Crypto, DigestsMatchThePublishedVectors) {
    EXPECT_EQ(ToHex(Crypto::Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(Crypto::Sha1({})), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(ToHex(Crypto::Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToHex(Crypto::Hmac(Crypto::Algorithm::Sha1, "Jefe", "what do ya want for nothing?")),
              "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    EXPECT_EQ(ToHex(Crypto::Hmac(Crypto::Algorithm::Sha256, {}, {})),
              "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
    // The second argument is the checksum so far: "12345" is summed first and "6789" continues it,
    // giving the checksum of "123456789" in one piece.
    EXPECT_EQ(Crypto::Crc32("6789", Crypto::Crc32("12345")), 0xCBF43926);
}

TEST(Crypto, UuidsAreRandomAndOfVersionFour) {
    const std::string uuid = Crypto::NewUuid();
    // The fixed 4 is the version digit, and the digit from 8 to b holds the variant bits; the rest
    // is free.
    EXPECT_THAT(uuid, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(uuid, Crypto::NewUuid());
}

TEST(Encoding, ReadsWhatItWritesAndRefusesMalformedText) {
    const std::pair<std::string, std::string> base64[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}};
    for (const auto& [bytes, text] : base64) {
        EXPECT_EQ(ToBase64(bytes), text);
        // Line breaks at the end of the text are tolerated when reading.
        EXPECT_EQ(FromBase64(text + "\n"), bytes);
    }
    EXPECT_EQ(ToUpperHex(FromHex("0aFF")), "0AFF");

    // In turn: padding left out, too much padding, data after the padding, and a character outside
    // the alphabet.
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Z!8="})
        EXPECT_THROW(FromBase64(text), FormatError) << text;
    // An odd number of digits, then a character that is no hex digit.
    for (const char* text : {"abc", "0g"})
        EXPECT_THROW(FromHex(text), FormatError) << text;
}
