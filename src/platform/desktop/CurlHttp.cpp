/*
 * Sends HTTP requests through libcurl and follows redirects itself, so that each hop can drop what
 * should not travel on. `Send` takes an idle session or makes a new one, runs `Exchange` once per
 * hop against one shared deadline, and puts the session back at the end. A session serves one call
 * at a time, so the mutex guards only the idle list and is not held during a transfer. A call that
 * throws destroys its session instead of returning it.
 */
#include "platform/desktop/CurlHttp.h"

#include "core/text/Strings.h"

#include <curl/curl.h>

#include <chrono>

namespace {

using Deadline = std::chrono::steady_clock::time_point;

constexpr int MaxRedirects = 5;
constexpr int CancellationCheckMilliseconds = 20;
// 64 << 20 is 67,108,864 bytes, and it limits the body of each answer.
constexpr size_t MaxAnswerBytes = 64 << 20;
constexpr size_t MaxIdleSessions = 4;

// The function is part of the type, so the deleter takes no room in the `unique_ptr`.
template <auto Free>
struct Deleter {
    void operator()(auto* handle) const { Free(handle); }
};

using HeaderList = std::unique_ptr<curl_slist, Deleter<curl_slist_free_all>>;

struct Origin {
    bool operator==(const Origin&) const = default;
    bool IsLoopback() const { return host == "localhost" || host == "127.0.0.1" || host == "[::1]"; }

    std::string scheme;
    std::string host;
    std::string port;
};

Origin OriginOf(const std::string& url) {
    const std::unique_ptr<CURLU, Deleter<curl_url_cleanup>> parsed(curl_url());
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        throw HttpRequestException(HttpFailure::InvalidRequest, "The address of the request is not a valid URL.");

    const auto part = [&](CURLUPart which) {
        char* text = nullptr;
        // A part that cannot be had leaves `text` null and becomes an empty string. Otherwise
        // libcurl allocated the text, and it must go back through `curl_free`.
        curl_url_get(parsed.get(), which, &text, CURLU_DEFAULT_PORT);
        const std::unique_ptr<char, Deleter<curl_free>> owned(text);
        return Strings::ToLower(text ? text : "");
    };
    return {part(CURLUPART_SCHEME), part(CURLUPART_HOST), part(CURLUPART_PORT)};
}

HttpFailure FailureOf(CURLcode code) {
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return HttpFailure::Resolve;
    case CURLE_COULDNT_CONNECT:
    case CURLE_SSL_CONNECT_ERROR: return HttpFailure::Connect;
    case CURLE_PEER_FAILED_VERIFICATION: return HttpFailure::Trust;
    case CURLE_SEND_ERROR: return HttpFailure::Send;
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE: return HttpFailure::Receive;
    case CURLE_OPERATION_TIMEDOUT: return HttpFailure::Timeout;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT: return HttpFailure::InvalidRequest;
    // This also takes in the write error that libcurl reports when `AppendToBody` refuses an
    // answer that is too long.
    default: return HttpFailure::Io;
    }
}

HeaderList HeadersOf(const HttpRequest& request) {
    constexpr std::string_view Forbidden("\r\n\0", 3);
    // To libcurl "Name:" means "leave out your default" and "Name;" means "send it empty".
    curl_slist* list = curl_slist_append(nullptr, "Expect:");
    // Without this, libcurl would label a body as a URL-encoded form.
    if (!FindHeader(request.headers, "Content-Type"))
        list = curl_slist_append(list, "Content-Type:");
    for (const auto& [name, value] : request.headers) {
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        // A line break would start another header line and a NUL would cut this one short, so such
        // a header is left out and the request goes on without it.
        if (line.find_first_of(Forbidden) == std::string::npos)
            list = curl_slist_append(list, line.c_str());
    }
    return HeaderList(list);
}

// libcurl passes 1 as the second argument, so `count` is already in bytes. Returning anything but
// `count` ends the transfer with an error.
size_t AppendToBody(char* bytes, size_t, size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + count > MaxAnswerBytes)
        return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
}

bool IsRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

/// Turns `request` into the one that a redirect asks for. False if that redirect must not be followed.
bool Redirect(HttpRequest& request, int status, const std::string& location) {
    const Origin from = OriginOf(request.url);
    const Origin to = OriginOf(location);
    // Moving to https or keeping the scheme is allowed, but going from https to http is not.
    // `Send` then returns the redirect answer itself.
    if (to.scheme != "https" && to.scheme != from.scheme)
        return false;

    // A 303 turns every method but HEAD into GET, while 301 and 302 do so only for POST. A PUT
    // answered with 302 stays a PUT, and 307 and 308 keep any method.
    const bool becomesGet = status == 303 ? request.method != "HEAD" : status < 303 && request.method == "POST";
    if (becomesGet)
        request.method = "GET";
    if (becomesGet || to != from)
        request.body.clear();
    // Another origin gets only the User-Agent, so credentials and cookies stay with the first one.
    // Within the same origin, a request that became a GET loses just the headers that described
    // its body.
    std::erase_if(request.headers, [&](const HttpHeader& header) {
        const std::string name = Strings::ToLower(header.name);
        return to != from ? name != "user-agent" : becomesGet && name.starts_with("content-");
    });
    request.url = location;
    return true;
}

} // namespace

/// One exchange at a time, over connections that outlive it.
class CurlHttp::Session {
public:
    HttpResponse Exchange(const HttpRequest& request, Deadline deadline, const CancellationToken& cancellation) {
        HttpResponse response;
        const HeaderList headers = HeadersOf(request);
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());

