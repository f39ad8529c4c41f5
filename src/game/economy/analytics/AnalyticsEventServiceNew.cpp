/*
 * Turns queued custom events, new-user data and session data into form posts and writes results to
 * the log. `LogCustomEvent` only fills the queue; the fixed update starts `Drain`, which sends a
 * pending new-user record and then works through the queue. The form builders make a record,
 * `Post` sends it and folds exceptions and error statuses into an `Outcome`, and the `Log...Async`
 * methods report that. Custom and session forms read `AppInterface::SessionManager`, so it must be
 * set by then.
 */
#include "game/economy/analytics/AnalyticsEventServiceNew.h"

#include "core/log/Log.h"
#include "core/reflection/Describe.h"
#include "game/economy/analytics/AnalyticsEventService.h"
#include "game/economy/analytics/CollectorProtocol.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/startup/SessionManager.h"
#include "platform/Platform.h"

#include <nlohmann/json.hpp>

namespace {

/// How a post ended.
struct Outcome {
    HttpResponse response;
    /// What to log if the request failed or was answered with an error.
    std::optional<std::string> error;
};

// The parameters are taken by value because a coroutine keeps its own copies of them, while a
// reference could outlive the caller's temporary during the wait. The request is built inside the
// `try`, so a form that `MakeRequest` rejects ends up in `error` just as a failed connection does.
Task<Outcome> Post(std::string server, Json form, CancellationToken cancellation) {
    Outcome outcome;
    try {
        const Task<HttpResponse> sending =
            Platform::Http().SendAsync(CollectorProtocol::MakeRequest(server, form), cancellation);
        outcome.response = co_await sending;
        if (CollectorProtocol::IsError(outcome.response))
            outcome.error = CollectorProtocol::BodyAsAscii(outcome.response);
    } catch (const std::exception& error) {
        outcome.error = DescribeException(error);
    }
    co_return outcome;
}

Json Sender() {
    return {{"game", "merge"}, {"player_id", Platform::Device().Facts().uniqueIdentifier}, {"os_name", "ios"}};
}

// `user` is written out as text first, because the collector form takes only texts and nulls; a
// nested object would make `MakeRequest` throw.
Json NewUserForm(const std::string& country) {
    const DeviceFacts& device = Platform::Device().Facts();
    const Json user = {
        {"country", country}, {"dev_name", device.name}, {"dev_ver", device.model}, {"os_version", "ios"}};
    Json form = {{"new_user_data", WriteJson(user)}};
    form.update(Sender());
    return form;
}

// `ts` is the start of the session, not the moment the event was queued. The event data begins
// with `type`, so a field of that name would replace the event type.
Json CustomForm(const AnalyticsEventServiceNew::CustomEvent& event) {
    const SessionManager& session = *AppInterface::SessionManager;
    Json form = Sender();
    form["events"] = WriteJson(CollectorProtocol::CustomEvents(session.SessionNumber(),
                                                               CollectorProtocol::Timestamp(session.SessionStartTime()),
                                                               {{"type", event.customEventType}}, event.fields));
    return form;
}

Json SessionForm() {
    const SessionManager& session = *AppInterface::SessionManager;
    Json form = Sender();
    form["session_data"] = WriteJson({{"session_id", session.SessionNumber()},
                                      {"start", CollectorProtocol::Timestamp(session.SessionStartTime())},
                                      {"dc_version", Platform::Device().Facts().appVersion}});
    return form;
}

/// For the statuses that are neither a success nor an error.
std::string StatusName(int status) {
    static const std::map<int, std::string> Names = {
        {300, "MultipleChoices"},   {301, "MovedPermanently"}, {302, "Found"},
        {303, "SeeOther"},          {304, "NotModified"},      {305, "UseProxy"},
        {307, "TemporaryRedirect"}, {308, "PermanentRedirect"}};
    // A status that is not in the table is shown as its number, such as 306.
    const auto found = Names.find(status);
    return found == Names.end() ? ToText(status) : found->second;
}

} // namespace

DESCRIBE(AnalyticsEventServiceNew)
    .Field("server", &AnalyticsEventServiceNew::server)
    .Field("sessionIdentifier", &AnalyticsEventServiceNew::sessionIdentifier);

GameStatic<Ref<AnalyticsEventServiceNew>> AnalyticsEventServiceNew::instance;
GameStatic<std::string> AnalyticsEventServiceNew::countryLookupUrl;

// The first component to be created stays the shared instance; a later one destroys its own owner.
void AnalyticsEventServiceNew::OnCreated() {
    if (instance)
        Destroy(Owner());
    else
        instance = this;
}

