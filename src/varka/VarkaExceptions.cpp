/*
 * Turns service answers into exception texts and walks chains of nested exceptions. The MessageOf
 * helpers run in the constructors' initializer lists, so each text is complete before the
 * exception's own fields are filled in. InnerOf takes one step down a chain, and the
 * FindInnerException template in the header repeats that step until a type matches or the chain
 * ends, which is how an HTTP status is found behind a failure.
 */
#include "varka/VarkaExceptions.h"

#include "core/text/Format.h"
#include "core/text/Strings.h"

#include <map>

namespace Varka {
namespace {

// Text from the service wins even when it is empty; only an absent message brings in the general
// sentence.
std::string MessageOf(const ErrorResponse& error) {
    if (error.message)
        return *error.message;
    // A status of 503 reads "ServiceUnavailable" here, while one without a name shows its number.
    return Format("Error making request with Error Code {0} and Http Status Code {1}. No further error information "
                  "was returned by the service.",
                  error.code, HttpStatusName(error.statusCode));
}

std::string MessageOf(const UnreadableAnswer& answer) {
    // Status 0 stands for no status and gives empty text, which the loop below drops. 404 becomes
    // "404 NotFound", and an unnamed 418 becomes "418 418".
    const std::string status =
        answer.statusCode == 0 ? "" : Format("{0} {1}", answer.statusCode, HttpStatusName(answer.statusCode));
    const std::pair<std::string, std::string> labelled[] = {{"Request ID: ", answer.requestId},
                                                            {"Response Body: ", answer.responseBody},
                                                            {"Last Parsed Path: ", answer.lastKnownLocation},
                                                            {"HTTP Status Code: ", status}};
    std::vector<std::string> parts;
    for (const auto& [label, value] : labelled) {
        // A label without a value is left out, so the joined text has no empty entries or stray
        // commas.
        if (!value.empty())
            parts.push_back(label + value);
    }
    // The space belongs to the message, so an absent message leaves no double gap before the first
    // label.
    const std::string detail = answer.message.empty() ? "" : answer.message + " ";
    return "Error unmarshalling response back from Varka. " + detail + Strings::Join(parts, ", ");
}

} // namespace

// The table is built on the first call and shared afterwards; the language makes that first
// initialization safe between threads.
std::string HttpStatusName(int status) {
    // clang-format off
    static const std::map<int, const char*> Names = {
        {100, "Continue"}, {101, "SwitchingProtocols"},
        {200, "OK"}, {201, "Created"}, {202, "Accepted"}, {203, "NonAuthoritativeInformation"}, {204, "NoContent"},
        {205, "ResetContent"}, {206, "PartialContent"},
        {300, "MultipleChoices"}, {301, "MovedPermanently"}, {302, "Found"}, {303, "SeeOther"}, {304, "NotModified"},
        {305, "UseProxy"}, {307, "TemporaryRedirect"}, {308, "PermanentRedirect"},
        {400, "BadRequest"}, {401, "Unauthorized"}, {402, "PaymentRequired"}, {403, "Forbidden"}, {404, "NotFound"},
        {405, "MethodNotAllowed"}, {406, "NotAcceptable"}, {407, "ProxyAuthenticationRequired"},
        {408, "RequestTimeout"}, {409, "Conflict"}, {410, "Gone"}, {411, "LengthRequired"},
        {412, "PreconditionFailed"}, {413, "RequestEntityTooLarge"}, {414, "RequestUriTooLong"},
        {415, "UnsupportedMediaType"}, {416, "RequestedRangeNotSatisfiable"}, {417, "ExpectationFailed"},
        {421, "MisdirectedRequest"}, {422, "UnprocessableEntity"}, {426, "UpgradeRequired"}, {429, "TooManyRequests"},
        {500, "InternalServerError"}, {501, "NotImplemented"}, {502, "BadGateway"}, {503, "ServiceUnavailable"},
        {504, "GatewayTimeout"}, {505, "HttpVersionNotSupported"},
    };
    // clang-format on
    const auto name = Names.find(status);
    // A status missing from the table comes back as digits, so 418 gives "418" and callers never
    // get empty text.
    return name == Names.end() ? std::to_string(status) : name->second;
}

VarkaServiceException::VarkaServiceException(std::string message, std::exception_ptr inner, int status)
    : Exception(std::move(message), std::move(inner)), statusCode(status) {}

// The pointer is copied rather than moved, because both arguments need it and their order of
// evaluation is not fixed.
VarkaServiceException::VarkaServiceException(std::exception_ptr inner) : Exception(ExceptionMessage(inner), inner) {}

VarkaServiceException::VarkaServiceException(const ErrorResponse& error)
    : Exception(MessageOf(error), error.innerException),
      errorType(error.type),
      errorCode(error.code),
      requestId(error.requestId),
      statusCode(error.statusCode) {}

VarkaUnmarshallingException::VarkaUnmarshallingException(const UnreadableAnswer& answer, std::exception_ptr inner)
    : VarkaServiceException(MessageOf(answer), std::move(inner), answer.statusCode),
      lastKnownLocation(answer.lastKnownLocation),
      responseBody(answer.responseBody) {
    // The base constructor used above takes no request id, so it is assigned once the base exists.
    requestId = answer.requestId;
}

// The base is built before `response`, so the status is read for the message while `answer` is
// still whole; only then is it moved.
HttpErrorResponseException::HttpErrorResponseException(HttpResponse answer)
    : Exception(Format("Response status code does not indicate success: {0} ({1}).", answer.status,
                       HttpStatusName(answer.status))),
      response(std::move(answer)) {}

const std::exception* ExceptionUtils::InnerOf(const std::exception& exception) {
    const auto* ours = dynamic_cast<const Exception*>(&exception);
    // An exception of a foreign type carries no inner pointer that could be read, so the chain
    // ends there.
    if (!ours || !ours->InnerException())
        return nullptr;
    try {
        // An exception_ptr cannot be looked into directly; throwing it again and catching it gives
        // access to the object.
        std::rethrow_exception(ours->InnerException());
    } catch (const std::exception& inner) {
        return &inner;
    }
}

std::optional<int> ExceptionUtils::DetermineHttpStatusCode(const std::exception& exception) {
    // The outermost HttpErrorResponseException decides. The `statusCode` of a
    // VarkaServiceException on the way is not consulted.
    const auto* error = FindInnerException<HttpErrorResponseException>(exception);
    return error ? std::optional(error->response.status) : std::nullopt;
}

} // namespace Varka
