#include "varka/credentials/profiles/SharedCredentialsFile.h"

#include "core/reflection/EnumName.h"
#include "core/text/Format.h"
#include "core/text/Strings.h"
#include "platform/Platform.h"
#include "varka/config/FallbackSettings.h"
#include "varka/config/VarkaConfigs.h"
#include "varka/credentials/metadata/VMInstanceMetadata.h"
#include "varka/credentials/profiles/VarkaCredentialsFactory.h"
#include "varka/credentials/settings/ProfileManager.h"
#include "varka/diagnostics/Logger.h"
#include "varka/regions/RegionEndpoint.h"
#include "varka/regions/VarkaRegion.h"

#include <regex>

namespace Varka {
namespace {

constexpr Logger SharedFileLog("SharedCredentialsFile");
constexpr Logger StoredProfileLog("StoredProfileVarkaCredentials");

using Path = std::filesystem::path;

/// The keys that fill an option, in the order of the options.
using OptionKey = std::pair<std::string_view, std::optional<std::string> CredentialProfileOptions::*>;

const OptionKey PropertyMapping[] = {
    {"varka_access_key_id", &CredentialProfileOptions::AccessKey},
    {"varka_secret_access_key", &CredentialProfileOptions::SecretKey},
    {"varka_session_token", &CredentialProfileOptions::Token},
    {"role_urn", &CredentialProfileOptions::RoleUrn},
    {"source_profile", &CredentialProfileOptions::SourceProfile},
    {"credential_source", &CredentialProfileOptions::CredentialSource},
    {"external_id", &CredentialProfileOptions::ExternalID},
    {"mfa_serial", &CredentialProfileOptions::MfaSerial},
    {"role_session_name", &CredentialProfileOptions::RoleSessionName},
    {"web_identity_token_file", &CredentialProfileOptions::WebIdentityTokenFile},
    {"credential_process", &CredentialProfileOptions::CredentialProcess},
};

constexpr std::string_view ToolkitArtifactGuidField = "toolkit_artifact_guid";
constexpr std::string_view RegionField = "region";
constexpr std::string_view EndpointDiscoveryEnabledField = "endpoint_discovery_enabled";
constexpr std::string_view TokenServiceRegionalEndpointsField = "token_service_regional_endpoints";
constexpr std::string_view ObjectStoreUseUrnRegionField = "objstore_use_urn_region";
constexpr std::string_view ObjectStoreRegionalEndpointField = "objstore_na_east_1_regional_endpoint";
constexpr std::string_view RetryModeField = "retry_mode";
constexpr std::string_view MaxAttemptsField = "max_attempts";
constexpr std::string_view CredentialProcessField = "credential_process";

constexpr std::string_view ReservedPropertyNames[] = {
    ToolkitArtifactGuidField,     RegionField,    EndpointDiscoveryEnabledField,    TokenServiceRegionalEndpointsField,
    ObjectStoreUseUrnRegionField, RetryModeField, ObjectStoreRegionalEndpointField, MaxAttemptsField,
    CredentialProcessField};

constexpr CredentialProfileType UnsupportedTypes[] = {CredentialProfileType::SAMLRole,
                                                      CredentialProfileType::SAMLRoleUserIdentity};

bool IsGuid(std::string_view text) {
    static const std::regex pattern(
        R"(^[{(]?[0-9A-Fa-f]{8}-?[0-9A-Fa-f]{4}-?[0-9A-Fa-f]{4}-?[0-9A-Fa-f]{4}-?[0-9A-Fa-f]{12}[)}]?$)");
    return std::regex_match(text.begin(), text.end(), pattern);
}

std::optional<RegionalEndpointsMode> ParseRegionalEndpoints(std::string_view text) {
    if (Strings::EqualsIgnoreCase(text, "regional"))
        return RegionalEndpointsMode::Regional;
    if (Strings::EqualsIgnoreCase(text, "legacy"))
        return RegionalEndpointsMode::Legacy;
    return std::nullopt;
}

/// The candidate as a credentials file: a folder stands for its "credentials" file, and the file must exist.
std::optional<std::string> CredentialsFileAt(const std::string& candidate) {
    if (candidate.empty())
        return std::nullopt;
    Path file(candidate);
    if (Platform::Files().FolderExists(file))
        file /= StoredProfileCredentials::DefaultSharedCredentialFilename;
    if (!Platform::Files().FileExists(file))
        return std::nullopt;
    return file.string();
}

std::string UnderHome(const std::string& home) {
    if (home.empty())
        return "";
    return (Path(home) / StoredProfileCredentials::DefaultSharedCredentialLocation).string();
}

/// A profile's settings that are not options, or the reason that one of them cannot be read.
class SettingsReader {
public:
    SettingsReader(CredentialProfile& profile, const std::string& profileName)
        : _profile(profile), _profileName(profileName) {}

