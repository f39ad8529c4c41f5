#pragma once

#include "core/object/GameStatic.h"
#include "core/time/DateTime.h"
#include "platform/Http.h"

#include <optional>
#include <string>
#include <vector>

namespace Varka {

class RegionEndpoint;

/// Where the machine's own credential services answer. Only these addresses are ever asked, and only paths below
/// them. Both are empty, and so never asked, until a deployment that runs beside such services sets them; a test
/// points them at a server of its own.
struct CredentialServiceAddresses {
    /// The instance-metadata service of a virtual machine: plain HTTP, as such a service speaks.
    std::string instanceMetadata;
    /// The credentials service of a container task, which the task's environment gives a path on.
    std::string containerCredentials;
};

inline GameStatic<CredentialServiceAddresses> CredentialServices;

/// What the metadata service says about the credentials of one role.
struct RoleSecurityCredentialMetadata {
    std::string Code;
    std::string Message;
    DateTime LastUpdated;
    std::string Type;
    std::string AccessKeyId;
    std::string SecretAccessKey;
    std::string Token;
    DateTime Expiration;
};

/// The instance-metadata service of the virtual machine that the process runs on. A token is asked for first; once
/// the service refuses tokens, reads go without one until it answers 401.
namespace VMInstanceMetadata {

inline constexpr std::string_view LATEST = "/latest";
inline constexpr std::string_view Varka_VM_METADATA_DISABLED = "Varka_VM_METADATA_DISABLED";
inline constexpr std::string_view TokenHeader = "x-varka-vm-metadata-token";
inline constexpr std::string_view TokenTtlHeader = "x-varka-vm-metadata-token-ttl-seconds";
inline constexpr int DEFAULT_RETRIES = 3;
inline constexpr int MIN_PAUSE_MS = 250;
inline constexpr int MAX_RETRIES = 3;
inline constexpr int DEFAULT_APITOKEN_TTL = 21600;

std::string VM_METADATA_SVC();
std::string VM_METADATA_ROOT();
std::string VM_USERDATA_ROOT();
std::string VM_DYNAMICDATA_ROOT();
std::string VM_APITOKEN_URL();

/// Used for every request; none by default.
void SetProxy(std::optional<HttpProxy> proxy);
std::optional<HttpProxy> Proxy();

/// False once "Varka_VM_METADATA_DISABLED" is "true", whatever its letter case.
bool IsMetadataServiceEnabled();
/// None when the service is off or takes no tokens. Throws what a 400 on the last try was.
std::optional<std::string> FetchApiToken(int tries = DEFAULT_RETRIES);
/// The next read asks for a token again.
void ClearTokenFlag();
/// Whether reads go without a token.
bool UsesNullToken();

/// The trimmed lines of the answer at `path` under the metadata root, or at an address below the service's. None
/// for 404, after the last try, or with the service off; a 401 throws.
std::optional<std::vector<std::string>> GetItems(std::string_view path);
/// The whole answer, as `GetItems` reads it.
std::optional<std::string> GetData(std::string_view path);
std::optional<std::string> IdentityDocument();
/// The region that the identity document names, or null.
const RegionEndpoint* Region();
/// The credentials of each role, in the service's order. A record that could not be read has the code "Failed".
std::optional<std::vector<std::pair<std::string, RoleSecurityCredentialMetadata>>> RoleSecurityCredentials();

/// A pause between tries: 250 ms times 2 to the `exponent`, at least 250 ms.
void Pause(int exponent);

} // namespace VMInstanceMetadata
} // namespace Varka
