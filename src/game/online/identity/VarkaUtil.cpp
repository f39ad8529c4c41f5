/*
 * Turns failed operations into false and a log entry, and classifies and logs backend responses. A
 * response pointer may be null throughout.
 */
#include "game/online/identity/VarkaUtil.h"

#include "core/log/Log.h"
#include "varka/VarkaExceptions.h"
#include "varka/pipeline/WebService.h"

// The await has to stand inside the try, since that is where the operation's exception is
// rethrown. Only types derived from std::exception are caught.
Task<bool> VarkaUtil::FalseOnError(Task<bool> operation) {
    try {
        co_return co_await operation;
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    co_return false;
}

bool VarkaUtil::IsHttpStatusCode2xx(int httpStatusCode) {
    return httpStatusCode >= 200 && httpStatusCode <= 299;
}

bool VarkaUtil::IsHttpStatusCode2xx(const Varka::VarkaWebServiceResponse* response) {
    return response && IsHttpStatusCode2xx(response->httpStatusCode);
}

// Either part may be missing, and the name is then logged without it.
void VarkaUtil::LogResponseError(std::string name, const Varka::VarkaWebServiceResponse* response,
                                 const std::optional<std::string>& error) {
    if (response)
        name += Format(" [{0} {1}]", response->httpStatusCode, Varka::HttpStatusName(response->httpStatusCode));
    if (error)
        name += Format(" [Error: {0}]", *error);
    Log::Error(name);
}
