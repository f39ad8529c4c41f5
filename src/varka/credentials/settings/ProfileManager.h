#pragma once

#include "varka/auth/VarkaCredentials.h"
#include "varka/credentials/settings/SettingsStore.h"

#include <memory>

namespace Varka {

/// The profiles of the runtime's own settings store, found by display name whatever its letter case. The store is
/// used only where data protection works.
namespace ProfileManager {

inline constexpr std::string_view VarkaCredentialsProfileType = "Varka";
inline constexpr std::string_view SAMLRoleProfileType = "SAML";

bool IsAvailable();
/// The first object of that display name, in store order.
std::optional<Settings::ObjectSettings> ReadProfileSettings(const Settings::SettingsCollection& settings,
                                                            std::string_view profileName);
std::optional<Settings::ObjectSettings> ReadProfileSettings(std::string_view profileName);
bool IsProfileKnown(std::string_view profileName);
/// Throws VarkaClientException unless the profile is a key pair.
std::shared_ptr<VarkaCredentials> GetVarkaCredentials(std::string_view profileName);

} // namespace ProfileManager

namespace ProfileSettingsBase {

/// Throws ArgumentException when there is none.
Settings::ObjectSettings LoadCredentialsProfile(std::string_view profileName);

} // namespace ProfileSettingsBase

/// A stored key pair.
class VarkaCredentialsProfile {
public:
    VarkaCredentialsProfile(std::string name, std::string accessKey, std::string secretKey);

    /// Throws InvalidDataException for a missing key.
    static void Validate(const Settings::ObjectSettings& objectSettings);
    static void Validate(std::string_view profileName);
    /// Whether the object is a key pair that holds both keys. One without a type counts.
    static bool CanCreateFrom(const Settings::ObjectSettings& objectSettings);
    static bool CanCreateFrom(std::string_view profileName);
    /// Throws ArgumentNullException for no object, and ArgumentException for one that is not a key pair.
    static VarkaCredentialsProfile LoadFrom(const Settings::ObjectSettings* objectSettings);
    static VarkaCredentialsProfile LoadFrom(std::string_view profileName);
    /// Stores the pair under that display name, keeping the unique key of a profile that had it. Gives the key.
    static std::string Persist(std::string_view profileName, std::string_view accessKeyId, std::string_view secretKey);
    std::string Persist() const;

    const std::string& Name() const { return _name; }
    const std::shared_ptr<BasicVarkaCredentials>& Credentials() const { return _credentials; }

private:
    std::string _name;
    std::string _accessKey;
    std::string _secretKey;
    std::shared_ptr<BasicVarkaCredentials> _credentials;
};

} // namespace Varka
