#include "varka/regions/EndpointCatalogue.h"

#include "core/object/GameStatic.h"
#include "core/text/Format.h"
#include "core/text/Strings.h"
#include "platform/FileSystem.h"
#include "platform/Platform.h"
#include "varka/config/VarkaConfigs.h"
#include "varka/util/VarkaSDKUtils.h"

#include <map>
#include <nlohmann/json.hpp>
#include <regex>

namespace Varka::EndpointCatalogue {
namespace {

constexpr std::string_view UnknownDisplayName = "Unknown";

/// Our own catalogue. Every host is under the reserved example domain.
constexpr std::string_view BuiltInDocument = R"({
  "partitions": [
    {
      "partition": "varka",
      "dnsSuffix": "varka.example",
      "regionRegex": "^(na|eur|asia|lat|mid|afr)\\-\\w+\\-\\d+$",
      "regions": {
        "na-east-1": {"description": "North America East 1"},
        "na-east-1-regional": {"description": "North America East 1 regional", "hostRegion": "na-east-1",
                               "authRegion": "na-east-1"},
        "na-east-2": {"description": "North America East 2"},
        "na-west-1": {"description": "North America West 1"},
        "na-west-2": {"description": "North America West 2"},
        "na-central-1": {"description": "North America Central 1"},
        "eur-north-1": {"description": "Europe North 1"},
        "eur-west-1": {"description": "Europe West 1"},
        "eur-west-2": {"description": "Europe West 2"},
        "eur-west-3": {"description": "Europe West 3"},
        "eur-central-1": {"description": "Europe Central 1"},
        "eur-south-1": {"description": "Europe South 1"},
        "asia-east-1": {"description": "Asia East 1"},
        "asia-northeast-1": {"description": "Asia Northeast 1"},
        "asia-northeast-2": {"description": "Asia Northeast 2"},
        "asia-northeast-3": {"description": "Asia Northeast 3"},
        "asia-south-1": {"description": "Asia South 1"},
        "asia-southeast-1": {"description": "Asia Southeast 1"},
        "asia-southeast-2": {"description": "Asia Southeast 2"},
        "lat-east-1": {"description": "Latin America East 1"},
        "mid-south-1": {"description": "Middle East South 1"},
        "afr-south-1": {"description": "Africa South 1"}
      },
      "services": {
        "objstore": {"na-east-1": {"hostname": "objstore.varka.example"}},
        "tokens": {"*": {"signatureVersion": "4"}},
        "legacydb": {"*": {"signatureVersion": "2"}}
      }
    },
    {
      "partition": "varka-gov",
      "dnsSuffix": "varka.example",
      "regionRegex": "^na\\-gov\\-\\w+\\-\\d+$",
      "regions": {
        "na-gov-east-1": {"description": "North America Government East 1"},
        "na-gov-west-1": {"description": "North America Government West 1"}
      },
      "services": {}
    },
    {
      "partition": "varka-fe",
      "dnsSuffix": "varka-fe.example",
      "regionRegex": "^fe\\-\\w+\\-\\d+$",
      "regions": {
        "fe-north-1": {"description": "Far East North 1"},
        "fe-northwest-1": {"description": "Far East Northwest 1"}
      },
      "services": {}
    }
  ]
})";

struct Partition { // NOLINT(bugprone-exception-escape): std::regex is not marked as moving without throwing
    std::string dnsSuffix;
    std::string regionRegex;
    std::regex pattern;
    /// Service name, then region name or "*", then its endpoint's fields.
    nlohmann::json services;
};

class CatalogueRegion : public IRegionEndpoint {
public:
    CatalogueRegion(std::shared_ptr<const Partition> partition, std::string name, std::string displayName,
                    std::string hostRegion, std::string authRegion)
        : _partition(std::move(partition)),
          _name(std::move(name)),
          _displayName(std::move(displayName)),
          _hostRegion(hostRegion.empty() ? _name : std::move(hostRegion)),
          _authRegion(std::move(authRegion)) {}

    const std::string& RegionName() const override { return _name; }
    const std::string& DisplayName() const override { return _displayName; }

