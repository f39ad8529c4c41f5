#include "varka/util/VarkaHttpClient.h"

#include "core/tasks/Workers.h"
#include "core/text/Format.h"
#include "core/text/Strings.h"
#include "platform/Platform.h"
#include "varka/VarkaExceptions.h"

namespace Varka {
namespace {

constexpr std::string_view HeaderSeparators = "()<>@,;:\\\"/[]?={} \t";

bool IsHeaderToken(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](unsigned char c) {
        return c > 0x20 && c < 0x7F && HeaderSeparators.find(char(c)) == std::string_view::npos;
    });
}

/// The headers that describe an answer's body rather than the answer itself.
constexpr std::string_view ContentHeaders[] = {
    "Allow",       "Content-Disposition", "Content-Encoding", "Content-Language", "Content-Length", "Content-Location",
    "Content-MD5", "Content-Range",       "Content-Type",     "Expires",          "Last-Modified"};

bool IsContentHeader(std::string_view name) {
    return std::ranges::any_of(ContentHeaders,
                               [&](std::string_view content) { return Strings::EqualsIgnoreCase(content, name); });
}

std::shared_ptr<IHttp> DeviceClient() {
    return {std::shared_ptr<IHttp>(), &Platform::Http()};
}

} // namespace

VarkaStreamContent::VarkaStreamContent(std::shared_ptr<Stream> stream, size_t bufferSize)
    : _stream(std::move(stream)), _bufferSize(bufferSize) {
    if (!_stream)
        throw ArgumentNullException("content");
    if (_bufferSize == 0)
        throw ArgumentOutOfRangeException("bufferSize");
}

void VarkaStreamContent::AddHttpContentHeader(const std::string& name, const std::string& value) {
    if (!IsHeaderToken(name))
        throw FormatError(Format("The header name '{0}' is not valid.", name));
    if (value.find_first_of("\r\n", 0) != std::string::npos || value.find('\0') != std::string::npos)
        throw FormatError(Format("The value of the header '{0}' is not valid.", name));
    _headers.push_back({name, value});
}

bool VarkaStreamContent::RemoveHttpContentHeader(const std::string& name) {
    return std::erase_if(_headers,
                         [&](const HttpHeader& header) { return Strings::EqualsIgnoreCase(header.name, name); }) > 0;
}

std::string VarkaStreamContent::ReadBody() {
    if (_disposed)
        throw ObjectDisposedException("VarkaStreamContent");
    std::string body;
    _stream->CopyTo([&](std::string_view piece) { body += piece; }, _bufferSize);
    return body;
}

void VarkaStreamContent::Dispose() {
    if (std::exchange(_disposed, true))
        return;
    _stream.reset();
}

VarkaHttpClient::VarkaHttpClient() : _httpClient(DeviceClient()) {}

VarkaHttpClient::VarkaHttpClient(std::optional<HttpProxy> proxy, bool useProxy) : _httpClient(DeviceClient()) {
    // An empty proxy address sends straight, past any proxy of the system.
    _proxy = useProxy ? std::move(proxy) : HttpProxy{};
}

VarkaHttpClient::VarkaHttpClient(std::shared_ptr<IHttp> handler, bool disposeHandler) {
    if (!handler)
        throw ArgumentNullException("handler");
    _httpClient = disposeHandler ? std::move(handler) : std::shared_ptr<IHttp>(std::shared_ptr<IHttp>(), handler.get());
}

void VarkaHttpClient::SetTimeout(TimeSpan timeout) {
    if (timeout <= TimeSpan::Zero || timeout.TotalMilliseconds() > INT32_MAX)
        throw ArgumentOutOfRangeException("value");
    _timeout = timeout;
}

void VarkaHttpClient::SetMaxResponseContentBufferSize(size_t size) {
    if (size == 0)
        throw ArgumentOutOfRangeException("value");
    _maxResponseContentBufferSize = size;
}

HttpRequest VarkaHttpClient::NewRequest(std::string method, const std::string& uri) const {
    if (_disposed)
        throw ObjectDisposedException("VarkaHttpClient");
    HttpRequest request;
    request.method = std::move(method);
    const bool isRelative = uri.find("://") == std::string::npos;
    if (isRelative && _baseAddress.empty())
        throw InvalidOperationException(
            "An invalid request URI was provided: it is relative and no BaseAddress is set.");
    request.url = isRelative ? Strings::TrimEnd(_baseAddress, "/") + "/" + Strings::TrimStart(uri, "/") : uri;
    request.timeoutMilliseconds = int(_timeout.TotalMilliseconds());
    request.proxy = _proxy;
    return request;
}

template <typename Read>
auto VarkaHttpClient::Send(HttpRequest request, Read read) {
    return Workers::Run([client = _httpClient, request = std::move(request), limit = _maxResponseContentBufferSize,
                         read = std::move(read)](const CancellationToken& cancellation) {
        HttpResponse response = client->Send(request, cancellation);
        if (response.body.size() > limit)
            throw HttpRequestException(
                HttpFailure::Receive,
                Format("Cannot write more bytes to the buffer than the configured maximum buffer size: {0}.", limit));
        return read(std::move(response));
    });
}

Task<std::shared_ptr<Stream>> VarkaHttpClient::GetStreamAsync(const std::string& requestUri) {
    return Send(NewRequest("GET", requestUri), [](HttpResponse response) -> std::shared_ptr<Stream> {
        if (!response.IsSuccess())
            throw HttpErrorResponseException(std::move(response));
        return std::make_shared<MemoryStream>(std::move(response.body));
    });
}

Task<HttpResponse> VarkaHttpClient::PutRequestUriAsync(const std::string& requestUri, VarkaStreamContent& content,
                                                       const std::map<std::string, std::string>& requestHeaders) {
    HttpRequest request = NewRequest("PUT", requestUri);
    request.headers = content.Headers();
    for (const auto& [name, value] : requestHeaders)
        request.headers.push_back({name, value});
    request.body = content.ReadBody();
    return Send(std::move(request), [](HttpResponse response) { return response; });
}

Task<std::vector<ResponseHeader>> VarkaHttpClient::GetResponseHeadersAsync(const std::string& httpMethodValue,
                                                                           const std::string& url) {
    return Send(NewRequest(httpMethodValue, url), [](const HttpResponse& response) {
        std::vector<ResponseHeader> headers;
        for (const HttpHeader& header : response.headers) {
            if (IsContentHeader(header.name))
                continue;
            auto same = std::ranges::find_if(headers, [&](const ResponseHeader& known) {
                return Strings::EqualsIgnoreCase(known.name, header.name);
            });
            if (same == headers.end())
                same = headers.insert(headers.end(), {header.name, {}, response.status});
            same->values.push_back(header.value);
        }
        return headers;
    });
}

void VarkaHttpClient::Dispose() {
    if (_disposed.exchange(true))
        return;
    _httpClient.reset();
}

bool VarkaHttpClient::IsHttpInnerException(const std::exception* exception) {
    return dynamic_cast<const HttpRequestException*>(exception) != nullptr;
}

} // namespace Varka
