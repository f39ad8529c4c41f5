/*
 * Turns HTTP answers into response models or exceptions once the inner handlers are done.
 * Unmarshaller reads an answer that arrived normally, while ErrorHandler catches failures and
 * reads the answer that an HttpErrorResponseException carries. Both use ReadResponse, since a
 * suppressed 404 is read like a success. When reading itself fails, AsUnreadable decides which
 * exception the caller gets.
 */
#include "varka/pipeline/ResponseHandlers.h"

#include "core/crypto/Crypto.h"
#include "varka/pipeline/ExecutionContext.h"
#include "varka/transform/JsonUnmarshallerContext.h"

namespace Varka {
namespace {

constexpr int NotFound = 404;

// Binary content is not kept whole, whatever the settings say. For other types, any logging option
// but Never keeps the body, because it may have to be logged after the reader has gone through it.
bool KeepsWholeBody(const ClientConfig& config, const HttpResponse& answer) {
    const HttpHeader* type = FindHeader(answer.headers, "Content-Type");
    if (type && type->value.starts_with("application/octet-stream"))
        return false;
    return config.readEntireResponse || config.logResponse ||
           VarkaConfigs.loggingConfig.logResponses != ResponseLoggingOption::Never;
}

void ValidateCrc32IfAvailable(const HttpResponse& answer) {
    const HttpHeader* checksum = FindHeader(answer.headers, "x-varka-crc32");
    const HttpHeader* length = FindHeader(answer.headers, "Content-Length");
    // The checksum is compared only if the body is exactly as long as announced and has no content
    // encoding, since decoding would change the bytes. A Content-Length of "120" with 118 bytes in
    // hand skips the check.
    if (!checksum || !length || length->value != std::to_string(answer.body.size()) ||
        FindHeader(answer.headers, "Content-Encoding"))
        return;
    const std::optional<int64_t> expected = Strings::ParseInt64(checksum->value);
    // Parsed as 64 bits because an unsigned CRC such as 4294967295 does not fit a signed 32-bit
    // integer. A value that is not a number skips the check.
    if (expected && uint32_t(*expected) != Crypto::Crc32(answer.body))
        throw IOException("CRC value returned with response does not match the computed CRC value for the returned "
                          "response body.");
}

/// The failure being handled, as the caller should get it: the runtime's own exceptions stay as they are.
std::exception_ptr AsUnreadable(const std::exception& error, const JsonUnmarshallerContext& reader) {
    // Works only inside a catch block, since std::current_exception supplies both the exception to
    // pass on and the cause to wrap.
    if (dynamic_cast<const VarkaServiceException*>(&error) || dynamic_cast<const VarkaClientException*>(&error))
        return std::current_exception();
    UnreadableAnswer answer = reader.Describe();
    answer.lastKnownLocation.clear();
    return std::make_exception_ptr(VarkaUnmarshallingException(answer, std::current_exception()));
}

void ReadResponse(ExecutionContext& context, const Logger& log) {
    RequestMetrics& metrics = context.metrics;
    const TimingEvent processing = metrics.StartEvent(Metric::ResponseProcessingTime);
    const HttpResponse& answer = context.httpResponse;
    JsonUnmarshallerContext reader(answer, KeepsWholeBody(context.config, answer));
    try {
        const TimingEvent unmarshalling = metrics.StartEvent(Metric::ResponseUnmarshallTime);
        context.response = context.options.responseUnmarshaller.UnmarshallResponse(reader);
        metrics.AddProperty(Metric::StatusCode, HttpStatusName(answer.status));
        metrics.AddProperty(Metric::BytesProcessed, ToText(context.response->contentLength));
        metrics.AddProperty(Metric::VarkaRequestID, context.response->responseMetadata.requestId);
        // Inside the try, so that a mismatch goes through AsUnreadable like a failure to parse. By
        // then context.response is already set, but the exception keeps the call from succeeding.
        ValidateCrc32IfAvailable(answer);
    } catch (const std::exception& error) {
        std::rethrow_exception(AsUnreadable(error, reader));
    }

    const LoggingConfig& logging = VarkaConfigs.loggingConfig;
    // The global option has to be Always here, whereas ReadError logs for anything but Never. A
    // body shorter than the limit is logged whole.
    if (context.config.logResponse || logging.logResponses == ResponseLoggingOption::Always) {
        log.DebugFormat("Received response (truncated to {0} bytes): [{1}]", logging.logResponsesSizeLimit,
                        reader.ResponseBody().substr(0, logging.logResponsesSizeLimit));
    }
}

// Rethrowing is how the type behind the pointer is found out. Anything but a VarkaServiceException
// leaves this function and ends up in ReadError's own catch.
void RecordServiceError(RequestMetrics& metrics, const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const VarkaServiceException& error) {
        metrics.AddProperty(Metric::VarkaErrorCode, error.errorCode);
        metrics.AddProperty(Metric::VarkaRequestID, error.requestId);
    }
}

} // namespace

void Unmarshaller::InvokeSync(ExecutionContext& context) const {
    // The answer exists only after the inner handlers return; if they throw, nothing is read.
    PipelineHandler::InvokeSync(context);
    ReadResponse(context, Log());
}

void ErrorHandler::InvokeSync(ExecutionContext& context) const {
    try {
        PipelineHandler::InvokeSync(context);
    } catch (const std::exception& error) {
        Log().Error(&error, "An exception of type {0} was handled in ErrorHandler.", ExceptionTypeName(error));
        context.metrics.AddProperty(Metric::Exception, DescribeException(error));
        const auto* answered = dynamic_cast<const HttpErrorResponseException*>(&error);
        // A failure without an HTTP answer, such as a lost connection, has nothing to read and
        // goes on with its type intact.
        if (!answered)
            throw;
        if (answered->response.status != NotFound || !context.request->suppress404Exceptions)
            std::rethrow_exception(ReadError(context, *answered));
        // HttpHandler threw before storing the answer, so it is put where ReadResponse looks for
        // it.
        context.httpResponse = answered->response;
        ReadResponse(context, Log());
    }
}

// Returns the exception instead of throwing it, and must be called while the HTTP error is being
// handled, because that error is passed to UnmarshallException as the current one.
std::exception_ptr ErrorHandler::ReadError(ExecutionContext& context, const HttpErrorResponseException& error) const {
    const HttpResponse& answer = error.response;
    context.metrics.AddProperty(Metric::StatusCode, HttpStatusName(answer.status));
    JsonUnmarshallerContext reader(answer, KeepsWholeBody(context.config, answer), true);
    try {
        const std::exception_ptr failure =
            context.options.responseUnmarshaller.UnmarshallException(reader, std::current_exception());
        RecordServiceError(context.metrics, failure);
        if (context.config.logResponse || VarkaConfigs.loggingConfig.logResponses != ResponseLoggingOption::Never)
            Log().Error(nullptr, "Received error response: [{0}]", reader.ResponseBody());
        return failure;
    } catch (const std::exception& readingError) {
        Log().Error(&readingError, "Failed to unmarshall a service error response.");
        return AsUnreadable(readingError, reader);
    }
}

} // namespace Varka
