/*
 * Works out the region from an endpoint's host name. The labels are searched from right to left
 * for a known region, and failing that a pattern picks out anything shaped like one. The default
 * region is the last resort, while no result at all is kept for the accelerated endpoint.
 */
#include "game/online/runtime/regions/RegionFinder.h"

#include "core/text/Strings.h"
#include "game/online/runtime/diagnostics/Logger.h"
#include "game/online/runtime/regions/RegionEndpoint.h"

#include <regex>

namespace Varka::RegionFinder {
namespace {

constexpr Logger FinderLog("RegionFinder");

std::string AuthorityOf(std::string_view endpoint) {
    if (const size_t scheme = endpoint.find("://"); scheme != std::string_view::npos)
        endpoint.remove_prefix(scheme + 3);
    return Strings::ToLower(endpoint.substr(0, endpoint.find('/')));
}

/// The shortest ending of `label`, cut at a dash, that names a known region.
std::optional<std::string> RegionInLabel(const std::string& label) {
    // Walks back from the end and tests only where a dash or the label's start comes before. For
    // "store-na-east-1" it tries "1", "east-1" and then "na-east-1", which is known.
    for (size_t start = label.size(); start-- > 0;) {
        if ((start == 0 || label[start - 1] == '-') && RegionEndpoint::IsKnown(label.substr(start)))
            return label.substr(start);
    }
    return std::nullopt;
}

std::string FindLoosely(const std::string& authority) {
    static const std::regex RegionName("(na-gov|na|eur|asia|lat|mid|afr|fe)-[a-z]+-[0-9]+");
    std::string rightmost;
    // Keeps the last match, in line with the right-to-left search of the labels. The match need
    // not be in the table, so a new region such as "na-east-9" is still found.
    for (std::sregex_iterator match(authority.begin(), authority.end(), RegionName), end; match != end; ++match)
        rightmost = match->str();

    if (rightmost.empty()) {
        FinderLog.InfoFormat("Unable to find fuzzy matched region in endpoint {0}", authority);
        return std::string(DefaultRegion);
    }
    FinderLog.InfoFormat("{0} fuzzy region found in endpoint {1}", rightmost, authority);
    return rightmost;
}

} // namespace

std::optional<std::string> FindRegion(std::string_view endpoint) {
    if (endpoint.empty())
        return std::string(DefaultRegion);

    const std::string authority = AuthorityOf(endpoint);
    const std::vector<std::string> labels = Strings::Split(authority, '.');
    for (auto label = labels.rbegin(); label != labels.rend(); ++label) {
        if (*label == "objstore-accelerate")
            return std::nullopt;
        // This label has no area or number and so is not in the region table; it needs a case of
        // its own.
        if (*label == "na-gov")
            return std::string(DefaultGovRegion);
        if (auto region = RegionInLabel(*label))
            return region;
    }
    FinderLog.InfoFormat("Unable to find exact matched region in endpoint {0}", authority);
    return FindLoosely(authority);
}

} // namespace Varka::RegionFinder
