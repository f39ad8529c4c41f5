/*
 * Works out once which retry mode, attempt limit and endpoint-discovery flag the machine supplies,
 * and hands out copies of that answer. The first call to Current reads three environment
 * variables, then asks the shared profile source for whatever they left unset, so the environment
 * wins setting by setting. The result stays in `cached`, guarded by `mutex`. While it is held,
 * later changes to the variables, the profile or the shared source have no effect here.
 */
#include "varka/config/FallbackSettings.h"

#include "core/text/Strings.h"
#include "platform/Platform.h"
#include "varka/config/ProfileSettings.h"
#include "varka/diagnostics/Logger.h"

namespace Varka {
namespace {

// Held for the whole first read, including the call into the profile source, so a source must not
// call FallbackSettings::Current from TryGetProfileSettings: the mutex is not recursive.
std::mutex mutex;
GameStatic<std::optional<FallbackSettings>> cached;

// An unset variable and an empty one look the same to the callers: both are logged and come back
// as an empty string.
std::string Variable(const std::string& name) {
    std::string value = Platform::Environment().ValueOrEmpty(name);
    if (value.empty())
        Logger("FallbackSettings").InfoFormat("The environment variable {0} was not set with a value.", name);
    return value;
}

constexpr Logger SettingsLog("FallbackSettings");

template <typename T>
void TakeFromProfile(std::optional<T>& setting, const std::optional<T>& stored, std::string_view name,
                     const std::string& profileName, const std::string& storeName) {
    // Tests whether a value is present, not what it is: an endpoint-discovery setting of false
    // from the environment counts as set and is not replaced by a true in the profile.
    if (setting)
        return;
    setting = stored;
    if (stored)
        SettingsLog.InfoFormat("{0} found in profile '{1}' in store {2}", name, profileName, storeName);
    else
        SettingsLog.InfoFormat("There is no {0} set in the profile named '{1}' in store {2}", name, profileName,
                               storeName);
}

/// The stored profile fills in what the environment leaves open.
void AddFromProfile(FallbackSettings& settings) {
    const std::shared_ptr<const IProfileSettingsSource> source = ProfileSettingsSources::Shared();
    if (!source)
        return;
    const std::string profileName = ProfileSettingsSources::ProfileName();
    const std::string storeName = ProfileSettingsSources::StoreName(*source);
    const std::optional<ProfileSettings> profile = source->TryGetProfileSettings(profileName);
    // A missing profile is no error. The settings keep what the environment gave, and the rest
    // stay empty.
    if (!profile) {
        SettingsLog.InfoFormat("Unable to find a profile named '{0}' in store {1}", profileName, storeName);
        return;
    }
    TakeFromProfile(settings.endpointDiscoveryEnabled, profile->endpointDiscoveryEnabled, "endpoint_discovery_enabled",
                    profileName, storeName);
    TakeFromProfile(settings.retryMode, profile->retryMode, "retry_mode", profileName, storeName);
    TakeFromProfile(settings.maxAttempts, profile->maxAttempts, "max_attempts", profileName, storeName);
}

FallbackSettings ReadFallbacks() {
    FallbackSettings settings;
    settings.endpointDiscoveryEnabled = Strings::ParseBool(Variable("Varka_ENABLE_ENDPOINT_DISCOVERY"));
    settings.maxAttempts = Strings::ParseInt(Variable("Varka_MAX_ATTEMPTS"));
    settings.retryMode = ParseRetryMode(Variable("Varka_RETRY_MODE"));
    // Must come after the three reads above, because the profile fills only settings that are
    // still empty. With "Varka_RETRY_MODE" set to "fast", ParseRetryMode gives none, so the
    // profile's retry mode is used.
    AddFromProfile(settings);
    return settings;
}

} // namespace

std::optional<RequestRetryMode> ParseRetryMode(std::string_view name) {
    constexpr std::pair<std::string_view, RequestRetryMode> Modes[] = {{"Legacy", RequestRetryMode::Legacy},
                                                                       {"Standard", RequestRetryMode::Standard},
                                                                       {"Adaptive", RequestRetryMode::Adaptive}};
    for (const auto& [modeName, mode] : Modes) {
        if (Strings::EqualsIgnoreCase(name, modeName))
            return mode;
    }
    // An empty or unknown name gives none and no exception, which lets the caller move on to its
    // next source.
    return std::nullopt;
}

FallbackSettings FallbackSettings::Current() {
    const std::lock_guard lock(mutex);
    std::optional<FallbackSettings>& settings = cached;
    // If the read throws, nothing is stored and the next call reads everything again.
    if (!settings)
        settings = ReadFallbacks();
    return *settings;
}

} // namespace Varka