    ServiceEndpoint GetEndpointForService(std::string_view serviceName, bool dualStack) const override {
        const std::string service(serviceName);
        ServiceEndpoint endpoint{
            Format("{0}.{1}{2}.{3}", service, dualStack ? "dualstack." : "", _hostRegion, _partition->dnsSuffix),
            _authRegion, ""};
        if (!_partition->services.contains(service))
            return endpoint;
        const nlohmann::json& regions = _partition->services[service];
        for (const char* key : {"*", _name.c_str()}) {
            if (!regions.contains(key))
                continue;
            const nlohmann::json& entry = regions[key];
            if (!dualStack)
                endpoint.hostname = entry.value("hostname", endpoint.hostname);
            endpoint.authRegion = entry.value("authRegion", endpoint.authRegion);
            endpoint.signatureVersionOverride = entry.value("signatureVersion", endpoint.signatureVersionOverride);
        }
        return endpoint;
    }

private:
    std::shared_ptr<const Partition> _partition;
    std::string _name;
    std::string _displayName;
    std::string _hostRegion;
    std::string _authRegion;
};

class Catalogue : public IRegionEndpointProvider {
public:
    explicit Catalogue(const std::string& document) {
        const nlohmann::json root = nlohmann::json::parse(document);
        for (const nlohmann::json& entry : root.at("partitions")) {
            auto partition = std::make_shared<Partition>();
            partition->dnsSuffix = entry.at("dnsSuffix").get<std::string>();
            partition->regionRegex = entry.at("regionRegex").get<std::string>();
            partition->pattern = std::regex(partition->regionRegex, std::regex::icase);
            partition->services = entry.value("services", nlohmann::json::object());
            _partitions.push_back(partition);
            for (const auto& [name, region] : entry.at("regions").items()) {
                _regions.push_back(std::make_shared<CatalogueRegion>(
                    partition, name, region.value("description", std::string(UnknownDisplayName)),
                    region.value("hostRegion", ""), region.value("authRegion", "")));
            }
        }
        if (_partitions.empty())
            throw InvalidDataException("The endpoint catalogue has no partitions.");
    }

    std::shared_ptr<const IRegionEndpoint> GetRegionEndpoint(std::string_view regionName) const override {
        for (const auto& region : _regions) {
            if (Strings::EqualsIgnoreCase(region->RegionName(), regionName))
                return region;
        }
        return std::make_shared<CatalogueRegion>(PartitionOf(regionName), std::string(regionName),
                                                 std::string(UnknownDisplayName), "", "");
    }

    std::vector<std::shared_ptr<const IRegionEndpoint>> AllRegionEndpoints() const override {
        return {_regions.begin(), _regions.end()};
    }

    std::vector<std::string> RegionPatterns() const override {
        std::vector<std::string> patterns;
        for (const auto& partition : _partitions)
            patterns.push_back(partition->regionRegex);
        return patterns;
    }

private:
    /// The first partition whose pattern the name fits, else the first of all.
    std::shared_ptr<const Partition> PartitionOf(std::string_view regionName) const {
        const std::string name(regionName);
        for (const auto& partition : _partitions) {
            if (std::regex_match(name, partition->pattern))
                return partition;
        }
        return _partitions.front();
    }

    std::vector<std::shared_ptr<const Partition>> _partitions;
    std::vector<std::shared_ptr<const CatalogueRegion>> _regions;
};

std::mutex definitionsMutex;
GameStatic<std::map<std::string, std::shared_ptr<const IRegionEndpointProvider>>> definitions;

std::string ReadDefinition(const std::string& definition) {
    if (definition.starts_with("http"))
        return VarkaSDKUtils::DownloadStringContent(Uri(definition));
    return Platform::Files().ReadText(definition);
}

} // namespace

const IRegionEndpointProvider& BuiltIn() {
    static const Catalogue catalogue{std::string(BuiltInDocument)};
    return catalogue;
}

std::shared_ptr<const IRegionEndpointProvider> Parse(const std::string& document) {
    try {
        return std::make_shared<Catalogue>(document);
    } catch (const InvalidDataException&) {
        throw;
    } catch (const std::exception& error) {
        throw InvalidDataException(Format("The endpoint catalogue cannot be read: {0}", error.what()),
                                   std::current_exception());
    }
}

std::shared_ptr<const IRegionEndpointProvider> Current() {
    const std::string definition = VarkaConfigs.endpointDefinition;
    if (definition.empty())
        return {std::shared_ptr<const IRegionEndpointProvider>(), &BuiltIn()};

    const std::lock_guard lock(definitionsMutex);
    std::shared_ptr<const IRegionEndpointProvider>& loaded = definitions[definition];
    if (!loaded)
        loaded = Parse(ReadDefinition(definition));
    return loaded;
}

} // namespace Varka::EndpointCatalogue
