#pragma once

#include <string>
#include <string_view>

/// Bytes as text. The readers throw FormatError on malformed input.
namespace Encoding {

std::string ToHex(std::string_view bytes);
std::string ToUpperHex(std::string_view bytes);
std::string FromHex(std::string_view text);
std::string ToBase64(std::string_view bytes);
/// White space is skipped.
std::string FromBase64(std::string_view text);

} // namespace Encoding
