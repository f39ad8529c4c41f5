#pragma once

#include "core/time/TimeSpan.h"
#include "platform/Http.h"
#include "varka/util/Streams.h"

#include <atomic>
#include <map>

namespace Varka {

/// The body of a request, read from a stream when the request is sent, with its content headers.
class VarkaStreamContent {
public:
    explicit VarkaStreamContent(std::shared_ptr<Stream> stream, size_t bufferSize = Stream::DefaultBufferSize);

    /// Throws FormatError for a name that is not a header token or a value with a line break or NUL.
    void AddHttpContentHeader(const std::string& name, const std::string& value);
    /// True when the header had any value.
    bool RemoveHttpContentHeader(const std::string& name);
    const std::vector<HttpHeader>& Headers() const { return _headers; }

    /// The rest of the stream. Throws ObjectDisposedException once disposed.
    std::string ReadBody();
    void Dispose();

private:
    std::shared_ptr<Stream> _stream;
    size_t _bufferSize;
    std::vector<HttpHeader> _headers;
    bool _disposed = false;
};

/// A response header with all its values and the status of the answer that carried it.
struct ResponseHeader {
    std::string name;
    std::vector<std::string> values;
    int statusCode = 0;
};

/// A small HTTP client for code outside the request pipeline. One user at a time.
class VarkaHttpClient {
public:
    /// Over the device's client.
    VarkaHttpClient();
    /// Over the device's client, through `proxy` when `useProxy` is set and straight otherwise.
    VarkaHttpClient(std::optional<HttpProxy> proxy, bool useProxy);
    /// Over another client. Without `disposeHandler` it is only borrowed, and disposing leaves it alone.
    explicit VarkaHttpClient(std::shared_ptr<IHttp> handler, bool disposeHandler = true);
    ~VarkaHttpClient() { Dispose(); }

    /// Relative addresses are resolved against it.
    const std::string& BaseAddress() const { return _baseAddress; }
    void SetBaseAddress(std::string address) { _baseAddress = std::move(address); }
    TimeSpan Timeout() const { return _timeout; }
    /// Throws ArgumentOutOfRangeException for a span that is not positive.
    void SetTimeout(TimeSpan timeout);
    size_t MaxResponseContentBufferSize() const { return _maxResponseContentBufferSize; }
    void SetMaxResponseContentBufferSize(size_t size);

    /// Fails with HttpErrorResponseException for a status outside 2xx.
    Task<std::shared_ptr<Stream>> GetStreamAsync(const std::string& requestUri);
    /// Adds `requestHeaders` as they are; the answer is handed back whatever its status.
    Task<HttpResponse> PutRequestUriAsync(const std::string& requestUri, VarkaStreamContent& content,
                                          const std::map<std::string, std::string>& requestHeaders);
    /// The answer's headers, whatever its status.
    Task<std::vector<ResponseHeader>> GetResponseHeadersAsync(const std::string& httpMethodValue,
                                                              const std::string& url);

    void Dispose();

    /// Whether `exception` is a failure of the HTTP client itself: no answer arrived.
    static bool IsHttpInnerException(const std::exception* exception);

private:
    HttpRequest NewRequest(std::string method, const std::string& uri) const;
    /// Sends on a worker and hands the answer to `read` there.
    template <typename Read>
    auto Send(HttpRequest request, Read read);

    std::shared_ptr<IHttp> _httpClient;
    std::optional<HttpProxy> _proxy;
    std::string _baseAddress;
    TimeSpan _timeout = TimeSpan::FromMilliseconds(HttpRequest::DefaultTimeoutMilliseconds);
    size_t _maxResponseContentBufferSize = INT32_MAX;
    std::atomic<bool> _disposed = false;
};

} // namespace Varka
