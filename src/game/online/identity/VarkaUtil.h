#pragma once

#include "core/Exception.h"
#include "core/tasks/Task.h"

namespace Varka {
struct VarkaWebServiceResponse;
}

/// How the game calls the backend: a failure becomes a text in place of the answer.
namespace VarkaUtil {

/// Exactly one of the two is present.
template <typename Response>
struct Outcome {
    const Response* Answer() const { return response ? &*response : nullptr; }

    std::optional<Response> response;
    std::optional<std::string> error;
};

template <typename Response>
Task<Outcome<Response>> VarkaRequest(Task<Response> call) {
    Outcome<Response> outcome;
    try {
        outcome.response = co_await call;
    } catch (const std::exception& error) {
        outcome.error = ExceptionTypeName(error) + ": " + error.what();
    }
    co_return outcome;
}

/// The result of an operation, or false, with the error logged, if it ends in one.
Task<bool> FalseOnError(Task<bool> operation);

bool IsHttpStatusCode2xx(int httpStatusCode);
bool IsHttpStatusCode2xx(const Varka::VarkaWebServiceResponse* response);
void LogResponseError(std::string name, const Varka::VarkaWebServiceResponse* response,
                      const std::optional<std::string>& error);

} // namespace VarkaUtil
