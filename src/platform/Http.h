#pragma once

#include "core/Exception.h"
#include "core/tasks/Cancellation.h"
#include "core/tasks/Task.h"

#include <optional>
#include <string>
#include <vector>

struct HttpHeader {
    std::string name;
    std::string value;

    bool operator==(const HttpHeader&) const = default;
};

/// The first header of that name, whatever its letter case, or null.
const HttpHeader* FindHeader(const std::vector<HttpHeader>& headers, std::string_view name);

struct HttpProxy {
    /// Such as "http://host:8080".
    std::string url;
    std::string userName;
    std::string password;
};

struct HttpRequest {
    static constexpr int DefaultTimeoutMilliseconds = 100'000;

    std::string method = "GET";
    std::string url;
    /// A value may be empty. A header that contains a line break or a NUL is left out.
    std::vector<HttpHeader> headers;
    std::string body;
    /// For the whole exchange, redirects and the answer's body included.
    int timeoutMilliseconds = DefaultTimeoutMilliseconds;
    /// A few at most, never from https to http; the headers and the body go to the first origin only.
    bool followRedirects = true;
    /// None: the system's proxy, if it has one.
    std::optional<HttpProxy> proxy;
};

struct HttpResponse {
    bool IsSuccess() const { return status >= 200 && status < 300; }

    int status = 0;
    std::vector<HttpHeader> headers;
    std::string body;
};

enum class HttpFailure { Resolve, Connect, Trust, Send, Receive, Timeout, Io, InvalidRequest };

/// No answer arrived. An answer with an error status is a response, not a failure.
class HttpRequestException : public Exception {
public:
    HttpRequestException(HttpFailure kind, std::string message) : Exception(std::move(message)), _kind(kind) {}

    HttpFailure Kind() const { return _kind; }

private:
    HttpFailure _kind;
};

/// The device's HTTP client. Any number of threads may use it at once.
class IHttp {
public:
    virtual ~IHttp() = default;

    /// Blocks until the whole answer is in. Throws HttpRequestException, or OperationCanceledException.
    virtual HttpResponse Send(const HttpRequest& request, const CancellationToken& cancellation) = 0;

    /// `Send` on a worker thread. It is also cancelled at quit.
    virtual Task<HttpResponse> SendAsync(HttpRequest request, const CancellationToken& cancellation = {});
};
