#include "varka/util/VarkaSDKUtils.h"

#include "platform/Platform.h"
#include "varka/VarkaExceptions.h"
#include "varka/util/AsyncHelpers.h"
#include "varka/util/Streams.h"

namespace Varka::VarkaSDKUtils {

std::string ExecuteHttpRequest(const Uri& uri, std::string requestType, std::string content,
                               const FetchOptions& options) {
    HttpRequest request{std::move(requestType), uri.ToString(), options.headers, std::move(content)};
    request.headers.insert(request.headers.begin(), {"User-Agent", BuildUserAgentString("")});
    if (!request.body.empty() && !FindHeader(request.headers, "Content-Type"))
        request.headers.push_back({"Content-Type", "text/plain; charset=utf-8"});
    if (options.timeout > TimeSpan::Zero)
        request.timeoutMilliseconds = int(std::min<int64_t>(ConvertTimeSpanToMilliseconds(options.timeout), INT32_MAX));
    request.proxy = options.proxy;
    request.followRedirects = options.followRedirects;

    HttpResponse response = AsyncHelpers::RunSync<HttpResponse>(
        [&] { return Platform::Http().SendAsync(std::move(request), options.cancellation); });
    if (!response.IsSuccess())
        throw HttpErrorResponseException(std::move(response));
    return std::move(response.body);
}

std::string DownloadStringContent(const Uri& uri, const FetchOptions& options) {
    return ExecuteHttpRequest(uri, "GET", "", options);
}

std::unique_ptr<Stream> OpenStream(const Uri& uri, const FetchOptions& options) {
    return std::make_unique<MemoryStream>(DownloadStringContent(uri, options));
}

} // namespace Varka::VarkaSDKUtils
