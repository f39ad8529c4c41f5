#pragma once

#include "core/json/Json.h"
#include "platform/Http.h"

/// Thrown by a route to answer with an error.
struct Refusal : Exception {
    Refusal(int status, std::string code, std::string message)
        : Exception(std::move(message)), status(status), code(std::move(code)) {}

    int status;
    std::string code;
};

/// Answers in the backend's form.
namespace Answers {

HttpResponse Ok(const Json& body);
HttpResponse Error(int status, std::string_view code, std::string_view message);

} // namespace Answers
