#include "varka/diagnostics/Secrets.h"

#include "core/text/Strings.h"

#include <algorithm>

namespace Varka {
namespace {

constexpr std::string_view SecretNameEndings[] = {"token", "loginID", "credential", "password", "secretAccessKey"};
constexpr std::string_view Quotes = "\"'";
constexpr std::string_view Mask = "\"***\"";

bool EndsInSecretName(std::string_view text) {
    const std::string_view name = text.substr(0, text.find_last_not_of("\"'\\ \t\r\n") + 1);
    return std::ranges::any_of(SecretNameEndings,
                               [&](std::string_view ending) { return Strings::EndsWithIgnoreCase(name, ending); });
}

/// Where the value that follows `position` ends: at the end of the text if it was cut short.
size_t EndOfValue(std::string_view text, size_t position) {
    position = std::min(text.find_first_not_of(Strings::WhiteSpace, position), text.size());
    if (position == text.size() || Quotes.find(text[position]) == std::string_view::npos)
        return std::min(text.find_first_of(",}", position), text.size());

    const char quote = text[position];
    for (++position; position < text.size() && text[position] != quote; ++position) {
        if (text[position] == '\\')
            ++position;
    }
    return std::min(position + 1, text.size());
}

} // namespace

std::string MaskSecrets(std::string_view text) {
    std::string masked;
    for (size_t colon; (colon = text.find(':')) != std::string_view::npos;) {
        const bool isSecret = EndsInSecretName(text.substr(0, colon));
        masked.append(text.substr(0, colon + 1)).append(isSecret ? Mask : "");
        text.remove_prefix(isSecret ? EndOfValue(text, colon + 1) : colon + 1);
    }
    return masked.append(text);
}

} // namespace Varka
