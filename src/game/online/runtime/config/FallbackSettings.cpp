/*
 * Reads the client's fallback settings from environment variables and caches them. Current fills
 * the cache when it is empty and hands out copies, all under one lock.
 */
#include "game/online/runtime/config/FallbackSettings.h"

#include "core/text/Strings.h"
#include "game/online/runtime/diagnostics/Logger.h"
#include "platform/Platform.h"

namespace Varka {
namespace {

std::mutex mutex;
GameStatic<std::optional<FallbackSettings>> cached;

// An unset variable and an empty one come out the same, as empty text with a log entry.
std::string Variable(const std::string& name) {
    std::string value = Platform::Environment().Get(name).value_or("");
    if (value.empty())
        Logger("FallbackSettings").InfoFormat("The environment variable {0} was not set with a value.", name);
    return value;
}

FallbackSettings FromEnvironment() {
    FallbackSettings settings;
    settings.endpointDiscoveryEnabled = Strings::ParseBool(Variable("Varka_ENABLE_ENDPOINT_DISCOVERY"));
    settings.maxAttempts = Strings::ParseInt(Variable("Varka_MAX_ATTEMPTS"));
    settings.retryMode = ParseRetryMode(Variable("Varka_RETRY_MODE"));
    return settings;
}

} // namespace

// Letter case does not matter, so "standard" gives Standard. Any other text, including the empty
// text of an unset variable, gives no mode.
std::optional<RequestRetryMode> ParseRetryMode(std::string_view name) {
    constexpr std::pair<std::string_view, RequestRetryMode> Modes[] = {{"Legacy", RequestRetryMode::Legacy},
                                                                       {"Standard", RequestRetryMode::Standard},
                                                                       {"Adaptive", RequestRetryMode::Adaptive}};
    for (const auto& [modeName, mode] : Modes) {
        if (Strings::EqualsIgnoreCase(name, modeName))
            return mode;
    }
    return std::nullopt;
}

FallbackSettings FallbackSettings::Current() {
    // Held while the environment is read as well, so two first callers cannot both fill the cache.
    // A change to a variable goes unnoticed as long as the cache is full.
    const std::lock_guard lock(mutex);
    std::optional<FallbackSettings>& settings = cached;
    if (!settings)
        settings = FromEnvironment();
    return *settings;
}

} // namespace Varka
