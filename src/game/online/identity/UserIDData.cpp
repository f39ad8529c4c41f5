#include "game/online/identity/UserIDData.h"

#include "core/json/Json.h"
#include "core/log/Log.h"
#include "core/reflection/Describe.h"
#include "platform/Platform.h"

#include <nlohmann/json.hpp>

DESCRIBE_ENUM(LoginType, None, HashRandom, HashIDFA, HashIDFV, Email, Facebook);

namespace {

template <typename T>
T Member(const Json& object, const char* name) {
    const auto member = object.find(name);
    return member == object.end() || member->is_null() ? T() : member->get<T>();
}

UserIDData Parse(const std::string& text) {
    const Json json = Json::parse(text);
    if (!json.is_object())
        throw InvalidDataException("It does not hold a JSON object.");
    // A number that names no login type can never log in again, so it counts as none, as 0 does.
    const int type = Member<int>(json, "LoginType");
    const bool isKnown = type >= int(LoginType::None) && type <= int(LoginType::Facebook);
    return {Member<std::string>(json, "LoginId"), isKnown ? LoginType(type) : LoginType::None,
            Member<std::string>(json, "UserID"), Member<std::string>(json, "Token")};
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
        if (Platform::Files().FileExists(path))
            return Parse(Platform::Files().ReadText(path));
    } catch (const Exception& error) {
        Log::Error("The identity file {0} cannot be read, and is ignored: {1}", path, error.Message());
    } catch (const Json::exception&) {
        // The parser's message would quote the file.
        Log::Error("The identity file {0} is damaged, and is ignored.", path);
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
