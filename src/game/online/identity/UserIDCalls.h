#pragma once

#include "core/log/Log.h"
#include "game/online/identity/VarkaUtil.h"
#include "varka/clients/VarkaUserIDClient.h"

/// What the identity service's operations share.
namespace UserIDCalls {

inline constexpr std::string_view NoEmailHandler = "Implement IUserIDServiceEmailHandler to allow email functionality.";

/// A client for one call: a configuration keeps the user id and token that it was made with.
inline Varka::VarkaUserIDClient GetClient() {
    constexpr TimeSpan AttemptTimeout = TimeSpan::FromSeconds(10);
    Varka::VarkaUserIDConfig config;
    config.SetRetryMode(Varka::RequestRetryMode::Standard);
    config.SetTimeout(AttemptTimeout);
    return Varka::VarkaUserIDClient(config);
}

/// The answer of a call that succeeded. A failure is logged under `name`.
template <typename Response>
Task<std::optional<Response>> Successful(std::string name, Task<Response> call) {
    const auto outcome = co_await VarkaUtil::VarkaRequest(call);
    if (VarkaUtil::IsHttpStatusCode2xx(outcome.Answer()))
        co_return outcome.response;
    VarkaUtil::LogResponseError(name, outcome.Answer(), outcome.error);
    co_return std::nullopt;
}

/// Logs why an operation fails, and gives its result.
template <typename... Args>
bool Fail(std::string_view pattern, const Args&... args) {
    Log::Error(pattern, args...);
    return false;
}

} // namespace UserIDCalls
