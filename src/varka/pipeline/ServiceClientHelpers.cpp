/*
 * Creates service clients and their configurations from names, using factories that
 * RegisterAssembly has stored. A library must be registered before anything is created from it;
 * otherwise FindClass throws. The overloads that take a region or an existing client first build a
 * matching configuration, then hand over to the one that takes a configuration.
 */
#include "varka/pipeline/ServiceClientHelpers.h"

#include "core/text/Format.h"
#include "core/text/Strings.h"
#include "varka/VarkaExceptions.h"

namespace Varka::ServiceClientHelpers {
namespace {

// Guards libraries, for lookups as well as registration.
std::mutex mutex;
GameStatic<std::map<std::string, ServiceLibrary>> libraries;

// The member pointer chooses which map of the library to search, configs or clients. The factory
// is returned by value, so the caller runs it after the lock is released. A factory may thus
// create other services here without blocking on the mutex.
template <typename Factory>
Factory FindClass(const std::string& assemblyName, std::map<std::string, Factory> ServiceLibrary::*classes,
                  const std::string& className) {
    const std::lock_guard lock(mutex);
    const auto library = libraries.find(assemblyName);
    if (library == libraries.end())
        throw VarkaClientException(
            Format("Failed to load assembly. Be sure to include a reference to {0}.", assemblyName));
    if (!(library->second.*classes).contains(className))
        throw VarkaClientException(Format("{0} has no class {1}.", assemblyName, className));
    return (library->second.*classes).at(className);
}

std::unique_ptr<ClientConfig> ConfigOfClient(const std::string& assemblyName, const std::string& clientClassName) {
    // Relies on paired names: "QueueClient" needs a configuration registered as "QueueConfig".
    return CreateServiceConfig(assemblyName, Strings::Replace(clientClassName, "Client", "Config"));
}

} // namespace

void RegisterAssembly(const std::string& assemblyName, ServiceLibrary library) {
    const std::lock_guard lock(mutex);
    // Registering the same name again replaces the whole library, not just the classes that
    // differ.
    libraries[assemblyName] = std::move(library);
}

std::unique_ptr<ClientConfig> CreateServiceConfig(const std::string& assemblyName, const std::string& configClassName) {
    return FindClass(assemblyName, &ServiceLibrary::configs, configClassName)();
}

std::shared_ptr<VarkaServiceClient> CreateServiceFromAssembly(const std::string& assemblyName,
                                                              const std::string& clientClassName,
                                                              std::shared_ptr<VarkaCredentials> credentials,
                                                              const ClientConfig& config) {
    return FindClass(assemblyName, &ServiceLibrary::clients, clientClassName)(std::move(credentials), config);
}

std::shared_ptr<VarkaServiceClient> CreateServiceFromAssembly(const std::string& assemblyName,
                                                              const std::string& clientClassName,
                                                              std::shared_ptr<VarkaCredentials> credentials,
                                                              const RegionEndpoint& region) {
    const std::unique_ptr<ClientConfig> config = ConfigOfClient(assemblyName, clientClassName);
    config->SetRegionEndpoint(&region);
    // The configuration is destroyed when this function returns, so a client factory must copy
    // what it wants to keep.
    return CreateServiceFromAssembly(assemblyName, clientClassName, std::move(credentials), *config);
}

std::shared_ptr<VarkaServiceClient> CreateServiceFromAssembly(const std::string& assemblyName,
                                                              const std::string& clientClassName,
                                                              const VarkaServiceClient& existingClient) {
    const std::unique_ptr<ClientConfig> config = ConfigOfClient(assemblyName, clientClassName);
    // The new configuration has the class that belongs to the new client, and takes over the
    // existing client's settings through CloneInto.
    existingClient.Config().CloneInto(*config);
    return CreateServiceFromAssembly(assemblyName, clientClassName, existingClient.GetCredentials(), *config);
}

} // namespace Varka::ServiceClientHelpers