    /// False, with the reason logged, for a value that cannot be read.
    bool Read(std::string_view key, const std::string& value) {
        if (key == ToolkitArtifactGuidField)
            return IsGuid(value) ? Take(_profile.UniqueKey, value) : Refuse(key, value, "GUID expected.");
        if (key == RegionField)
            return Take(_profile.Region, &RegionEndpoint::GetBySystemName(value));
        if (key == EndpointDiscoveryEnabledField)
            return ReadBool(_profile.EndpointDiscoveryEnabled, key, value);
        if (key == ObjectStoreUseUrnRegionField)
            return ReadBool(_profile.ObjectStoreUseUrnRegion, key, value);
        if (key == TokenServiceRegionalEndpointsField)
            return ReadRegional(_profile.TokenServiceRegionalEndpoints, key, value);
        if (key == ObjectStoreRegionalEndpointField)
            return ReadRegional(_profile.ObjectStoreRegionalEndpoint, key, value);
        if (key == RetryModeField) {
            const std::optional<RequestRetryMode> mode = ParseRetryMode(value);
            return mode ? Take(_profile.RetryMode, *mode)
                        : Refuse(key, value, "A string legacy/standard/adaptive is expected.");
        }
        if (key == MaxAttemptsField) {
            const std::optional<int> attempts = Strings::ParseInt(value);
            return attempts && *attempts > 0 ? Take(_profile.MaxAttempts, *attempts)
                                             : Refuse(key, value, "A positive integer is expected.");
        }
        return true;
    }

private:
    template <typename Field, typename Value>
    static bool Take(Field& field, Value value) {
        field = std::move(value);
        return true;
    }

    bool ReadBool(std::optional<bool>& field, std::string_view key, const std::string& value) {
        if (Strings::EqualsIgnoreCase(value, "true") || Strings::EqualsIgnoreCase(value, "false"))
            return Take(field, Strings::EqualsIgnoreCase(value, "true"));
        return Refuse(key, value, "A boolean true/false is expected.");
    }

    bool ReadRegional(std::optional<RegionalEndpointsMode>& field, std::string_view key, const std::string& value) {
        const std::optional<RegionalEndpointsMode> mode = ParseRegionalEndpoints(value);
        return mode ? Take(field, *mode) : Refuse(key, value, "A string regional/legacy is expected.");
    }

    bool Refuse(std::string_view key, const std::string& value, std::string_view expected) const {
        SharedFileLog.InfoFormat("Invalid value {0} for {1} in profile {2}. {3}", value, key, _profileName, expected);
        return false;
    }