void AnalyticsEventServiceNew::OnDisabled() {
    // Only the registered component clears the entry, so disabling a duplicate leaves the first
    // one reachable.
    if (instance == this)
        instance = nullptr;
}

void AnalyticsEventServiceNew::LogCustomEvent(std::string customEventType, AnalyticsFields fields) {
    _customEventQueue.push_back({std::move(customEventType), std::move(fields)});
}

void AnalyticsEventServiceNew::OnFixedUpdate() {
    const Ref<SessionManager>& session = AppInterface::SessionManager;
    // Nothing is sent until there is a session manager, which `Drain` dereferences. A tick with
    // the user logged and an empty queue starts no coroutine.
    if (session && (!session->HasLoggedUser() || !_customEventQueue.empty()))
        Drain();
}

Task<> AnalyticsEventServiceNew::Drain() {
    // The component may be destroyed during a wait, so `self` is tested before the queue is
    // touched again.
    const Ref<AnalyticsEventServiceNew> self = this;
    if (!AppInterface::SessionManager->HasLoggedUser()) {
        // Set before the wait, because the next fixed update would otherwise find the flag still
        // unset and send a second new-user record.
        AppInterface::SessionManager->SetHasLoggedUser(true);
        const Task<> posting = LogNewUserAsync();
        co_await posting;
    }
    while (self && !_customEventQueue.empty()) {
        const Task<> posting = LogCustomEventAsync(std::move(_customEventQueue.front()));
        // Removed before the wait, so that a drain started by a later fixed update takes the next
        // event and not this one again.
        _customEventQueue.pop_front();
        co_await posting;
    }
}

std::string AnalyticsEventServiceNew::Server() const {
    return server.empty() ? AnalyticsEventService::server : server;
}

Task<> AnalyticsEventServiceNew::LogNewUserAsync(CancellationToken cancellation) const {
    // Read before the country lookup, so that no member is needed once the coroutine resumes. If
    // the lookup throws, no record is posted and the exception passes to the awaiting caller.
    const std::string address = Server();
    const std::string country = co_await QueryCountry();
    const Task<Outcome> posting = Post(address, NewUserForm(country), cancellation);
    const Outcome outcome = co_await posting;
    if (outcome.error)
        Log::Error("Error Getting Response" + *outcome.error);
    else if (outcome.response.IsSuccess())
        Log::Info("Sending new user event succeeded.");
}

Task<> AnalyticsEventServiceNew::LogCustomEventAsync(CustomEvent customEvent, CancellationToken cancellation) const {
    const Json form = CustomForm(customEvent);
    const Task<Outcome> posting = Post(Server(), form, cancellation);
    const Outcome outcome = co_await posting;

    // `customEvent` is a by-value parameter held by the coroutine, so this reference is still
    // valid after the wait.
    const std::string& type = customEvent.customEventType;
    const int status = outcome.response.status;
    // There are three endings: an exception or a status from 400 up sets `error`, a success is
    // logged as information, and what remains, such as 302, is logged with its name.
    if (outcome.error)
        Log::Error("Error while sending custom event of type '{0}'.\n\n{1}\n\n{2}", type, WriteJson(form),
                   *outcome.error);
    else if (outcome.response.IsSuccess())
        Log::Info("Sending custom event of type '{0}' succeeded.\n\n{1}", type, WriteJson(form));
    else
        Log::Error("Failed to send custom event of type '{0}'. Response code: {1} ({2})\n\n{3}", type, status,
                   StatusName(status), WriteJson(form));
}

Task<> AnalyticsEventServiceNew::LogSessionAsync(CancellationToken cancellation) const {
    const Json form = SessionForm();
    const Task<Outcome> posting = Post(Server(), form, cancellation);
    const Outcome outcome = co_await posting;
    if (outcome.error)
        Log::Error("Error while logging end of session.\n\n{0}\n\n{1}", WriteJson(form), *outcome.error);
    else if (outcome.response.IsSuccess())
        Log::Info("Sending session event succeeded.");
}

Task<std::string> AnalyticsEventServiceNew::QueryCountry() {
    HttpRequest request;
    request.url = countryLookupUrl;
    const Task<HttpResponse> sending = Platform::Http().SendAsync(request);
    const HttpResponse response = co_await sending;

    // With exceptions turned off, `parse` yields a discarded value for bad text, and `find` on
    // anything but an object gives `end()`. So an unreadable body, a missing code and a code that
    // is not text all reach the same `throw`: `{"countryCode":"DE"}` returns DE,
    // `{"countryCode":null}` throws.
    const Json answer = Json::parse(response.body, nullptr, false);
    const auto country = answer.find("countryCode");
    if (!response.IsSuccess() || country == answer.end() || !country->is_string())
        throw Exception("Could not query country.");
    co_return country->get<std::string>();
}
