/*
 * Listens on the loopback address and answers requests from mounted routes or scripted faults.
 * `Listener` owns the library's server and its listening thread, and passes each request as a
 * `ServedRequest` to `LoopbackServer::Serve`. That notes the request and picks the route and the
 * fault under the mutex, then runs them without it, so routes must do their own locking. Stopping
 * destroys only the `Listener`; routes, scripts, remembered requests and the port stay for the
 * next `Start`.
 */
#include "standin/server/LoopbackServer.h"

#include "core/text/Format.h"
#include "standin/server/Answers.h"

#include <httplib.h>

namespace {

constexpr const char* Host = "127.0.0.1";
constexpr size_t Threads = 4;
constexpr size_t MaxBodyBytes = 4 << 20;
constexpr size_t RequestsRemembered = 256;

ServedRequest Received(const httplib::Request& request, std::string body, CancellationToken stopping) {
    // For "/a?b=1" the query is "b=1"; without a "?" it is empty.
    const size_t mark = request.target.find('?');
    ServedRequest served{
        request.method,  request.path,       mark == std::string::npos ? "" : request.target.substr(mark + 1), {},
        std::move(body), std::move(stopping)};
    for (const auto& [name, value] : request.headers)
        served.headers.push_back({name, value});
    return served;
}

void Send(HttpResponse answer, httplib::Response& response) {
    response.status = answer.status;
    response.body = std::move(answer.body);
    for (const auto& [name, value] : answer.headers)
        response.set_header(name, value);
}

} // namespace

struct LoopbackServer::Listener {
    Listener(LoopbackServer& owner, int& port) {
        // The handlers have to be registered before the thread below starts to listen.
        Answer(owner);
        server.new_task_queue = [] { return new httplib::ThreadPool(Threads); };
        server.set_payload_max_length(MaxBodyBytes);
        server.set_tcp_nodelay(true);
        // An idle connection would hold a thread, and hold up stopping.
        server.set_keep_alive_max_count(1);
        // `port` refers to the owner's `_port`. It is 0 at first, which takes a free port; the
        // number found is written back, so a later `Start` binds the same one and `Url` stays
        // true.
        port = Bind(port);

        thread = std::thread([this] { server.listen_after_bind(); });
        // A stop that comes before the server runs would be lost.
        while (!server.is_running())
            std::this_thread::yield();
    }

    ~Listener() {
        // Cancelling comes first because it wakes faults that are waiting, such as `Stall`.
        // Otherwise the join would have to wait for them to run out.
        stopping.Cancel();
        server.stop();
        thread.join();
    }

    void Answer(LoopbackServer& owner) {
        server.Get(".*", [this, &owner](const httplib::Request& request, httplib::Response& response) {
            Send(owner.Serve(Received(request, "", stopping.Token())), response);
        });
        // The body is read here because the library, left to itself, refuses forms of more than 8 KB.
        const auto withBody = [this, &owner](const httplib::Request& request, httplib::Response& response,
                                             const httplib::ContentReader& read) {
            std::string body;
            const auto append = [&](const char* bytes, size_t count) {
                // Returning false ends the reading, and the request is then answered with 400.
                return body.append(bytes, count).size() <= MaxBodyBytes;
            };
            if (request.is_multipart_form_data() || !read(append))
                return Send(Answers::Error(400, "InvalidRequest", "The body cannot be read."), response);
            Send(owner.Serve(Received(request, std::move(body), stopping.Token())), response);
        };
        server.Post(".*", withBody).Put(".*", withBody);
    }

