#include "varka/credentials/settings/ProfileManager.h"

#include "core/crypto/Crypto.h"
#include "core/text/Strings.h"
#include "varka/VarkaExceptions.h"
#include "varka/diagnostics/Logger.h"

namespace Varka {
namespace {

constexpr Logger ProfileLog("VarkaCredentialsProfile");

using namespace SettingsConstants;

} // namespace

bool ProfileManager::IsAvailable() {
    return UserCrypto::IsUserCryptAvailable();
}

std::optional<Settings::ObjectSettings>
ProfileManager::ReadProfileSettings(const Settings::SettingsCollection& settings, std::string_view profileName) {
    for (const Settings::ObjectSettings& object : settings.Objects()) {
        if (const std::optional<std::string> name = object[DisplayNameField];
            name && Strings::EqualsIgnoreCase(*name, profileName))
            return object;
    }
    return std::nullopt;
}

std::optional<Settings::ObjectSettings> ProfileManager::ReadProfileSettings(std::string_view profileName) {
    return ReadProfileSettings(Settings::PersistenceManager::Instance().GetSettings(RegisteredProfiles), profileName);
}

bool ProfileManager::IsProfileKnown(std::string_view profileName) {
    return ReadProfileSettings(profileName).has_value();
}

std::shared_ptr<VarkaCredentials> ProfileManager::GetVarkaCredentials(std::string_view profileName) {
    const std::optional<Settings::ObjectSettings> object = ReadProfileSettings(profileName);
    if (!object || !VarkaCredentialsProfile::CanCreateFrom(*object))
        throw VarkaClientException(
            Format("A profile named {0} has not been registered or contains invalid data.", profileName));
    return VarkaCredentialsProfile::LoadFrom(&*object).Credentials();
}

Settings::ObjectSettings ProfileSettingsBase::LoadCredentialsProfile(std::string_view profileName) {
    std::optional<Settings::ObjectSettings> object = ProfileManager::ReadProfileSettings(profileName);
    if (!object)
        throw ArgumentException(
            Format("A Varka credentials or SAML role profile with name '{0}' could not be found.", profileName));
    return std::move(*object);
}

VarkaCredentialsProfile::VarkaCredentialsProfile(std::string name, std::string accessKey, std::string secretKey)
    : _name(std::move(name)),
      _accessKey(std::move(accessKey)),
      _secretKey(std::move(secretKey)),
      _credentials(std::make_shared<BasicVarkaCredentials>(_accessKey, _secretKey)) {}

void VarkaCredentialsProfile::Validate(const Settings::ObjectSettings& objectSettings) {
    if (!objectSettings[AccessKeyField])
        throw InvalidDataException("Missing or invalid access key value in the profile settings.");
    if (!objectSettings[SecretKeyField])
        throw InvalidDataException("Missing or invalid secret key value in the profile settings.");
}

void VarkaCredentialsProfile::Validate(std::string_view profileName) {
    Validate(ProfileSettingsBase::LoadCredentialsProfile(profileName));
}

bool VarkaCredentialsProfile::CanCreateFrom(const Settings::ObjectSettings& objectSettings) {
    if (const std::optional<std::string> type = objectSettings[ProfileTypeField];
        type && !Strings::EqualsIgnoreCase(*type, ProfileManager::VarkaCredentialsProfileType))
        return false;
    try {
        Validate(objectSettings);
        return true;
    } catch (const InvalidDataException&) {
        ProfileLog.InfoFormat("Profile '{0}' indicates Varka credential type but does not contain Varka credential key "
                              "materials",
                              objectSettings.GetValueOrDefault(DisplayNameField, ""));
        return false;
    }
}

bool VarkaCredentialsProfile::CanCreateFrom(std::string_view profileName) {
    return CanCreateFrom(ProfileSettingsBase::LoadCredentialsProfile(profileName));
}

VarkaCredentialsProfile VarkaCredentialsProfile::LoadFrom(const Settings::ObjectSettings* objectSettings) {
    if (!objectSettings)
        throw ArgumentNullException("os");
    if (!CanCreateFrom(*objectSettings))
        throw ArgumentException(Format("Profile '{0}' does not contain Varka credential materials",
                                       objectSettings->GetValueOrDefault(DisplayNameField, "")));
    return VarkaCredentialsProfile(objectSettings->GetValueOrDefault(DisplayNameField, ""),
                                   *(*objectSettings)[AccessKeyField], *(*objectSettings)[SecretKeyField]);
}

VarkaCredentialsProfile VarkaCredentialsProfile::LoadFrom(std::string_view profileName) {
    const Settings::ObjectSettings object = ProfileSettingsBase::LoadCredentialsProfile(profileName);
    return LoadFrom(&object);
}

std::string VarkaCredentialsProfile::Persist(std::string_view profileName, std::string_view accessKeyId,
                                             std::string_view secretKey) {
    Settings::PersistenceManager& store = Settings::PersistenceManager::Instance();
    Settings::SettingsCollection settings = store.GetSettings(RegisteredProfiles);
    const std::optional<Settings::ObjectSettings> existing = ProfileManager::ReadProfileSettings(settings, profileName);
    const std::string uniqueKey = existing ? existing->UniqueKey() : Crypto::NewUuid();
    Settings::ObjectSettings* object = settings.Find(uniqueKey);
    if (!object)
        object = &settings.NewObjectSettings(uniqueKey);
    object->Set(ProfileTypeField, std::string(ProfileManager::VarkaCredentialsProfileType));
    object->Set(DisplayNameField, std::string(profileName));
    object->Set(AccessKeyField, std::string(accessKeyId));
    object->Set(SecretKeyField, std::string(secretKey));
    store.SaveSettings(RegisteredProfiles, settings);
    return uniqueKey;
}

std::string VarkaCredentialsProfile::Persist() const {
    return Persist(_name, _accessKey, _secretKey);
}

} // namespace Varka
