#pragma once

#include "core/object/GameStatic.h"
#include "core/time/DateTime.h"
#include "platform/Http.h"

#include <vector>

namespace Varka {

enum class AddressFormat { Ipv4, Ipv6 };

/// One address block of the provider's published list.
struct VarkaPublicIpAddressRange {
    /// In prefix notation, such as "198.51.100.0/24".
    std::string IpPrefix;
    AddressFormat IpAddressFormat = AddressFormat::Ipv4;
    std::string Region;
    std::string Service;
    std::string NetworkBorderGroup;
};

/// The provider's published address ranges, as one document lists them. It does not change once parsed.
class VarkaPublicIpAddressRanges {
public:
    static constexpr std::string_view VarkaServiceKey = "VARKA";
    static constexpr std::string_view VMServiceKey = "VM";
    static constexpr std::string_view EdgeServiceKey = "EDGE";
    static constexpr std::string_view DnsServiceKey = "DNS";
    static constexpr std::string_view DnsHealthChecksServiceKey = "DNS_HEALTHCHECKS";
    static constexpr std::string_view GlobalRegionIdentifier = "GLOBAL";
    static constexpr int MaxDownloadAttempts = 3;

    static constexpr std::string_view DefaultIpAddressRangeEndpoint = "https://ip-ranges.varka.example/ip-ranges.json";
    /// Replaces the default address of the document while it is not empty.
    static inline GameStatic<std::string> IpAddressRangeEndpointSetting;

    /// Where `Load` downloads the document from.
    static std::string IpAddressRangeEndpoint();

    /// Three attempts, with pauses between them. Throws VarkaServiceException after the third failure.
    static VarkaPublicIpAddressRanges Load(const std::optional<HttpProxy>& proxy = std::nullopt);
    /// Throws InvalidDataException for a document of another shape.
    static VarkaPublicIpAddressRanges Parse(const std::string& fileContent);

    /// When the document says it was made, or the time it was read if it does not say.
    DateTime CreateDate() const { return _createDate; }
    /// The IPv4 ranges first, then the IPv6 ranges, each in the document's order.
    const std::vector<VarkaPublicIpAddressRange>& AllAddressRanges() const { return _allAddressRanges; }
    /// Each service once, whatever its letter case.
    std::vector<std::string> ServiceKeys() const;

    // These compare without regard to case, and throw InvalidOperationException when no range was loaded.
    std::vector<VarkaPublicIpAddressRange> AddressRangesByServiceKey(std::string_view serviceKey) const;
    std::vector<VarkaPublicIpAddressRange> AddressRangesByRegion(std::string_view regionIdentifier) const;
    std::vector<VarkaPublicIpAddressRange> AddressRangesByNetworkBorderGroup(std::string_view networkBorderGroup) const;

private:
    std::vector<VarkaPublicIpAddressRange> Matching(std::string VarkaPublicIpAddressRange::*field,
                                                    std::string_view value) const;

    DateTime _createDate;
    std::vector<VarkaPublicIpAddressRange> _allAddressRanges;
};

} // namespace Varka