        // This must come first, because it resets the handle and would wipe the options set below.
        Describe(request);
        Set(CURLOPT_HTTPHEADER, headers.get());
        // Zero means "no limit" to libcurl, so a deadline that has passed by 50 ms becomes 1 ms
        // and the transfer times out.
        Set(CURLOPT_TIMEOUT_MS, std::max<long>(left.count(), 1));
        Set(CURLOPT_WRITEFUNCTION, AppendToBody);
        // libcurl keeps this pointer and the header list without copying them, so both must live
        // until `Perform` returns.
        Set(CURLOPT_WRITEDATA, &response.body);
        Perform(cancellation);

        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        response.status = int(status);
        // `CURLH_HEADER` leaves out trailers and the headers of interim and proxy CONNECT answers.
        // A repeated header gives one entry for each time it came.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(_easy.get(), CURLH_HEADER, -1, header));)
            response.headers.push_back({header->name, header->value});
        return response;
    }

    /// The absolute address that the last answer pointed to, if any.
    std::string Location() const {
        // The text belongs to the handle, so it is copied out, and it has to be read before the
        // next `Exchange` resets the handle.
        char* url = nullptr;
        curl_easy_getinfo(_easy.get(), CURLINFO_REDIRECT_URL, &url);
        return url ? url : "";
    }

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(_easy.get(), option, value); }

    void Describe(const HttpRequest& request) {
        // Resetting clears the options of the previous request but keeps open connections.
        curl_easy_reset(_easy.get());
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_PATH_AS_IS, 1L);
        // Signals belong to the whole process, and sessions may be running on several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise a cancelled call waits for its name look-up to finish.
        Set(CURLOPT_QUICK_EXIT, 1L);

        Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        if (request.method == "HEAD") {
            // The custom method changes only the word that is sent. Without this, libcurl would
            // wait for a body that an answer to HEAD never has.
            Set(CURLOPT_NOBODY, 1L);
        } else if (!request.body.empty() || (request.method != "GET" && request.method != "DELETE")) {
            // A POST or PUT comes here even with an empty body, so that it states a length of 0.
            // The explicit size also lets a body contain NUL bytes, and the bytes themselves are
            // not copied.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
            Set(CURLOPT_POSTFIELDS, request.body.data());
        }

        if (request.proxy)
            UseProxy(*request.proxy);
        else if (OriginOf(request.url).IsLoopback())
            Set(CURLOPT_PROXY, "");
    }

    void UseProxy(const HttpProxy& proxy) {
        Set(CURLOPT_PROXY, proxy.url.c_str());
        Set(CURLOPT_NOPROXY, "");
        if (proxy.userName.empty())
            return;
        Set(CURLOPT_PROXYUSERNAME, proxy.userName.c_str());
        Set(CURLOPT_PROXYPASSWORD, proxy.password.c_str());
    }

    // Drives the transfer in short steps, because a blocking call would not look at the token. The
    // poll wakes on network activity or after 20 ms, which bounds how late a cancellation is
    // noticed.
    void Perform(const CancellationToken& cancellation) {
        cancellation.ThrowIfCancellationRequested();
        curl_multi_add_handle(_multi.get(), _easy.get());
        int running = 0;
        while (curl_multi_perform(_multi.get(), &running) == CURLM_OK && running > 0 &&
               !cancellation.IsCancellationRequested())
            curl_multi_poll(_multi.get(), nullptr, 0, CancellationCheckMilliseconds, nullptr);

        int unread = 0;
        const CURLMsg* finished = curl_multi_info_read(_multi.get(), &unread);
        // A cancelled transfer leaves no message, so a failure code stands in for it. The result
        // is copied here because the message does not outlive the removal of the handle.
        const CURLcode code = finished ? finished->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(_multi.get(), _easy.get());

        if (code == CURLE_OK)
            return;
        // Cancellation takes precedence over whatever error it caused.
        cancellation.ThrowIfCancellationRequested();
        throw HttpRequestException(FailureOf(code), curl_easy_strerror(code));
    }

    // Declared before `_easy` so that it is destroyed after it, the order that libcurl asks for.
    std::unique_ptr<CURLM, Deleter<curl_multi_cleanup>> _multi{curl_multi_init()};
    std::unique_ptr<CURL, Deleter<curl_easy_cleanup>> _easy{curl_easy_init()};
};

// Defined here because the vector of sessions needs `Session` to be a complete type.
CurlHttp::CurlHttp() = default;
CurlHttp::~CurlHttp() = default;

HttpResponse CurlHttp::Send(const HttpRequest& request, const CancellationToken& cancellation) {
    // Fixed once for all hops: with a timeout of 10,000 ms, a first hop that takes 4,000 leaves
    // 6,000 for the rest.
    const Deadline deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(request.timeoutMilliseconds);
    std::unique_ptr<Session> session = TakeSession();

    HttpRequest current = request;
    HttpResponse response = session->Exchange(current, deadline, cancellation);
    // Five redirects mean at most six exchanges. If the last answer is still a redirect, the
    // caller gets it as it is.
    for (int hops = 0; request.followRedirects && hops < MaxRedirects && IsRedirect(response.status); ++hops) {
        const std::string location = session->Location();
        if (location.empty() || !Redirect(current, response.status, location))
            break;
        response = session->Exchange(current, deadline, cancellation);
    }

    const std::lock_guard lock(_mutex);
    // The lock is declared after `session`, so a session beyond the limit closes its connections
    // once the mutex is free.
    if (_idleSessions.size() < MaxIdleSessions)
        _idleSessions.push_back(std::move(session));
    return response;
}

std::unique_ptr<CurlHttp::Session> CurlHttp::TakeSession() {
    const std::lock_guard lock(_mutex);
    if (_idleSessions.empty())
        return std::make_unique<Session>();
    // The session used last is taken first, as its connections are the likeliest to be still open.
    std::unique_ptr<Session> session = std::move(_idleSessions.back());
    _idleSessions.pop_back();
    return session;
}
