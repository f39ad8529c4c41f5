#include "varka/credentials/settings/SettingsStore.h"

#include "core/crypto/Encoding.h"
#include "core/json/Json.h"
#include "platform/Platform.h"
#include "varka/diagnostics/Logger.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Varka {
namespace {

constexpr Logger CryptoLog("UserCrypto");
constexpr Logger PersistenceLog("PersistenceManager");

struct Protection {
    std::shared_ptr<IDataProtection> service;
    std::optional<bool> available;
};

std::mutex protectionMutex;
GameStatic<Protection> protection;

std::mutex instanceMutex;
GameStatic<std::unique_ptr<Settings::PersistenceManager>> instance;

std::shared_ptr<IDataProtection> Service() {
    const std::lock_guard lock(protectionMutex);
    return protection.service;
}

std::string HomeFolder() {
    for (const char* name : {"HOME", "USERPROFILE"}) {
        if (std::string value = Platform::Environment().ValueOrEmpty(name); !value.empty())
            return value;
    }
    return "";
}

bool HoldsSecret(const Settings::SettingsCollection& settings) {
    return std::ranges::any_of(settings.Objects(), [](const Settings::ObjectSettings& object) {
        return std::ranges::any_of(object.Values(),
                                   [](const auto& entry) { return SettingsConstants::IsEncrypted(entry.first); });
    });
}

Settings::SettingsCollection ReadCollection(const std::string& text, const std::string& file) {
    const Json document = Json::parse(text, nullptr, false);
    if (!document.is_object())
        throw InvalidDataException(Format("The settings file {0} is not a JSON object.", file));

    Settings::SettingsCollection settings;
    for (const auto& [key, properties] : document.items()) {
        if (!properties.is_object())
            continue;
        Settings::ObjectSettings& object = settings.NewObjectSettings(key);
        for (const auto& [name, value] : properties.items()) {
            if (!value.is_string()) {
                object.SetValue(name, {value.dump(), false});
                continue;
            }
            if (!SettingsConstants::IsEncrypted(name)) {
                object.Set(name, value.get<std::string>());
                continue;
            }
            try {
                object.Set(name, UserCrypto::Unprotect(Encoding::FromBase64(value.get<std::string>())));
            } catch (const std::exception& error) {
                PersistenceLog.Error(&error, "Exception decrypting value for key {0}/{1}", key, name);
            }
        }
    }
    return settings;
}

/// The file's text, with the sealed fields sealed.
std::string WriteCollection(const Settings::SettingsCollection& settings) {
    Json document = Json::object();
    for (const Settings::ObjectSettings& object : settings.Objects()) {
        Json& properties = document[object.UniqueKey()] = Json::object();
        for (const auto& [name, value] : object.Values()) {
            if (!value.isString)
                properties[name] = Json::parse(value.text);
            else if (!SettingsConstants::IsEncrypted(name))
                properties[name] = value.text;
            else
                properties[name] = Encoding::ToBase64(UserCrypto::Protect(value.text));
        }
    }
    return document.dump(2);
}

} // namespace

namespace UserCrypto {

void SetDataProtection(std::shared_ptr<IDataProtection> service) {
    const std::lock_guard lock(protectionMutex);
    protection.service = std::move(service);
    protection.available.reset();
}

bool IsUserCryptAvailable() {
    {
        const std::lock_guard lock(protectionMutex);
        if (protection.available)
            return *protection.available;
    }
    bool available = false;
    try {
        Protect("test");
        available = true;
    } catch (const std::exception& error) {
        CryptoLog.InfoFormat("UserCrypto is not supported.  This may be due to use of a non-Windows operating system "
                             "or Windows Nano Server, or the current user account may not have its profile loaded. {0}",
                             error.what());
    }
    const std::lock_guard lock(protectionMutex);
    protection.available = available;
    return available;
}

std::string Protect(std::string_view plain) {
    const std::shared_ptr<IDataProtection> service = Service();
    if (!service)
        throw NotSupportedException("This device has no data protection.");
    return service->Protect(plain);
}

std::string Unprotect(std::string_view sealed) {
    const std::shared_ptr<IDataProtection> service = Service();
    if (!service)
        throw NotSupportedException("This device has no data protection.");
    return service->Unprotect(sealed);
}

} // namespace UserCrypto

