/*
 * Converts the finished DefaultRequest into a platform HttpRequest, sends it and stores the answer
 * in the context. The body is read into memory as one string before anything is sent. The endpoint
 * and any signature must be in place by then, since the address, the headers and the choice of
 * chunking depend on them.
 */
#include "varka/pipeline/HttpHandler.h"

#include "platform/Platform.h"
#include "varka/pipeline/ExecutionContext.h"
#include "varka/util/ChunkedUploadWrapperStream.h"

namespace Varka {
namespace {

// Chunking asked for by useChunkEncoding takes effect only once the request has a signing result.
// The header's name matches in any case, but its value must be exactly "chunked".
bool IsChunked(const DefaultRequest& request) {
    const auto encoding = request.headers.find("transfer-encoding");
    return (request.useChunkEncoding && request.varka4SignerResult) ||
           (encoding != request.headers.end() && encoding->second == "chunked");
}

std::string ReadContentStream(const DefaultRequest& request, const ClientConfig& config) {
    std::shared_ptr<Stream> stream = request.ContentStream();
    if (const auto& report = request.OriginalRequest().streamUploadProgressCallback) {
        // The callback and the progress are copied, because the background call may run after this
        // function has returned.
        const auto reportLater = [report](const StreamTransferProgressArgs& progress) {
            VarkaSDKUtils::InvokeInBackground([=] { report(progress); });
        };
        stream = std::make_shared<ProgressStream>(stream, config.progressUpdateInterval, reportLater);
    }
    // Wrapped around the progress stream, so that progress counts the bytes of the content itself.
    if (IsChunked(request))
        stream = std::make_shared<ChunkedUploadWrapperStream>(stream, config.bufferSize, request.varka4SignerResult);
    return stream->ReadToEnd();
}

std::string PrepareBody(DefaultRequest& request, const ClientConfig& config) {
    // The flag makes a repeated attempt build the body from the parameters again, rather than
    // reuse the content stored by the first.
    if (request.setContentFromParameters || (!request.content && !request.ContentStream())) {
        request.content = request.useQueryString ? "" : VarkaSDKUtils::GetParametersAsString(request.parameters);
        request.setContentFromParameters = true;
    }
    std::string body = request.content ? *request.content : ReadContentStream(request, config);
    // A chunked stream gets no Content-Length, while a body from content gets one in any case.
    if (request.content || !IsChunked(request))
        request.headers["Content-Length"] = std::to_string(body.size());
    return body;
}

HttpRequest PlatformRequest(DefaultRequest& request, const ClientConfig& config) {
    HttpRequest http{request.httpMethod, request.ComposeUrl()};
    // Must come before the headers are copied, since PrepareBody may set Content-Length.
    if (request.MayContainRequestBody())
        http.body = PrepareBody(request, config);
    for (const auto& [name, value] : request.headers)
        http.headers.push_back({name, value});

    http.followRedirects = config.allowAutoRedirect;
    if (const std::optional<TimeSpan> timeout = config.Timeout()) {
        // An infinite timeout becomes MaxTimeout, which gives the platform a finite number of
        // milliseconds. Without a configured timeout the platform request keeps its default.
        const TimeSpan limit = timeout == ClientConfig::InfiniteTimeout ? ClientConfig::MaxTimeout : *timeout;
        http.timeoutMilliseconds = int(VarkaSDKUtils::ConvertTimeSpanToMilliseconds(limit));
    }
    http.proxy = config.GetWebProxy();
    if (http.proxy && config.proxyCredentials)
        std::tie(http.proxy->userName, http.proxy->password) = *config.proxyCredentials;
    return http;
}

} // namespace

void HttpHandler::InvokeSync(ExecutionContext& context) const {
    DefaultRequest& request = *context.request;
    RequestMetrics& metrics = context.metrics;
    metrics.AddProperty(Metric::ServiceName, request.ServiceName());
    metrics.AddProperty(Metric::ServiceEndpoint, ToText(request.endpoint));
    metrics.AddProperty(Metric::MethodName, context.originalRequest.RequestName());

    const HttpRequest http = PlatformRequest(request, context.config);
    if (request.MayContainRequestBody())
        metrics.AddProperty(Metric::RequestSize, ToText(http.body.size()));

    const TimingEvent timing = metrics.StartEvent(Metric::HttpRequestTime);
    HttpResponse answer = (_client ? *_client : Platform::Http()).Send(http, context.cancellation);
    // With redirects turned off, a 302 is a result for the caller and not an error. A thrown
    // answer moves into the exception, so httpResponse is not set.
    const bool isUnfollowedRedirect = !http.followRedirects && answer.status >= 300 && answer.status < 400;
    if (!answer.IsSuccess() && !isUnfollowedRedirect)
        throw HttpErrorResponseException(std::move(answer));
    context.httpResponse = std::move(answer);
}

} // namespace Varka
