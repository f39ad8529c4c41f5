/*
 * Turns the published JSON list of address blocks into a flat vector of ranges and answers lookups
 * over it. Load fetches the text and hands it to Parse, retrying with growing pauses when either
 * step fails. Parse checks the document's shape, then appends both lists to the same vector. The
 * three public lookups differ only in the field they pass to Matching, which scans the whole
 * vector and returns copies.
 */
#include "varka/util/VarkaPublicIpAddressRanges.h"

#include "core/text/Format.h"
#include "core/text/Strings.h"
#include "varka/VarkaExceptions.h"
#include "varka/util/VarkaSDKUtils.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace Varka {
namespace {

constexpr std::string_view CreateDateFormatString = "yyyy-MM-dd-HH-mm-ss";
constexpr int MaxRetryPauseMilliseconds = 30'000;

/// 400 ms after the first failure, 1600 ms after the second.
int PauseAfter(int attempt) {
    // The cap is applied while the value is still a double, so a large attempt number cannot
    // overflow the int. Attempt 4 gives 25600 ms; attempt 5 would give 102400 and is cut to 30000.
    return int(std::min(std::pow(4.0, attempt) * 100, double(MaxRetryPauseMilliseconds)));
}

// A date that is missing, not a string or in another format is no error: all three fall through to
// the corrected clock.
DateTime ReadCreateDate(const nlohmann::json& document) {
    const auto found = document.find("createDate");
    if (found != document.end() && found->is_string()) {
        if (const auto date = DateTime::ParseExact(found->get<std::string>(), CreateDateFormatString))
            return *date;
    }
    return VarkaSDKUtils::CorrectedUtcNow();
}

void ReadRanges(const nlohmann::json& prefixes, const char* prefixKey, AddressFormat format,
                std::vector<VarkaPublicIpAddressRange>& ranges) {
    for (const nlohmann::json& prefix : prefixes) {
        // A missing key becomes an empty string and the range is kept. A key with a value of
        // another type makes `value` throw, which fails the whole document in Parse.
        ranges.push_back({prefix.value(prefixKey, ""), format, prefix.value("region", ""), prefix.value("service", ""),
                          prefix.value("network_border_group", "")});
    }
}

} // namespace

VarkaPublicIpAddressRanges VarkaPublicIpAddressRanges::Parse(const std::string& fileContent) {
    try {
        const nlohmann::json document = nlohmann::json::parse(fileContent);
        // Each `contains` must come before its `[]`, because nlohmann's const `operator[]` may not
        // be used with an absent key.
        if (!document.is_object() || !document.contains("prefixes") || !document["prefixes"].is_array() ||
            !document.contains("ipv6_prefixes") || !document["ipv6_prefixes"].is_array())
            throw InvalidDataException("Expected array content for ip_prefixes and/or ipv6_prefixes keys.");

        VarkaPublicIpAddressRanges ranges;
        ranges._createDate = ReadCreateDate(document);
        ReadRanges(document["prefixes"], "ip_prefix", AddressFormat::Ipv4, ranges._allAddressRanges);
        ReadRanges(document["ipv6_prefixes"], "ipv6_prefix", AddressFormat::Ipv6, ranges._allAddressRanges);
        return ranges;
    } catch (const std::exception&) {
        // This also catches the shape error thrown above, so callers see one message for every
        // failure and find the cause nested inside.
        throw InvalidDataException("IP address ranges content in unexpected/invalid format.", std::current_exception());
    }
}

std::string VarkaPublicIpAddressRanges::IpAddressRangeEndpoint() {
    const std::string& setting = IpAddressRangeEndpointSetting;
    return setting.empty() ? std::string(DefaultIpAddressRangeEndpoint) : setting;
}

VarkaPublicIpAddressRanges VarkaPublicIpAddressRanges::Load(const std::optional<HttpProxy>& proxy) {
    const std::string endpoint = IpAddressRangeEndpoint();
    for (int attempt = 1;; ++attempt) {
        try {
            // Parsing sits inside the try, so a malformed document uses up an attempt and is
            // downloaded again, just like a failed transfer.
            return Parse(VarkaSDKUtils::DownloadStringContent(Uri(endpoint), {.proxy = proxy}));
        } catch (const std::exception&) {
            if (attempt == MaxDownloadAttempts)
                throw VarkaServiceException(
                    Format("Error downloading public IP address ranges file from {0}.", endpoint),
                    std::current_exception());
        }
        VarkaSDKUtils::Sleep(PauseAfter(attempt));
    }
}

std::vector<std::string> VarkaPublicIpAddressRanges::ServiceKeys() const {
    std::vector<std::string> keys;
    for (const VarkaPublicIpAddressRange& range : _allAddressRanges) {
        // The first spelling met is the one kept: "VM" followed by "vm" yields only "VM".
        if (std::ranges::none_of(keys,
                                 [&](const std::string& key) { return Strings::EqualsIgnoreCase(key, range.Service); }))
            keys.push_back(range.Service);
    }
    return keys;
}

std::vector<VarkaPublicIpAddressRange>
VarkaPublicIpAddressRanges::Matching(std::string VarkaPublicIpAddressRange::*field, std::string_view value) const {
    // Having no data at all throws, while a value that matches nothing gives an empty vector. A
    // document with two empty arrays parses, yet lookups on it throw.
    if (_allAddressRanges.empty())
        throw InvalidOperationException("No address range data has been loaded and parsed.");
    std::vector<VarkaPublicIpAddressRange> found;
    std::ranges::copy_if(_allAddressRanges, std::back_inserter(found), [&](const VarkaPublicIpAddressRange& range) {
        return Strings::EqualsIgnoreCase(range.*field, value);
    });
    return found;
}

std::vector<VarkaPublicIpAddressRange>
VarkaPublicIpAddressRanges::AddressRangesByServiceKey(std::string_view serviceKey) const {
    return Matching(&VarkaPublicIpAddressRange::Service, serviceKey);
}

std::vector<VarkaPublicIpAddressRange>
VarkaPublicIpAddressRanges::AddressRangesByRegion(std::string_view regionIdentifier) const {
    return Matching(&VarkaPublicIpAddressRange::Region, regionIdentifier);
}

std::vector<VarkaPublicIpAddressRange>
VarkaPublicIpAddressRanges::AddressRangesByNetworkBorderGroup(std::string_view networkBorderGroup) const {
    return Matching(&VarkaPublicIpAddressRange::NetworkBorderGroup, networkBorderGroup);
}

} // namespace Varka