    CredentialProfile& _profile;
    const std::string& _profileName;
};

} // namespace

std::string SharedCredentialsFile::DefaultDirectory() {
    std::string home;
    for (std::string_view name : StoredProfileCredentials::PotentialEnvironmentPathsToCredentialsFile) {
        if (home = Platform::Environment().ValueOrEmpty(name); !home.empty())
            break;
    }
    if (home.empty())
        home = Platform::Environment().AccountHomeFolder();
    if (home.empty())
        return "";
    return (Path(home) / DefaultDirectoryName).string();
}

std::string SharedCredentialsFile::DefaultFilePath() {
    const std::string folder = DefaultDirectory();
    return folder.empty() ? "" : (Path(folder) / DefaultFileName).string();
}

SharedCredentialsFile::SharedCredentialsFile(std::string filePath) : _filePath(std::move(filePath)) {
    if (_filePath.empty())
        _filePath = VarkaConfigs.varkaProfilesLocation;
    if (_filePath.empty())
        _filePath = DefaultFilePath();
    Refresh();
}

void SharedCredentialsFile::Refresh() {
    _credentialsFile = {};
    _configFile.reset();
    if (_filePath.empty())
        return;
    const IFileSystem& files = Platform::Files();
    if (files.FileExists(_filePath))
        _credentialsFile = IniFile::Parse(files.ReadText(_filePath), _filePath);
    const Path config = Path(_filePath).parent_path() / ConfigFileName;
    if (files.FileExists(config))
        _configFile = IniFile::Parse(files.ReadText(config), config.string());
}

std::optional<CredentialProfile> SharedCredentialsFile::TryGetProfile(const std::string& profileName) {
    Refresh();
    const std::optional<IniFile::Section> section = FindSection(profileName);
    if (!section)
        return std::nullopt;
    return ReadProfile(profileName, *section);
}

std::optional<IniFile::Section> SharedCredentialsFile::FindSection(const std::string& profileName) const {
    const IniFile::Section* credentials = _credentialsFile.Find(profileName);
    const IniFile::Section* config = nullptr;
    if (_configFile) {
        if (profileName == DefaultProfileName) {
            config = _configFile->Find(profileName);
        } else {
            // The name follows "profile" and one or more blanks or tabs.
            for (const auto& [name, candidate] : _configFile->Sections()) {
                const std::string rest = name.starts_with("profile") ? name.substr(7) : "";
                if (!rest.empty() && (rest[0] == ' ' || rest[0] == '\t') &&
                    Strings::TrimStart(rest, " \t") == profileName)
                    config = &candidate;
            }
        }
    }
    if (!config)
        return credentials ? std::optional(*credentials) : std::nullopt;
    IniFile::Section merged = *config;
    if (credentials) {
        for (const auto& [key, value] : *credentials)
            merged[key] = value;
    }
    return merged;
}

std::optional<CredentialProfile> SharedCredentialsFile::ReadProfile(const std::string& profileName,
                                                                    const IniFile::Section& section) {
    CredentialProfile profile(profileName, {});
    SettingsReader settings(profile, profileName);
    for (const auto& [key, value] : section) {
        const auto option = std::ranges::find(PropertyMapping, key, &OptionKey::first);
        if (option != std::end(PropertyMapping)) {
            profile.Options.*(option->second) = value;
        } else if (std::ranges::find(ReservedPropertyNames, key) != std::end(ReservedPropertyNames)) {
            if (!settings.Read(key, value))
                return std::nullopt;
        } else {
            profile.Properties[key] = value;
        }
    }
    profile.CredentialProfileStore = this;

    const std::optional<CredentialProfileType> type = profile.ProfileType();
    if (type && std::ranges::find(UnsupportedTypes, *type) != std::end(UnsupportedTypes)) {
        SharedFileLog.InfoFormat("The profile type {0} is not supported by SharedCredentialsFile.",
                                 EnumName(typeid(CredentialProfileType), int(*type)));
        return std::nullopt;
    }
    return profile;
}

// Finding the file

std::optional<std::string>
StoredProfileCredentials::ResolveSharedCredentialFileLocation(const std::string& profileLocation) {
    if (const auto file = CredentialsFileAt(profileLocation)) {
        StoredProfileLog.InfoFormat("Credentials file found at supplied location: {0}", *file);
        return file;
    }
    if (const auto file = CredentialsFileAt(VarkaConfigs.varkaProfilesLocation)) {
        StoredProfileLog.InfoFormat("Credentials file found using application configuration setting: {0}", *file);
        return file;
    }
    if (const auto file = CredentialsFileAt(Platform::Environment().ValueOrEmpty(SHARED_CREDENTIALS_FILE_ENVVAR))) {
        StoredProfileLog.InfoFormat("Credentials file found using environment variable '{0}': {1}",
                                    SHARED_CREDENTIALS_FILE_ENVVAR, *file);
        return file;
    }
    for (std::string_view variable : PotentialEnvironmentPathsToCredentialsFile) {
        if (const auto file = CredentialsFileAt(UnderHome(Platform::Environment().ValueOrEmpty(variable)))) {
            StoredProfileLog.InfoFormat("Credentials file found using environment variable '{0}': {1}", variable,
                                        *file);
            return file;
        }
    }
    if (const auto file = CredentialsFileAt(UnderHome(Platform::Environment().AccountHomeFolder()))) {
        StoredProfileLog.InfoFormat("Credentials file found in user profile location: {0}", *file);
        return file;
    }
    StoredProfileLog.InfoFormat("No credentials file found using location probing.");
    return std::nullopt;
}

// The stored-profile provider

StoredProfileVarkaCredentials::StoredProfileVarkaCredentials()
    : StoredProfileVarkaCredentials(VarkaConfigs.varkaProfileName) {}

StoredProfileVarkaCredentials::StoredProfileVarkaCredentials(std::string profileName)
    : StoredProfileVarkaCredentials(std::move(profileName), VarkaConfigs.varkaProfilesLocation) {}

StoredProfileVarkaCredentials::StoredProfileVarkaCredentials(std::string profileName, std::string profilesLocation)
    : _profileName(profileName.empty() ? std::string(StoredProfileCredentials::DEFAULT_PROFILE_NAME)
                                       : std::move(profileName)) {
    if (profilesLocation.empty() && ProfileManager::IsAvailable() && ProfileManager::IsProfileKnown(_profileName) &&
        VarkaCredentialsProfile::CanCreateFrom(_profileName)) {
        _wrappedCredentials = ProfileManager::GetVarkaCredentials(_profileName);
        StoredProfileLog.InfoFormat("Credentials found using account name {0} and looking in SDK account store.",
                                    _profileName);
        return;
    }

    if (const auto file = StoredProfileCredentials::ResolveSharedCredentialFileLocation(profilesLocation)) {
        SharedCredentialsFile sharedFile(*file);
        if (const std::optional<CredentialProfile> profile = sharedFile.TryGetProfile(_profileName))
            _wrappedCredentials = VarkaCredentialsFactory::TryGetVarkaCredentials(*profile, &sharedFile);
        if (_wrappedCredentials)
            StoredProfileLog.InfoFormat("Credentials found using account name {0} and looking in {1}.", _profileName,
                                        *file);
        _profilesLocation = *file;
    }
    if (!_wrappedCredentials)
        throw ArgumentException("App.config does not contain credentials information. Either add the VarkaAccessKey "
                                "and VarkaSecretKey properties or the VarkaProfileName property.");
}

std::optional<ImmutableCredentials> StoredProfileVarkaCredentials::GetCredentials() {
    return _wrappedCredentials->GetCredentials();
}

bool StoredProfileVarkaCredentials::CanCreateFrom(const std::string& profileName, const std::string& profilesLocation) {
    if (profilesLocation.empty() && ProfileManager::IsAvailable() && ProfileManager::IsProfileKnown(profileName))
        return VarkaCredentialsProfile::CanCreateFrom(profileName);
    return ValidCredentialsExistInSharedFile(profilesLocation, profileName);
}

bool StoredProfileVarkaCredentials::IsProfileKnown(const std::string& profileName,
                                                   const std::string& profilesLocation) {
    if (profilesLocation.empty() && ProfileManager::IsAvailable() && ProfileManager::IsProfileKnown(profileName))
        return true;
    return ValidCredentialsExistInSharedFile(profilesLocation, profileName);
}

bool StoredProfileVarkaCredentials::ValidCredentialsExistInSharedFile(const std::string& profilesLocation,
                                                                      const std::string& profileName) {
    const auto file = StoredProfileCredentials::ResolveSharedCredentialFileLocation(profilesLocation);
    if (!file) {
        StoredProfileLog.InfoFormat("Credentials file not found {0}.", profilesLocation);
        return false;
    }
    try {
        SharedCredentialsFile sharedFile(*file);
        if (const std::optional<CredentialProfile> profile = sharedFile.TryGetProfile(profileName);
            profile && profile->CanCreateVarkaCredentials())
            return true;
    } catch (const InvalidDataException&) {
    }
    StoredProfileLog.InfoFormat("Credentials file {0} does not contain a valid profile named {1}.", *file, profileName);
    return false;
}

// The chain

std::optional<CredentialProfile> CredentialProfileStoreChain::TryGetProfile(const std::string& profileName) {
    std::optional<CredentialProfile> profile = Find(profileName);
    if (profile)
        profile->CredentialProfileStore = this;
    return profile;
}

std::optional<ProfileSettings>
CredentialProfileStoreChain::TryGetProfileSettings(const std::string& profileName) const {
    std::optional<CredentialProfile> profile;
    try {
        profile = Find(profileName);
    } catch (const InvalidDataException& error) {
        // A client must still be made when the file that would have refined its settings is broken.
        SharedFileLog.InfoFormat("{0}", error.Message());
    }
    if (!profile)
        return std::nullopt;
    return ProfileSettings{.region = profile->Region ? std::optional(profile->Region->SystemName()) : std::nullopt,
                           .endpointDiscoveryEnabled = profile->EndpointDiscoveryEnabled,
                           .retryMode = profile->RetryMode,
                           .maxAttempts = profile->MaxAttempts};
}

std::optional<CredentialProfile> CredentialProfileStoreChain::Find(const std::string& profileName) const {
    if (ProfileManager::IsAvailable()) {
        if (const auto stored = ProfileManager::ReadProfileSettings(profileName);
            stored && VarkaCredentialsProfile::CanCreateFrom(*stored)) {
            CredentialProfile profile(profileName, {});
            profile.Options.AccessKey = (*stored)[SettingsConstants::AccessKeyField];
            profile.Options.SecretKey = (*stored)[SettingsConstants::SecretKeyField];
            profile.UniqueKey = stored->UniqueKey();
            return profile;
        }
    }
    SharedCredentialsFile sharedFile(_profilesLocation);
    return sharedFile.TryGetProfile(profileName);
}

} // namespace Varka
