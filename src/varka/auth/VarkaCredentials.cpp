/*
 * Builds key sets that must have both keys, though the token may be empty, and hands them out
 * directly or through a task.
 */
#include "varka/auth/VarkaCredentials.h"

#include "core/Exception.h"
#include "varka/util/Hashing.h"

namespace Varka {

ImmutableCredentials::ImmutableCredentials(std::string accessKey, std::string secretKey, std::string token)
    : _accessKey(std::move(accessKey)), _secretKey(std::move(secretKey)), _token(std::move(token)) {
    // Checks the members because the parameters have already been moved from.
    if (_accessKey.empty())
        throw ArgumentNullException("accessKey");
    if (_secretKey.empty())
        throw ArgumentNullException("secretKey");
}

int32_t ImmutableCredentials::GetHashCode() const {
    return Hashing::Hash(_accessKey, _secretKey, _token);
}

Task<std::optional<ImmutableCredentials>> VarkaCredentials::GetCredentialsAsync() {
    TaskSource<std::optional<ImmutableCredentials>> source;
    // GetCredentials runs before this call returns, and whatever it throws reaches the caller
    // through the task.
    try {
        source.SetResult(GetCredentials());
    } catch (...) {
        source.SetException(std::current_exception());
    }
    return source.GetTask();
}

BasicVarkaCredentials::BasicVarkaCredentials(std::string accessKey, std::string secretKey) {
    // An empty access key is skipped without an error, but a non-empty one with an empty secretKey
    // throws ArgumentNullException.
    if (!accessKey.empty())
        _credentials.emplace(std::move(accessKey), std::move(secretKey));
}

std::optional<ImmutableCredentials> AnonymousVarkaCredentials::GetCredentials() {
    throw NotSupportedException("AnonymousVarkaCredentials do not support this operation");
}

} // namespace Varka
