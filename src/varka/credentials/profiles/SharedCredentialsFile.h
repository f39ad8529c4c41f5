#pragma once

#include "varka/auth/VarkaCredentials.h"
#include "varka/config/ProfileSettings.h"
#include "varka/credentials/profiles/CredentialProfile.h"
#include "varka/credentials/profiles/IniFile.h"

namespace Varka {

/// The credentials file that other tools share, in INI form, and the "config" file beside it, whose sections are
/// "profile NAME" except "default". A key of the credentials file wins over the same key of "config".
/// Only read: nothing here writes either file.
class SharedCredentialsFile : public ICredentialProfileSource {
public:
    static constexpr std::string_view DefaultProfileName = "default";
    static constexpr std::string_view ConfigFileName = "config";
    static constexpr std::string_view DefaultDirectoryName = ".varka";
    static constexpr std::string_view DefaultFileName = "credentials";

    /// ".varka" in the first of "HOME" and "USERPROFILE" that is set, or else in the account's home folder; empty
    /// when there is none of them, for the working folder is no place to take credentials from.
    static std::string DefaultDirectory();
    static std::string DefaultFilePath();

    /// `filePath`, or else the configured profiles location, or else the default file.
    explicit SharedCredentialsFile(std::string filePath = {});

    /// Reads both files again. Throws InvalidDataException for one that is not INI.
    void Refresh();
    /// The profile of that name from the files as they are now; none for one that is missing, has a setting
    /// that cannot be read, or is of a type that this file cannot hold.
    std::optional<CredentialProfile> TryGetProfile(const std::string& profileName) override;

    const std::string& FilePath() const { return _filePath; }

private:
    std::optional<IniFile::Section> FindSection(const std::string& profileName) const;
    std::optional<CredentialProfile> ReadProfile(const std::string& profileName, const IniFile::Section& section);

    std::string _filePath;
    IniFile _credentialsFile;
    std::optional<IniFile> _configFile;
};

/// Finds the credentials file, and its names.
namespace StoredProfileCredentials {

inline constexpr std::string_view DEFAULT_PROFILE_NAME = "default";
inline constexpr std::string_view SHARED_CREDENTIALS_FILE_ENVVAR = "Varka_SHARED_CREDENTIALS_FILE";
inline constexpr std::string_view DefaultSharedCredentialFilename = "credentials";
inline constexpr std::string_view DefaultSharedCredentialLocation = ".varka/credentials";
inline constexpr std::string_view PotentialEnvironmentPathsToCredentialsFile[] = {"HOME", "USERPROFILE"};

/// The first of these that names a file, or a folder holding "credentials": `profileLocation`, the configured
/// profiles location, the variable "Varka_SHARED_CREDENTIALS_FILE", ".varka/credentials" in "HOME" or
/// "USERPROFILE", and the same in the account's home folder.
std::optional<std::string> ResolveSharedCredentialFileLocation(const std::string& profileLocation);

} // namespace StoredProfileCredentials

/// The provider of a named profile: from the runtime's own store when it has the profile and no location is
/// given, else from the shared credentials file.
class StoredProfileVarkaCredentials : public VarkaCredentials {
public:
    /// The configured profile name and location.
    StoredProfileVarkaCredentials();
    explicit StoredProfileVarkaCredentials(std::string profileName);
    /// Throws ArgumentException when no usable profile of that name is found.
    StoredProfileVarkaCredentials(std::string profileName, std::string profilesLocation);

    std::optional<ImmutableCredentials> GetCredentials() override;

    static bool CanCreateFrom(const std::string& profileName, const std::string& profilesLocation);
    static bool IsProfileKnown(const std::string& profileName, const std::string& profilesLocation);

    const std::string& ProfileName() const { return _profileName; }
    /// The credentials file that was searched, if one was found.
    const std::string& ProfilesLocation() const { return _profilesLocation; }
    const std::shared_ptr<VarkaCredentials>& WrappedCredentials() const { return _wrappedCredentials; }

private:
    static bool ValidCredentialsExistInSharedFile(const std::string& profilesLocation, const std::string& profileName);

    std::shared_ptr<VarkaCredentials> _wrappedCredentials;
    std::string _profileName;
    std::string _profilesLocation;
};

/// Profiles from the runtime's own store first, then from the shared credentials file, as they are at each call.
class CredentialProfileStoreChain : public ICredentialProfileSource, public IProfileSettingsSource {
public:
    explicit CredentialProfileStoreChain(std::string profilesLocation = {})
        : _profilesLocation(std::move(profilesLocation)) {}

    std::optional<CredentialProfile> TryGetProfile(const std::string& profileName) override;
    /// The region, retry and discovery settings of the profile.
    std::optional<ProfileSettings> TryGetProfileSettings(const std::string& profileName) const override;

private:
    std::optional<CredentialProfile> Find(const std::string& profileName) const;

    std::string _profilesLocation;
};

} // namespace Varka
