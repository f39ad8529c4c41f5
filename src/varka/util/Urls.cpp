#include "varka/util/VarkaSDKUtils.h"

#include "core/text/Strings.h"
#include "varka/diagnostics/Logger.h"
#include "varka/regions/RegionFinder.h"

#include <regex>

namespace Varka::VarkaSDKUtils {
namespace {

constexpr std::string_view EncodedSlash = "%2F";
constexpr size_t NotFound = std::string_view::npos;

std::string PathBelow(const std::optional<Uri>& endpoint, std::string_view resourcePath) {
    if (!endpoint)
        return std::string(resourcePath);
    const std::string base = endpoint->path == "/" ? "" : endpoint->path;
    if (resourcePath.starts_with('/'))
        resourcePath.remove_prefix(1);
    return resourcePath.empty() ? base : base + "/" + std::string(resourcePath);
}

} // namespace

std::string UrlEncode(std::string_view data, bool path) {
    return Strings::PercentEncode(data, path ? ValidPathCharacters : "");
}

std::string UrlEncode(int rfcNumber, std::string_view data, bool path) {
    constexpr int RfcWithoutTilde = 1738;
    const std::string encoded = UrlEncode(data, path);
    return rfcNumber == RfcWithoutTilde ? Strings::Replace(encoded, "~", "%7E") : encoded;
}

std::string UrlEncodeSlash(std::string_view data) {
    return Strings::Replace(data, "/", EncodedSlash);
}

std::string ProtectEncodedSlashUrlEncode(std::string_view data, bool path) {
    std::vector<std::string> pieces = Strings::Split(Strings::Replace(data, "%2f", EncodedSlash), EncodedSlash);
    for (std::string& piece : pieces)
        piece = UrlEncode(piece, path);
    return Strings::Join(pieces, EncodedSlash);
}

bool IsBidiControlChar(char32_t c) {
    return c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E);
}

bool HasBidiControlCharacters(std::string_view input) {
    return std::ranges::any_of(Strings::DecodeUtf8(input), IsBidiControlChar);
}

std::vector<std::string> SplitResourcePathIntoSegments(std::string_view resourcePath, const PathResources& resources) {
    std::vector<std::string> segments;
    for (const std::string& segment : Strings::Split(resourcePath, '/')) {
        const auto resource = resources.find(segment);
        if (resource == resources.end())
            segments.push_back(segment);
        else if (segment.ends_with("+}"))
            std::ranges::move(Strings::Split(resource->second, '/'), std::back_inserter(segments));
        else
            segments.push_back(resource->second);
    }
    return segments;
}

std::string JoinResourcePathSegments(const std::vector<std::string>& segments, bool path) {
    std::vector<std::string> encoded;
    for (const std::string& segment : segments)
        encoded.push_back(UrlEncodeSlash(UrlEncode(segment, path)));
    return Strings::Join(encoded, "/");
}

std::string ResolveResourcePath(std::string_view resourcePath, const PathResources& resources) {
    return JoinResourcePathSegments(SplitResourcePathIntoSegments(resourcePath, resources), true);
}

std::string CanonicalizeResourcePath(const std::optional<Uri>& endpoint, std::string_view resourcePath,
                                     bool detectPreEncode, const PathResources& resources, int marshallerVersion) {
    const std::string path = PathBelow(endpoint, resourcePath);
    if (path.empty())
        return "/";
    if (detectPreEncode && !endpoint)
        throw ArgumentNullException("A non-null endpoint is necessary to decide whether or not to pre URL encode.");

    const bool hasPlaceholders = marshallerVersion > DefaultMarshallerVersion;
    const bool encodeTwice = detectPreEncode && !IsObjectStoreUri(*endpoint);
    std::vector<std::string> segments =
        SplitResourcePathIntoSegments(path, hasPlaceholders ? resources : PathResources());
    if (encodeTwice) {
        for (std::string& segment : segments)
            segment = hasPlaceholders ? UrlEncodeSlash(UrlEncode(segment, true))
                                      : ProtectEncodedSlashUrlEncode(segment, true);
    }

    const std::string canonical = JoinResourcePathSegments(segments, false);
    Logger("VarkaSDKUtils")
        .DebugFormat("{0} encoded {1}{2} for canonicalization: {3}", encodeTwice ? "Double" : "Single", path,
                     endpoint ? " with endpoint " + endpoint->ToString() : "", canonical);
    return canonical;
}

std::string GetParametersAsString(const ParameterCollection& parameters) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : parameters.GetSortedParametersList()) {
        if (value)
            pairs.push_back(name + "=" + UrlEncode(*value, false));
    }
    return Strings::Join(pairs, "&");
}

std::string CalculateStringToSignV2(const ParameterCollection& parameters, std::string_view serviceUrl) {
    const Uri uri(serviceUrl);
    std::string text = "POST\n" + uri.host + "\n" + UrlEncode(uri.path, true) + "\n";
    for (const auto& [name, value] : parameters.GetSortedParametersList()) {
        if (value)
            text += UrlEncode(name, false) + "=" + UrlEncode(*value, false) + "&";
    }
    // With no parameters this takes the line end after the path, as the service does.
    text.pop_back();
    return text;
}

std::map<std::string, std::optional<std::string>> ParseQueryParameters(std::string_view url) {
    std::map<std::string, std::optional<std::string>> parameters;
    const size_t mark = url.find('?');
    if (mark == NotFound)
        return parameters;
    for (const std::string& item : Strings::Split(url.substr(mark + 1), '&', Strings::EmptyParts::Remove)) {
        const size_t equals = item.find('=');
        parameters[item.substr(0, equals)] = equals == NotFound ? std::nullopt : std::optional(item.substr(equals + 1));
    }
    return parameters;
}

std::optional<std::string> DetermineRegion(std::string_view url) {
    return RegionFinder::FindRegion(url);
}

std::string DetermineService(std::string_view url) {
    if (const size_t slashes = url.find("//"); slashes != NotFound)
        url.remove_prefix(slashes + 2);
    const std::string host = Strings::TrimStart(url, ".");
    const std::string service = host.substr(0, host.find_first_of(".-"));
    return service == "queue" ? "mq" : service;
}

bool IsObjectStoreUri(const Uri& uri) {
    // A bucket label may come first; the region follows "objstore" after a dot or a dash.
    static const std::regex ObjectStoreHost(R"(^(.+\.)?objstore[.-]([a-z0-9-]+)\.)");
    static const std::regex ControlHost(R"(^(.+\.)?objstore-control\.)");
    return std::regex_search(uri.host, ObjectStoreHost) && !std::regex_search(uri.host, ControlHost);
}

} // namespace Varka::VarkaSDKUtils
