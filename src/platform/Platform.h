#pragma once

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Environment.h"
#include "platform/FileSystem.h"
#include "platform/Notifications.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Shell.h"

#include <memory>

class AudioOutput;

class IAdNetwork;
class IAttribution;
class ICrashReports;
class IHttp;
class IRewardedVideos;
class IStore;
class ITrackingAuthorization;

/// The way to the device's services. Asking for one that no `PlatformServices` has installed throws.
class Platform {
public:
    static IClock& Clock();
    static IRandomSource& RandomSource();
    /// The stream for chance that only decorates (`CosmeticRandom`).
    static IRandomSource& CosmeticRandomSource();
    static IFileSystem& Files();
    static PreferenceStore& Preferences();
    static IDevice& Device();
    static IEnvironment& Environment();
    static INotifications& Notifications();
    static IShell& Shell();
    static IHttp& Http();
    /// Null without a sound device.
    static AudioOutput* Audio();

    // Outside services. The game plays on without them, so each is null when it is absent.
    static ICrashReports* CrashReports();
    static IAttribution* Attribution();
    static ITrackingAuthorization* TrackingAuthorization();
    static IAdNetwork* AdNetwork();
    static IRewardedVideos* RewardedVideos();
    static IStore* Store();
};

struct ServiceSet {
    std::shared_ptr<IClock> clock;
    std::shared_ptr<IRandomSource> random;
    std::shared_ptr<IRandomSource> cosmeticRandom;
    std::shared_ptr<IFileSystem> files;
    std::shared_ptr<PreferenceStore> preferences;
    std::shared_ptr<IDevice> device;
    std::shared_ptr<IEnvironment> environment;
    std::shared_ptr<INotifications> notifications;
    std::shared_ptr<IShell> shell;
    std::shared_ptr<IHttp> http{};
    std::shared_ptr<AudioOutput> audio{};
    std::shared_ptr<ICrashReports> crashReports{};
    std::shared_ptr<IAttribution> attribution{};
    std::shared_ptr<ITrackingAuthorization> trackingAuthorization{};
    std::shared_ptr<IAdNetwork> adNetwork{};
    std::shared_ptr<IRewardedVideos> rewardedVideos{};
    std::shared_ptr<IStore> store{};
};

/// Installs services for as long as it lives. Scopes nest, and what an inner one leaves empty stays as it was:
/// `PlatformServices frozen({.clock = myClock});`. Threads that use a service must end before its scope does.
class PlatformServices {
public:
    explicit PlatformServices(ServiceSet services);
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;
    ~PlatformServices();

private:
    friend class Platform;

    template <class Service>
    static Service* TryFind(std::shared_ptr<Service> ServiceSet::*member);
    template <class Service>
    static Service& Find(std::shared_ptr<Service> ServiceSet::*member, const char* name);

    ServiceSet _services;
    const PlatformServices* _outer;
};
