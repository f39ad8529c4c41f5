#pragma once

#include "platform/Http.h"

namespace Varka {

/// The name of a status, such as "NotFound", or its number when it has none.
std::string HttpStatusName(int status);

/// A failure of the client itself: its configuration, an argument, or text that it cannot handle.
struct VarkaClientException : Exception {
    using Exception::Exception;
};

enum class ErrorType { Sender, Receiver, Unknown };

struct RetryableDetails {
    bool throttling = false;
};

/// What an error answer says.
struct ErrorResponse {
    ErrorType type = ErrorType::Unknown;
    std::string code;
    std::optional<std::string> message;
    std::string requestId;
    std::exception_ptr innerException;
    int statusCode = 0;
};

/// A failure that the service answered.
struct VarkaServiceException : Exception {
    explicit VarkaServiceException(std::string message = {}, std::exception_ptr inner = nullptr, int status = 0);
    /// Takes the message of `inner`.
    explicit VarkaServiceException(std::exception_ptr inner);
    explicit VarkaServiceException(const ErrorResponse& error);

    virtual std::optional<RetryableDetails> Retryable() const { return std::nullopt; }

    ErrorType errorType = ErrorType::Sender;
    std::string errorCode;
    std::string requestId;
    int statusCode = 0;
};

/// What is known of an answer that could not be read.
struct UnreadableAnswer {
    std::string requestId;
    std::string lastKnownLocation;
    /// With its secrets already masked: the exception's message is logged.
    std::string responseBody;
    int statusCode = 0;
    std::string message;
};

struct VarkaUnmarshallingException : VarkaServiceException {
    VarkaUnmarshallingException(const UnreadableAnswer& answer, std::exception_ptr inner);

    std::string lastKnownLocation;
    std::string responseBody;
};

struct VarkaDateTimeUnmarshallingException : VarkaUnmarshallingException {
    VarkaDateTimeUnmarshallingException(const UnreadableAnswer& answer, std::string token)
        : VarkaUnmarshallingException(answer, nullptr), invalidDateTimeToken(std::move(token)) {}

    std::string invalidDateTimeToken;
};

struct SignatureException : Exception {
    using Exception::Exception;
};

/// An HTTP answer outside 2xx.
struct HttpErrorResponseException : Exception {
    explicit HttpErrorResponseException(HttpResponse answer);

    HttpResponse response;
};

namespace ExceptionUtils {

/// The exception that caused `exception`, or null. It lives as long as `exception` does.
const std::exception* InnerOf(const std::exception& exception);

/// The first T among `exception` and the exceptions inside it, or null.
template <typename T>
const T* FindInnerException(const std::exception& exception) {
    for (const std::exception* current = &exception; current; current = InnerOf(*current)) {
        if (const auto* found = dynamic_cast<const T*>(current))
            return found;
    }
    return nullptr;
}

template <typename T>
bool IsInnerException(const std::exception& exception) {
    return FindInnerException<T>(exception) != nullptr;
}

/// The status of the HTTP answer behind a failure, if there was an answer.
std::optional<int> DetermineHttpStatusCode(const std::exception& exception);

} // namespace ExceptionUtils
} // namespace Varka
