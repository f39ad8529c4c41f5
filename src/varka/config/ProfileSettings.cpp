/*
 * Keeps the one profile store that the fallbacks share, building the default chain when it is
 * asked for and none is set, and supplies the profile and store names used for lookups and
 * messages.
 */
#include "varka/config/ProfileSettings.h"

#include "core/text/Demangle.h"
#include "platform/Environment.h"
#include "platform/Platform.h"
#include "varka/credentials/profiles/SharedCredentialsFile.h"

#include <typeinfo>

namespace Varka::ProfileSettingsSources {
namespace {

constexpr std::string_view DefaultProfileName = "default";

std::mutex mutex;
GameStatic<std::shared_ptr<const IProfileSettingsSource>> shared;

} // namespace

std::shared_ptr<const IProfileSettingsSource> Shared() {
    const std::lock_guard lock(mutex);
    std::shared_ptr<const IProfileSettingsSource>& source = shared;
    if (!source)
        source = std::make_shared<CredentialProfileStoreChain>();
    // The caller gets its own share of the store, so a SetShared on another thread cannot destroy
    // it during a lookup.
    return source;
}

void SetShared(std::shared_ptr<const IProfileSettingsSource> source) {
    const std::lock_guard lock(mutex);
    shared = std::move(source);
}

std::string ProfileName() {
    return Platform::Environment().Get("Varka_PROFILE").value_or(std::string(DefaultProfileName));
}

std::string StoreName(const IProfileSettingsSource& source) {
    // Applied to a reference to a polymorphic type, typeid yields the class of the actual object,
    // not the interface.
    return Demangle(typeid(source).name());
}

} // namespace Varka::ProfileSettingsSources
