#include "varka/credentials/tokens/TokenService.h"

#include "core/json/Json.h"
#include "core/text/Format.h"
#include "varka/config/VarkaConfigs.h"
#include "varka/pipeline/ServiceClientHelpers.h"
#include "varka/regions/RegionEndpoint.h"

#include <nlohmann/json.hpp>

namespace Varka {

std::string SAMLImmutableCredentials::ToJson() const {
    Json document = {{"AccessKey", credentials.AccessKey()},
                     {"SecretKey", credentials.SecretKey()},
                     {"Token", credentials.Token()},
                     {"Expires", AsUtc(expires).ToString(DateFormats::Universal)},
                     {"Subject", subject}};
    return WriteJson(document);
}

SAMLImmutableCredentials SAMLImmutableCredentials::FromJson(std::string_view text) {
    const Json document = Json::parse(text, nullptr, false);
    const auto field = [&](const char* key) {
        const auto found = document.find(key);
        if (found == document.end() || !found->is_string())
            throw InvalidDataException(Format("A stored role session has no {0}.", key));
        return found->get<std::string>();
    };
    if (!document.is_object())
        throw InvalidDataException("A stored role session is not a JSON object.");
    const std::optional<DateTime> expires = DateTime::Parse(field("Expires"));
    if (!expires)
        throw InvalidDataException("A stored role session has no valid Expires.");
    return {ImmutableCredentials(field("AccessKey"), field("SecretKey"), field("Token")), *expires, field("Subject")};
}

const RegionEndpoint& TokenService::DefaultRegion() {
    const std::string& configured = VarkaConfigs.varkaRegion;
    return configured.empty() ? RegionEndpoint::NAEast1 : RegionEndpoint::GetBySystemName(configured);
}

std::shared_ptr<VarkaServiceClient> TokenService::CreateClient(std::shared_ptr<VarkaCredentials> credentials,
                                                               const RegionEndpoint& region,
                                                               const std::optional<HttpProxy>& proxy) {
    const std::unique_ptr<ClientConfig> config =
        ServiceClientHelpers::CreateServiceConfig(std::string(AssemblyName), std::string(ConfigClassName));
    config->SetRegionEndpoint(&region);
    if (proxy)
        config->SetWebProxy(proxy);
    return ServiceClientHelpers::CreateServiceFromAssembly(std::string(AssemblyName), std::string(ClientClassName),
                                                           std::move(credentials), *config);
}

} // namespace Varka
