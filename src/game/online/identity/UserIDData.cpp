#include "game/online/identity/UserIDData.h"

#include "core/json/Json.h"
#include "core/log/Log.h"
#include "core/reflection/Describe.h"
#include "core/text/Format.h"
#include "game/foundation/persistence/Backups.h"
#include "platform/Platform.h"

#include <nlohmann/json.hpp>

DESCRIBE_ENUM(LoginType, None, HashRandom, HashIDFA, HashIDFV, Email, Facebook);

namespace {

template <typename T>
T Member(const Json& object, const char* name) {
    const auto member = object.find(name);
    return member == object.end() || member->is_null() ? T() : member->get<T>();
}

constexpr const char* BackupFolder = "Backups";

/// What the file holds, and whether the game can log in with it.
struct Stored {
    UserIDData data;
    std::optional<int> unknownType;
};

Stored Parse(const std::string& text) {
    const Json json = Json::parse(text);
    if (!json.is_object())
        throw InvalidDataException("It does not hold a JSON object.");
    // A number that names no login type can never log in again, so it counts as none, as 0 does.
    const int type = Member<int>(json, "LoginType");
    const bool isKnown = type >= int(LoginType::None) && type <= int(LoginType::Facebook);
    return {{Member<std::string>(json, "LoginId"), isKnown ? LoginType(type) : LoginType::None,
             Member<std::string>(json, "UserID"), Member<std::string>(json, "Token")},
            isKnown ? std::nullopt : std::optional(type)};
}

/// Moves a file that the game cannot log in with out of the way of a new account, and says so once. `why` is a
/// sentence that follows the file's name.
void SetAside(const std::filesystem::path& file, std::string_view why) {
    try {
        const std::filesystem::path folder = Backups::NewFolder(UserIDData::UserIDDirectory() / BackupFolder);
        Platform::Files().Move(file, folder / file.filename());
        Log::Error("The identity file {0} {1} It is kept in {2}, and a new account takes its place.", file, why,
                   folder);
    } catch (const IOException& error) {
        Log::Error("The identity file {0} {1} It cannot be kept aside either: {2}", file, why, error.Message());
    }
}

} // namespace

std::filesystem::path UserIDData::UserIDDirectory() {
    return Platform::Files().PersistentFolder() / "com.brightleaf.core";
}

std::filesystem::path UserIDData::UserIDDataPath() {
    return UserIDDirectory() / "userid.json";
}

std::optional<UserIDData> UserIDData::LoadFromLocalStorage() {
    const std::filesystem::path path = UserIDDataPath();
    try {
        if (!Platform::Files().FileExists(path))
            return std::nullopt;
        const Stored stored = Parse(Platform::Files().ReadText(path));
        if (stored.unknownType)
            SetAside(path, Format("names login type {0}, which this game does not know.", *stored.unknownType));
        return stored.data;
    } catch (const Exception& error) {
        SetAside(path, "cannot be read: " + error.Message());
    } catch (const Json::exception&) {
        // The parser's message would quote the file.
        SetAside(path, "is damaged.");
    }
    return std::nullopt;
}

void UserIDData::WriteToLocalStorage(const UserIDData& data) {
    const Json json = {
        {"LoginId", data.LoginId}, {"LoginType", int(data.LoginType)}, {"UserID", data.UserID}, {"Token", data.Token}};
    Platform::Files().CreateFolder(UserIDDirectory(), FileAccess::OwnerOnly);
    Platform::Files().WriteText(UserIDDataPath(), WriteJson(json), FileAccess::OwnerOnly);
}

void UserIDData::DeleteFromLocalStorage() {
    Platform::Files().DeleteFile(UserIDDataPath());
}
