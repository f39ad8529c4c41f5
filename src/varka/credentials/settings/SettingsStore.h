#pragma once

#include "core/object/GameStatic.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Varka {

/// Seals values with a secret of the user's account, as the operating system's data protection does. The desktop
/// and the phone have none, so nothing is sealed unless one is installed.
class IDataProtection {
public:
    virtual ~IDataProtection() = default;

    /// Both throw when they cannot do it.
    virtual std::string Protect(std::string_view plain) = 0;
    virtual std::string Unprotect(std::string_view sealed) = 0;
};

namespace UserCrypto {

/// Null removes it. Availability is then asked afresh.
void SetDataProtection(std::shared_ptr<IDataProtection> protection);
/// Whether protecting a text works. Asked once, then kept.
bool IsUserCryptAvailable();
/// Both throw NotSupportedException without data protection.
std::string Protect(std::string_view plain);
std::string Unprotect(std::string_view sealed);

} // namespace UserCrypto

/// The names that the settings files use.
namespace SettingsConstants {

inline constexpr std::string_view RegisteredProfiles = "RegisteredAccounts";
inline constexpr std::string_view SAMLEndpoints = "SAMLEndpoints";
inline constexpr std::string_view RoleSessions = "RoleSessions";

inline constexpr std::string_view ProfileTypeField = "ProfileType";
inline constexpr std::string_view DisplayNameField = "DisplayName";
inline constexpr std::string_view AccessKeyField = "VarkaAccessKey";
inline constexpr std::string_view SecretKeyField = "VarkaSecretKey";
inline constexpr std::string_view EndpointField = "Endpoint";
inline constexpr std::string_view AuthenticationTypeField = "AuthenticationType";
inline constexpr std::string_view RoleSessionField = "RoleSession";

/// Fields whose values are sealed in the file.
bool IsEncrypted(std::string_view propertyName);

} // namespace SettingsConstants

namespace Settings {

/// One stored object: its unique key and its properties, in the order they came.
class ObjectSettings {
public:
    struct Value {
        /// A string's own text, or the JSON of any other value, which is kept but never answered.
        std::string text;
        bool isString = true;
    };

    explicit ObjectSettings(std::string uniqueKey) : _uniqueKey(std::move(uniqueKey)) {}

    const std::string& UniqueKey() const { return _uniqueKey; }
    /// The value if there is one and it is a string.
    std::optional<std::string> operator[](std::string_view propertyName) const;
    std::string GetValueOrDefault(std::string_view propertyName, std::string defaultValue) const;
    void Set(std::string_view propertyName, std::string value);
    void SetValue(std::string_view propertyName, Value value);
    const std::vector<std::pair<std::string, Value>>& Values() const { return _values; }

private:
    std::string _uniqueKey;
    std::vector<std::pair<std::string, Value>> _values;
};

/// The objects of one settings type, in store order.
class SettingsCollection {
public:
    /// A new empty object under that key, in place of any that had it.
    ObjectSettings& NewObjectSettings(const std::string& uniqueKey);
    ObjectSettings* Find(std::string_view uniqueKey);
    std::vector<ObjectSettings>& Objects() { return _values; }
    const std::vector<ObjectSettings>& Objects() const { return _values; }

    /// Nothing was read: the type had no file yet.
    bool InitializedEmpty = false;

private:
    std::vector<ObjectSettings> _values;
};

/// The settings of the runtime, one JSON file for each type in a folder of the user's home that only the user can
/// read. A type that holds a sealed field is written only when data protection works; without it, it stays in
/// memory and its file is left as it was.
class PersistenceManager {
public:
    static constexpr std::string_view SettingsFolder = "AppData/Local/VarkaToolkit";

    /// Made on first use, for the home folder of that moment.
    static PersistenceManager& Instance();

    PersistenceManager();

    /// Throws InvalidDataException for a file that is not a settings file, so that saving cannot replace it.
    SettingsCollection GetSettings(std::string_view type);
    void SaveSettings(std::string_view type, const SettingsCollection& settings);

    /// Empty when the settings live in memory only.
    const std::string& Folder() const { return _folder; }

private:
    std::string FileOf(std::string_view type) const;

    std::string _folder;
    std::mutex _mutex;
    std::map<std::string, SettingsCollection, std::less<>> _inMemory;
};

} // namespace Settings
} // namespace Varka
