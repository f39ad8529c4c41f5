/*
 * Resolves a service by walking the chain of live `PlatformServices` scopes from the innermost
 * outward and taking the first that fills the wanted slot. The constructor puts a scope at the
 * head of the chain and the destructor restores the previous head, so scopes must end in the
 * reverse order of their creation. Accessors that return a reference go through `Find`, which
 * throws when the slot is empty everywhere; those that return a pointer go through `TryFind` and
 * pass its null on.
 */
#include "platform/Platform.h"

#include "core/text/Format.h"

#include <atomic>

namespace {

// One head for the whole process: a scope installed on one thread is seen by the others too.
std::atomic<const PlatformServices*> innermost = nullptr;

} // namespace

PlatformServices::PlatformServices(ServiceSet services) : _services(std::move(services)), _outer(innermost) {
    innermost = this;
}

PlatformServices::~PlatformServices() {
    innermost = _outer;
}

template <class Service>
Service* PlatformServices::TryFind(std::shared_ptr<Service> ServiceSet::*member) {
    for (const PlatformServices* scope = innermost; scope; scope = scope->_outer) {
        // An empty slot means that this scope does not replace the service, so the search goes on
        // outward. The caller only borrows the result, which the scope's shared pointer owns.
        if (const auto& service = scope->_services.*member)
            return service.get();
    }
    return nullptr;
}

template <class Service>
Service& PlatformServices::Find(std::shared_ptr<Service> ServiceSet::*member, const char* name) {
    if (Service* service = TryFind(member))
        return *service;
    throw InvalidOperationException(Format("Platform::{0}() was used before a platform was installed.", name));
}

IClock& Platform::Clock() {
    // `__func__` is the bare name of the accessor, so the error reads "Platform::Clock() was used
    // before a platform was installed."
    return PlatformServices::Find(&ServiceSet::clock, __func__);
}

IRandomSource& Platform::RandomSource() {
    return PlatformServices::Find(&ServiceSet::random, __func__);
}

IRandomSource& Platform::CosmeticRandomSource() {
    return PlatformServices::Find(&ServiceSet::cosmeticRandom, __func__);
}

IFileSystem& Platform::Files() {
    return PlatformServices::Find(&ServiceSet::files, __func__);
}

PreferenceStore& Platform::Preferences() {
    return PlatformServices::Find(&ServiceSet::preferences, __func__);
}

IDevice& Platform::Device() {
    return PlatformServices::Find(&ServiceSet::device, __func__);
}

IEnvironment& Platform::Environment() {
    return PlatformServices::Find(&ServiceSet::environment, __func__);
}

INotifications& Platform::Notifications() {
    return PlatformServices::Find(&ServiceSet::notifications, __func__);
}

IShell& Platform::Shell() {
    return PlatformServices::Find(&ServiceSet::shell, __func__);
}

IHttp& Platform::Http() {
    return PlatformServices::Find(&ServiceSet::http, __func__);
}

AudioOutput* Platform::Audio() {
    return PlatformServices::TryFind(&ServiceSet::audio);
}

ICrashReports* Platform::CrashReports() {
    return PlatformServices::TryFind(&ServiceSet::crashReports);
}

IAttribution* Platform::Attribution() {
    return PlatformServices::TryFind(&ServiceSet::attribution);
}

ITrackingAuthorization* Platform::TrackingAuthorization() {
    return PlatformServices::TryFind(&ServiceSet::trackingAuthorization);
}

IAdNetwork* Platform::AdNetwork() {
    return PlatformServices::TryFind(&ServiceSet::adNetwork);
}

IRewardedVideos* Platform::RewardedVideos() {
    return PlatformServices::TryFind(&ServiceSet::rewardedVideos);
}

IStore* Platform::Store() {
    return PlatformServices::TryFind(&ServiceSet::store);
}
