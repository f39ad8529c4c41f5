#pragma once

#include "varka/pipeline/VarkaServiceClient.h"

namespace Varka {

class RegionEndpoint;

/// The classes of one backend library, by their full names.
struct ServiceLibrary {
    using ConfigFactory = std::function<std::unique_ptr<ClientConfig>()>;
    using ClientFactory =
        std::function<std::shared_ptr<VarkaServiceClient>(std::shared_ptr<VarkaCredentials>, const ClientConfig&)>;

    std::map<std::string, ConfigFactory> configs;
    std::map<std::string, ClientFactory> clients;
};

/// Makes the clients of libraries that the runtime knows by name only. No code is ever loaded: a library is there if
/// it was registered, and none is by default. A missing library or class throws VarkaClientException.
namespace ServiceClientHelpers {

void RegisterAssembly(const std::string& assemblyName, ServiceLibrary library);

std::unique_ptr<ClientConfig> CreateServiceConfig(const std::string& assemblyName, const std::string& configClassName);
std::shared_ptr<VarkaServiceClient> CreateServiceFromAssembly(const std::string& assemblyName,
                                                              const std::string& clientClassName,
                                                              std::shared_ptr<VarkaCredentials> credentials,
                                                              const ClientConfig& config);
// These two use the configuration class whose name is the client's with "Config" for "Client".
std::shared_ptr<VarkaServiceClient> CreateServiceFromAssembly(const std::string& assemblyName,
                                                              const std::string& clientClassName,
                                                              std::shared_ptr<VarkaCredentials> credentials,
                                                              const RegionEndpoint& region);
std::shared_ptr<VarkaServiceClient> CreateServiceFromAssembly(const std::string& assemblyName,
                                                              const std::string& clientClassName,
                                                              const VarkaServiceClient& existingClient);

} // namespace ServiceClientHelpers
} // namespace Varka
