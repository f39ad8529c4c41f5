/*
 * Converts raw bytes to hexadecimal or Base-64 text and back. The two hex writers share one loop
 * and differ in their digit table, while the readers check their input and throw instead of
 * returning partial bytes.
 */
#include "core/crypto/Encoding.h"

#include "core/Exception.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace {

std::string Hex(std::string_view bytes, std::string_view digits) {
    std::string text;
    text.reserve(bytes.size() * 2);
    // Unsigned, so that a byte from 0x80 up does not become a negative index after the shift.
    for (const unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0x0F];
    }
    return text;
}

} // namespace

std::string Encoding::ToHex(std::string_view bytes) {
    return Hex(bytes, "0123456789abcdef");
}

std::string Encoding::ToUpperHex(std::string_view bytes) {
    return Hex(bytes, "0123456789ABCDEF");
}

std::string Encoding::FromHex(std::string_view text) {
    std::string bytes;
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = OPENSSL_hexchar2int(text[i]);
        // An odd digit at the end has no partner and gets -1, which is rejected like a non-hex
        // character.
        const int low = i + 1 < text.size() ? OPENSSL_hexchar2int(text[i + 1]) : -1;
        if (high < 0 || low < 0)
            throw FormatError("The input is not valid hexadecimal text.");
        bytes += char(high << 4 | low);
    }
    return bytes;
}

std::string Encoding::ToBase64(std::string_view bytes) {
    // Three bytes, or a last part of them, take four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    int(bytes.size()));
    return text;
}

std::string Encoding::FromBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](unsigned char c) { return std::isspace(c); });
    const size_t padding = packed.size() - (packed.find_last_not_of('=') + 1);

    std::string bytes(packed.size(), '\0');
    const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                       reinterpret_cast<const unsigned char*>(packed.data()), int(packed.size()));
    // The decoder reads '=' as zero bits, so padding that is too long or not at the end must be
    // caught here.
    if (length < 0 || padding > 2 || packed.find('=') < packed.size() - padding)
        throw FormatError("The input is not a valid Base-64 string.");
    // The decoded length counts padding as bytes: "QQ==" yields 3, less 2 for the padding, leaving
    // 1.
    bytes.resize(length - padding);
    return bytes;
}
