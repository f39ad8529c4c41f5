#include "varka/util/Uri.h"

#include "core/Exception.h"
#include "core/text/Strings.h"

#include <algorithm>

namespace Varka {
namespace {

constexpr std::string_view SchemeEnd = "://";
constexpr int HttpPort = 80, HttpsPort = 443, MaxPort = 65'535;

int DefaultPort(std::string_view scheme) {
    return scheme == "https" ? HttpsPort : HttpPort;
}

/// Removes and returns what comes before the first of `delimiters`.
std::string_view TakeUntil(std::string_view& text, std::string_view delimiters) {
    const std::string_view taken = text.substr(0, text.find_first_of(delimiters));
    text.remove_prefix(taken.size());
    return taken;
}

bool IsHost(std::string_view host) {
    if (host.starts_with('[') && host.ends_with(']'))
        return host.find_first_not_of("0123456789abcdef:.", 1) == host.size() - 1;
    return !host.empty() && host.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-._") == std::string_view::npos;
}

} // namespace

Uri::Uri(std::string_view text) {
    scheme = Strings::ToLower(TakeUntil(text, ":"));
    if (scheme.empty() || !text.starts_with(SchemeEnd))
        throw FormatError("Invalid URI: The format of the URI could not be determined.");
    text.remove_prefix(SchemeEnd.size());

    const std::string_view authority = TakeUntil(text, "/?#");
    const size_t colon = authority.ends_with(']') ? std::string_view::npos : authority.rfind(':');
    host = Strings::ToLower(authority.substr(0, colon));
    if (!IsHost(host))
        throw FormatError("Invalid URI: The hostname could not be parsed.");
    port = colon == std::string_view::npos ? DefaultPort(scheme)
                                           : Strings::ParseInt(authority.substr(colon + 1)).value_or(-1);
    if (port < 0 || port > MaxPort)
        throw FormatError("Invalid URI: Invalid port specified.");

    path = TakeUntil(text, "?#");
    if (path.empty())
        path = "/";
    query = TakeUntil(text, "#");
}

std::optional<Uri> Uri::TryParse(std::string_view text) {
    try {
        return Uri(text);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

std::string Uri::Authority() const {
    return port == DefaultPort(scheme) ? host : host + ":" + std::to_string(port);
}

std::string Uri::ToString() const {
    return scheme + "://" + Authority() + path + query;
}

} // namespace Varka
