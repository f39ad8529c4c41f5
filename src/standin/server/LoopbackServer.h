#pragma once

#include "platform/Http.h"

#include <deque>
#include <mutex>

struct ServedRequest {
    /// The header's value, or an empty text.
    std::string Header(std::string_view name) const;

    std::string method;
    std::string path;
    /// Without the "?", and not decoded.
    std::string query;
    std::vector<HttpHeader> headers;
    std::string body;
    /// Cancelled when the server stops.
    CancellationToken stopping;
};

/// Answers requests. It runs on the server's threads, several at once.
using Route = std::function<HttpResponse(const ServedRequest&)>;
/// Answers in place of the route that would have. See `Faults`.
using Fault = std::function<HttpResponse(const ServedRequest&, const Route& normal)>;

/// An HTTP server on a free port of the loopback address, on which stand-in services mount their routes.
/// It listens from its construction, and must be stopped before whatever its routes use is destroyed.
class LoopbackServer {
public:
    static constexpr int UntilHealed = -1;

    LoopbackServer();
    ~LoopbackServer();

    /// Such as "http://127.0.0.1:40123". It stays the same across `Stop` and `Start`.
    std::string Url() const;
    void Mount(const std::string& method, const std::string& path, Route route);

    /// Refuses connections from now on. Returns once the requests under way have ended.
    void Stop();
    /// Throws IOException if the port cannot be had.
    void Start();

    /// Has `fault` answer the next `times` requests whose path starts with `pathPrefix`, after earlier scripts.
    void Script(std::string pathPrefix, Fault fault, int times = 1);
    void Heal();
    /// The most recent requests whose path starts with `pathPrefix`, oldest first.
    std::vector<ServedRequest> Requests(std::string_view pathPrefix = {}) const;

private:
    struct Listener;

    struct ScriptedFault {
        std::string pathPrefix;
        Fault fault;
        int times;
    };

    HttpResponse Serve(const ServedRequest& request);
    Fault TakeFault(const std::string& path);

    int _port = 0;
    std::unique_ptr<Listener> _listener;
    mutable std::mutex _mutex;
    std::map<std::pair<std::string, std::string>, Route> _routes;
    std::vector<ScriptedFault> _script;
    std::deque<ServedRequest> _requests;
};