bool SettingsConstants::IsEncrypted(std::string_view propertyName) {
    constexpr std::string_view Encrypted[] = {"VarkaAccessKey",
                                              "VarkaSecretKey",
                                              "SessionToken",
                                              "ExternalId",
                                              "MfaSerial",
                                              "SecretKeyRepository",
                                              "VMInstanceUserName",
                                              "VMInstancePassword",
                                              "ProxyUsernameEncrypted",
                                              "ProxyPasswordEncrypted",
                                              "UserIdentity",
                                              "RoleSession"};
    return std::ranges::find(Encrypted, propertyName) != std::end(Encrypted);
}

namespace Settings {

std::optional<std::string> ObjectSettings::operator[](std::string_view propertyName) const {
    const auto found = std::ranges::find(_values, propertyName, &std::pair<std::string, Value>::first);
    if (found == _values.end() || !found->second.isString)
        return std::nullopt;
    return found->second.text;
}

std::string ObjectSettings::GetValueOrDefault(std::string_view propertyName, std::string defaultValue) const {
    return (*this)[propertyName].value_or(std::move(defaultValue));
}

void ObjectSettings::Set(std::string_view propertyName, std::string value) {
    SetValue(propertyName, {std::move(value), true});
}

void ObjectSettings::SetValue(std::string_view propertyName, Value value) {
    const auto found = std::ranges::find(_values, propertyName, &std::pair<std::string, Value>::first);
    if (found != _values.end())
        found->second = std::move(value);
    else
        _values.emplace_back(std::string(propertyName), std::move(value));
}

ObjectSettings& SettingsCollection::NewObjectSettings(const std::string& uniqueKey) {
    if (ObjectSettings* existing = Find(uniqueKey))
        return *existing = ObjectSettings(uniqueKey);
    return _values.emplace_back(uniqueKey);
}

ObjectSettings* SettingsCollection::Find(std::string_view uniqueKey) {
    const auto found = std::ranges::find(_values, uniqueKey, &ObjectSettings::UniqueKey);
    return found == _values.end() ? nullptr : &*found;
}

PersistenceManager& PersistenceManager::Instance() {
    const std::lock_guard lock(instanceMutex);
    std::unique_ptr<PersistenceManager>& made = instance;
    if (!made)
        made = std::make_unique<PersistenceManager>();
    return *made;
}

PersistenceManager::PersistenceManager() {
    try {
        const std::string home = HomeFolder();
        if (home.empty())
            throw IOException("Neither HOME nor USERPROFILE is set.");
        const std::filesystem::path folder = std::filesystem::path(home) / SettingsFolder;
        Platform::Files().CreateFolder(folder, FileAccess::OwnerOnly);
        _folder = folder.string();
    } catch (const std::exception& error) {
        PersistenceLog.Error(&error, "Unable to initialize 'PersistenceManager'. Falling back to "
                                     "'InMemoryPersistenceManager'.");
    }
}

SettingsCollection PersistenceManager::GetSettings(std::string_view type) {
    const std::lock_guard lock(_mutex);
    if (const auto kept = _inMemory.find(type); kept != _inMemory.end())
        return kept->second;
    SettingsCollection settings;
    const std::string file = FileOf(type);
    if (file.empty() || !Platform::Files().FileExists(file)) {
        settings.InitializedEmpty = true;
        return settings;
    }
    return ReadCollection(Platform::Files().ReadText(file), file);
}

void PersistenceManager::SaveSettings(std::string_view type, const SettingsCollection& settings) {
    const std::lock_guard lock(_mutex);
    const std::string file = FileOf(type);
    // What cannot be sealed stays here, and the file keeps what it had, sealed values of better days included.
    if (file.empty() || (HoldsSecret(settings) && !UserCrypto::IsUserCryptAvailable())) {
        _inMemory.insert_or_assign(std::string(type), settings);
        return;
    }
    _inMemory.erase(std::string(type));
    Platform::Files().WriteText(file, WriteCollection(settings), FileAccess::OwnerOnly);
}

std::string PersistenceManager::FileOf(std::string_view type) const {
    if (_folder.empty())
        return "";
    return (std::filesystem::path(_folder) / (std::string(type) + ".json")).string();
}

} // namespace Settings
} // namespace Varka