    int Bind(int port) {
        // In place of the library's option, which would let another process share the port.
        server.set_socket_options([this](socket_t opened) {
            const int yes = 1;
            // Lets `Start` take the same port soon after `Stop`, while old connections may still
            // linger in the system.
            setsockopt(opened, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            // Kept for the second call of `listen` below, which needs the raw socket.
            socket = opened;
        });
        const int bound = port == 0 ? server.bind_to_any_port(Host) : server.bind_to_port(Host, port) ? port : -1;
        if (bound < 0)
            throw IOException(Format("The local stand-in server cannot listen on {0}:{1}.", Host, port));
        // The library's own backlog is so short that a burst of analytics records would be kept waiting for seconds.
        listen(socket, SOMAXCONN);
        return bound;
    }

    httplib::Server server;
    socket_t socket = INVALID_SOCKET;
    CancellationSource stopping;
    std::thread thread;
};

std::string ServedRequest::Header(std::string_view name) const {
    const HttpHeader* header = FindHeader(headers, name);
    return header ? header->value : "";
}

LoopbackServer::LoopbackServer() {
    Start();
}

LoopbackServer::~LoopbackServer() {
    Stop();
}

std::string LoopbackServer::Url() const {
    return Format("http://{0}:{1}", Host, _port);
}

void LoopbackServer::Mount(const std::string& method, const std::string& path, Route route) {
    const std::lock_guard lock(_mutex);
    // Mounting the same method and path again replaces the route.
    _routes[{method, path}] = std::move(route);
}

void LoopbackServer::Stop() {
    _listener.reset();
}

void LoopbackServer::Start() {
    // Does nothing while the server is already listening.
    if (!_listener)
        _listener = std::make_unique<Listener>(*this, _port);
}

void LoopbackServer::Script(std::string pathPrefix, Fault fault, int times) {
    const std::lock_guard lock(_mutex);
    // A count of 0 must not get in: `TakeFault` would lower it to -1, which is `UntilHealed`, and
    // the fault would never run out.
    if (times != 0)
        _script.push_back({std::move(pathPrefix), std::move(fault), times});
}

void LoopbackServer::Heal() {
    const std::lock_guard lock(_mutex);
    _script.clear();
}

std::vector<ServedRequest> LoopbackServer::Requests(std::string_view pathPrefix) const {
    const std::lock_guard lock(_mutex);
    std::vector<ServedRequest> matching;
    std::ranges::copy_if(_requests, std::back_inserter(matching),
                         [&](const ServedRequest& request) { return request.path.starts_with(pathPrefix); });
    return matching;
}

HttpResponse LoopbackServer::Serve(const ServedRequest& request) {
    std::unique_lock lock(_mutex);
    // Noted before it is answered, so requests that fail or match no route are remembered too.
    _requests.push_back(request);
    if (_requests.size() > RequestsRemembered)
        _requests.pop_front();
    // Routes match the whole path, whereas faults match a prefix. The route is copied, so it can
    // run after the lock is released.
    const auto mounted = _routes.find({request.method, request.path});
    Route route = [](const ServedRequest&) { return Answers::Error(404, "NotFound", "No such operation."); };
    if (mounted != _routes.end())
        route = mounted->second;
    // Taken under the lock, so that two requests at once cannot both use up the same last turn.
    const Fault fault = TakeFault(request.path);
    // Held any longer, the lock would let one slow route or stalled fault block all other
    // requests.
    lock.unlock();

    try {
        return fault ? fault(request, route) : route(request);
    } catch (const Refusal& refusal) {
        return Answers::Error(refusal.status, refusal.code, refusal.Message());
    } catch (const std::exception& error) {
        return Answers::Error(500, "InternalFailure", error.what());
    }
}

Fault LoopbackServer::TakeFault(const std::string& path) {
    // The earliest matching script wins, so one that lasts until healed hides later ones for the
    // same paths.
    const auto next =
        std::ranges::find_if(_script, [&](const ScriptedFault& step) { return path.starts_with(step.pathPrefix); });
    if (next == _script.end())
        return nullptr;
    // Copied first, because erasing the step destroys its fault. A step with `times` 2 drops to 1
    // on the first request and is erased on the second.
    const Fault fault = next->fault;
    if (next->times != UntilHealed && --next->times == 0)
        _script.erase(next);
    return fault;
}
