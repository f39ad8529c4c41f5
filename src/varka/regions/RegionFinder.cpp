#include "varka/regions/RegionFinder.h"

#include "core/text/Strings.h"
#include "varka/diagnostics/Logger.h"
#include "varka/regions/EndpointCatalogue.h"

#include <regex>
#include <set>

namespace Varka::RegionFinder {
namespace {

constexpr Logger FinderLog("RegionFinder");

/// The labels that decide a region by themselves; a null region means that the host has none.
struct FixedLabel {
    std::string_view label;
    std::optional<std::string_view> region;
};

constexpr FixedLabel FixedLabels[] = {{"objstore-accelerate", std::nullopt}, {"na-gov", DefaultGovRegion}};

/// The built-in catalogue's region names and patterns, read once.
struct Tables {
    Tables() {
        const IRegionEndpointProvider& catalogue = EndpointCatalogue::BuiltIn();
        for (const auto& region : catalogue.AllRegionEndpoints())
            regionNames.insert(region->RegionName());
        for (const std::string& pattern : catalogue.RegionPatterns()) {
            const size_t start = pattern.find_first_not_of('^');
            const size_t end = pattern.find_last_not_of('$');
            const std::string bare = start == std::string::npos ? "" : pattern.substr(start, end - start + 1);
            patterns.emplace_back(bare, std::regex::icase);
        }
    }

    std::set<std::string> regionNames;
    std::vector<std::regex> patterns;
};

const Tables& TheTables() {
    static const Tables tables;
    return tables;
}

std::string AuthorityOf(std::string_view endpoint) {
    std::string text = Strings::ToLower(endpoint);
    if (const size_t scheme = text.find("://"); scheme != std::string::npos)
        text.erase(0, scheme + 3);
    return text.substr(0, text.find('/'));
}

/// The shortest ending of `label`, cut at a dash, that names a region.
std::optional<std::string> RegionInLabel(const std::string& label) {
    for (size_t start = label.size(); start-- > 0;) {
        if ((start == 0 || label[start - 1] == '-') && TheTables().regionNames.contains(label.substr(start)))
            return label.substr(start);
    }
    return std::nullopt;
}

/// Right to left through the labels. The outer optional is set when the search ends.
std::optional<std::optional<std::string>> FindExactly(const std::string& authority) {
    const std::vector<std::string> labels = Strings::Split(authority, '.');
    for (auto label = labels.rbegin(); label != labels.rend(); ++label) {
        for (const FixedLabel& fixed : FixedLabels) {
            if (*label == fixed.label)
                return fixed.region ? std::optional(std::string(*fixed.region)) : std::nullopt;
        }
        if (auto region = RegionInLabel(*label))
            return region;
    }
    return std::nullopt;
}

std::string FindLoosely(const std::string& authority) {
    for (const std::regex& pattern : TheTables().patterns) {
        std::string rightmost;
        for (std::sregex_iterator match(authority.begin(), authority.end(), pattern), end; match != end; ++match)
            rightmost = match->str();
        if (rightmost.empty())
            continue;
        FinderLog.InfoFormat("{0} fuzzy region found in endpoint {1}", rightmost, authority);
        return rightmost;
    }
    FinderLog.InfoFormat("Unable to find fuzzy matched region in endpoint {0}", authority);
    return std::string(DefaultRegion);
}

} // namespace

std::optional<std::string> FindRegion(std::string_view endpoint) {
    if (endpoint.empty())
        return std::string(DefaultRegion);

    const std::string authority = AuthorityOf(endpoint);
    if (auto exact = FindExactly(authority))
        return *exact;
    FinderLog.InfoFormat("Unable to find exact matched region in endpoint {0}", authority);
    return FindLoosely(authority);
}

} // namespace Varka::RegionFinder
