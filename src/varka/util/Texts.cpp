#include "varka/util/VarkaSDKUtils.h"

#include "core/crypto/Encoding.h"
#include "core/object/GameStatic.h"
#include "core/text/Format.h"
#include "core/text/Strings.h"
#include "platform/Platform.h"

namespace Varka::VarkaSDKUtils {
namespace {

std::mutex userAgentMutex;
GameStatic<std::string> customUserAgent;

bool IsWhiteSpace(char32_t c) {
    constexpr std::u32string_view Others = U" \t\n\v\f\r\x85\xA0\x1680\x2028\x2029\x202F\x205F\x3000";
    return (c >= 0x2000 && c <= 0x200A) || Others.find(c) != std::u32string_view::npos;
}

bool IsWindowsDirectorySeparator(char c) {
    return c == '/' || c == '\\';
}

} // namespace

std::string CompressSpaces(std::string_view data) {
    std::string compressed;
    for (size_t position = 0; position < data.size();) {
        const size_t start = position;
        if (!IsWhiteSpace(Strings::NextCodePoint(data, position)))
            compressed += data.substr(start, position - start);
        else if (!compressed.ends_with(' '))
            compressed += ' ';
    }
    return compressed;
}

std::string ToHex(std::string_view bytes, bool lowercase) {
    return lowercase ? Encoding::ToHex(bytes) : Encoding::ToUpperHex(bytes);
}

std::string HexStringToBytes(std::string_view hex) {
    if (hex.empty() || hex.size() % 2 != 0)
        throw ArgumentOutOfRangeException("hex");
    return Encoding::FromHex(hex);
}

std::string GetExtension(std::string_view path) {
    const size_t last = path.find_last_of(".\\:/");
    if (last == std::string_view::npos || path[last] != '.' || last + 1 == path.size())
        return {};
    return std::string(path.substr(last));
}

bool IsAbsolutePath(std::string_view path) {
    return path.starts_with('/');
}

bool IsPartiallyQualifiedForWindows(std::string_view path) {
    if (path.size() < 2)
        return true;
    if (IsWindowsDirectorySeparator(path[0]))
        return path[1] != '?' && !IsWindowsDirectorySeparator(path[1]);
    const bool hasDrive = std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
    return !(hasDrive && path.size() > 2 && IsWindowsDirectorySeparator(path[2]));
}

std::string BuildUserAgentString(std::string_view serviceSdkVersion) {
    const std::lock_guard lock(userAgentMutex);
    if (!customUserAgent.empty())
        return customUserAgent;
    // The execution environment keeps its token even when it is unset, so that every agent has the same fields.
    const std::string environment = Platform::Environment().ValueOrEmpty("Varka_EXECUTION_ENV");
    return Format("varka-sdk-cpp/{0} varka-sdk-core/1.0.0.0 C++/20 OS/Linux exec-env/{1} Tarnia", serviceSdkVersion,
                  environment);
}

void SetCustomUserAgent(std::string userAgent) {
    const std::lock_guard lock(userAgentMutex);
    customUserAgent = std::move(userAgent);
}

} // namespace Varka::VarkaSDKUtils
