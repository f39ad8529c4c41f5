#pragma once

#include <optional>
#include <string>

namespace Varka {

/// An absolute address. The scheme and the host are in lower case, and escapes are kept as they were written.
struct Uri {
    /// Throws FormatError unless `text` is "scheme://host[:port][/path][?query]".
    explicit Uri(std::string_view text);
    static std::optional<Uri> TryParse(std::string_view text);

    /// The host, with the port unless that is the scheme's own.
    std::string Authority() const;
    std::string ToString() const;
    bool operator==(const Uri&) const = default;

    std::string scheme;
    std::string host;
    int port = 0;
    /// Starts with "/".
    std::string path;
    /// Starts with "?", or is empty.
    std::string query;
};

} // namespace Varka
