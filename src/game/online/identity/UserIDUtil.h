#pragma once

#include <optional>
#include <string>

enum class LoginType;

namespace UserIDUtil {

/// None when the device has none, or the player limits ad tracking.
std::optional<std::string> AdvertiserIdentifier();
std::optional<std::string> VendorIdentifier();

/// White space around the address is ignored.
bool IsValidEmail(std::string_view email);

/// `None` unless the text is exactly one of the backend's names.
LoginType LoginTypeFromServerString(std::string_view serverTypeString);
/// The backend's name for a type, if it has one.
std::optional<std::string_view> CredentialsLoginTypeFromLoginType(LoginType loginType);

} // namespace UserIDUtil
