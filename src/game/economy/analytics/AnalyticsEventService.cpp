/*
 * Builds analytics records and sends them until the collector accepts them. The Log methods check
 * that Initialize has run, gather their data and put a finished form into the storage; they send
 * nothing themselves. OnUpdate walks the storage, starts a send for a record that has none, and
 * removes records whose send has finished. SendEvent repeats attempts with a pause between them,
 * so a record leaves the storage only after its task has ended without being cancelled.
 */
#include "game/economy/analytics/AnalyticsEventService.h"

#include "core/log/Log.h"
#include "core/reflection/Describe.h"
#include "core/text/Strings.h"
#include "game/economy/analytics/AnalyticsEvent.h"
#include "game/economy/analytics/CollectorProtocol.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/startup/SessionManager.h"
#include "game/online/identity/UserIDService.h"
#include "platform/Advertising.h"
#include "platform/Platform.h"

#include <nlohmann/json.hpp>

namespace {

constexpr size_t MaxDigitsPerVersionComponent = 2;

bool IsAndroid() {
    return Platform::Device().Facts().platform == RuntimePlatform::Android;
}

std::string OrUnknown(const std::string& text) {
    return text.empty() ? "unknown" : text;
}

// A model such as "iPhone12,1" becomes "iPhone"; one that names neither family is returned whole.
std::string DeviceFamily(const std::string& model) {
    for (const char* family : {"iPhone", "iPad"}) {
        if (Strings::Contains(model, family))
            return family;
    }
    return model;
}

// The callback may run later on Android, where the id has to be queried, but runs before this
// returns otherwise. With no attribution service it gets an empty text, which the callers turn
// into "unknown".
void WithAdvertisingId(const std::function<void(const std::string&)>& use) {
    IAttribution* attribution = Platform::Attribution();
    if (!attribution)
        use({});
    else if (IsAndroid())
        attribution->QueryAdvertisingId(use);
    else
        use(attribution->AdvertisingIdentifier());
}

// The source is taken by value: the copy shares its task with the caller's, and lives in the
// coroutine until the wait is over.
Routine FinishAfter(float seconds, TaskSource<> source) {
    co_await WaitRealSeconds(seconds);
    source.SetResult();
}

/// One attempt. True if the collector took the record.
Task<bool> TryPost(HttpRequest request, CancellationToken cancellation) {
    // Failures and cancellation both end as false instead of leaving the coroutine, so SendEvent
    // can simply try again. That also hides a cancellation, which is why SendEvent asks the token
    // itself.
    try {
        const Task<HttpResponse> sending = Platform::Http().SendAsync(std::move(request), cancellation);
        const HttpResponse response = co_await sending;
        // This test only decides about logging; whether the record counts as delivered depends on
        // IsSuccess.
        if (CollectorProtocol::IsError(response))
            Log::Error("Failed to send event, with response: " + CollectorProtocol::BodyAsAscii(response));
        co_return response.IsSuccess();
    } catch (const OperationCanceledException&) {
        // Whoever aborted the request needs no telling.
    } catch (const HttpRequestException& error) {
        Log::Error("Failed to send event, no response: {0}.", DescribeException(error));
    } catch (const std::exception& error) {
        Log::Error("Failed to send event. Error: {0}", DescribeException(error));
    }
    co_return false;
}

} // namespace

DESCRIBE(AnalyticsEventService).Field("secondsBetweenEventResends", &AnalyticsEventService::secondsBetweenEventResends);

GameStatic<std::string> AnalyticsEventService::server;

// Pads the components to two digits and joins them, so that versions compare as numbers: "1.2.3"
// becomes "010203" and then 10203, while "1.12.0" becomes 11200. Versions are comparable only with
// the same number of components, as "1.2" gives just 102. A component of three digits or one that
// is not a number throws.
int AnalyticsEventService::ClientVersion() {
    std::string digits;
    for (const std::string& part : Strings::Split(Platform::Device().Facts().appVersion, '.')) {
        if (part.size() > MaxDigitsPerVersionComponent)
            throw ConfigurationException(
                Format("Each component of the version is not allowed to have more than {0} digits.",
                       MaxDigitsPerVersionComponent));
        digits.append(MaxDigitsPerVersionComponent - part.size(), '0').append(part);
    }
    const std::optional<int> version = Strings::ParseInt(digits);
    if (!version)
        throw ConfigurationException("Failed to parse version string: " + digits);
    return *version;
}

// The storage must be set before anything is logged; until then OnUpdate does nothing either.
void AnalyticsEventService::Initialize(std::string game, IAnalyticsEventServiceStorage& storage) {
    _game = std::move(game);
    _storage = storage;
}

void AnalyticsEventService::LogPlayerIdentifier() {
    if (!CanLog("PlayerIdentifier"))
        return;
    WithAdvertisingId(Weak(this, [this](const std::string& advertisingId) {
        Store("player_identifiers_data", {{"asid", OrUnknown(advertisingId)}});
    }));
}

void AnalyticsEventService::LogNewUser() {
    if (!CanLog("NewUser"))
        return;
    WithAdvertisingId(Weak(this, [this](const std::string& advertisingId) {
        const DeviceFacts& device = Platform::Device().Facts();
        const Json user = {{"dev_name", DeviceFamily(device.model)},
                           {"dev_ver", OrUnknown(device.model)},
                           {"os_version", device.operatingSystem},
                           {"hw_udid", OrUnknown(advertisingId)}};
        // The user data goes in as JSON text, not as a nested object, because a record's form
        // holds texts. Store then writes the whole form as JSON once more.
        Json form = {{"new_user_data", WriteJson(user)}};
        AddSender(form);
        Store(form);
    }));
}

void AnalyticsEventService::LogSession() {
    if (!CanLog("Session"))
        return;
    const SessionManager& session = *AppInterface::SessionManager;
    Store("session_data", {{"session_id", session.SessionNumber()},
                           {"start", CollectorProtocol::Timestamp(session.SessionStartTime())},
                           {"client_ver", ClientVersion()}});
}

void AnalyticsEventService::LogCustomEvent(const std::string& customEventType,
                                           const AnalyticsFields& supplementaryCustomFields) {
    if (!CanLog(customEventType))
        return;
    const int sessionNumber = AppInterface::SessionManager->SessionNumber();
    const int32_t now = CollectorProtocol::Timestamp(Platform::Clock().OffsetNow());
    // Session, time and version are fixed when the event is logged, so a record delivered late
    // still describes the moment it arose.
    const Json baseFields = {{"type", customEventType}, {"session_id", sessionNumber}, {"client_ver", ClientVersion()}};
    Store("events", CollectorProtocol::CustomEvents(sessionNumber, now, baseFields, supplementaryCustomFields));
}

bool AnalyticsEventService::CanLog(const std::string& what) const {
    // A record logged too early is dropped with an error, not kept for later.
    if (!IsInitialized())
        Log::Error("Trying to log {0} before AnalyticsEventService is initialized.", what);
    return IsInitialized();
}

void AnalyticsEventService::AddSender(Json& form) const {
    const std::optional<std::string> playerId = AppInterface::UserIDService->UserID(true);
    form["game"] = _game;
    // Without a player id the field is still there, but null.
    form["player_id"] = playerId ? Json(*playerId) : Json();
    form["os_name"] = IsAndroid() ? "android" : "ios";
}

void AnalyticsEventService::Store(const char* fieldName, const Json& data) {
    Json form;
    AddSender(form);
    form[fieldName] = WriteJson(data);
    Store(form);
}

void AnalyticsEventService::Store(const Json& form) {
    // The new record has no send task, which is how the next OnUpdate knows to start one.
    const auto event = std::make_shared<AnalyticsEvent>();
    event->json = WriteJson(form);
    _storage->AddUnacknowledgedEvent(event);
}

void AnalyticsEventService::OnUpdate() {
    if (!_storage)
        return;

    // Finished records are collected first and removed after the loop, because removing them from
    // the storage's list while walking it would invalidate the iteration.
    std::vector<std::shared_ptr<AnalyticsEvent>> ended;
    for (const std::shared_ptr<AnalyticsEvent>& event : _storage->GetUnacknowledgedEvents()) {
        // A cancelled send has delivered nothing, so it is started anew. This test must come
        // before IsDone, or a cancelled record could be taken for a delivered one.
        if (!event->SendTask || event->SendTask->IsCanceled())
            event->SendTask = SendEvent(event);
        else if (event->SendTask->IsDone())
            ended.push_back(event);
    }
    for (const std::shared_ptr<AnalyticsEvent>& event : ended)
        _storage->RemoveUnacknowledgedEvent(*event);
}

// Returns only after the collector has taken the record; cancellation and the loss of the service
// leave by exception. The record is held by shared pointer, so it outlives its place in the
// storage while a send is running.
Task<> AnalyticsEventService::SendEvent(std::shared_ptr<AnalyticsEvent> event, CancellationToken cancellation) {
    // The component can be destroyed while an attempt or a pause is awaited, so the coroutine asks
    // this reference before it touches the service again.
    const Ref<AnalyticsEventService> self = this;
    // Read once at the start, so a changed interval applies only to sends started afterwards.
    const float resendSeconds = secondsBetweenEventResends;
    while (self) {
        // Offline, no attempt is made and the timestamp stays as it was; the loop just waits and
        // looks again.
        if (Platform::Device().IsNetworkReachable()) {
            event->lastAttemptedSendTimestamp = Platform::Clock().UtcNow();
            // With exceptions switched off, text that cannot be parsed yields a discarded value
            // instead of a throw.
            const Json form = Json::parse(event->json, nullptr, false);
            const Task<bool> attempt = TryPost(CollectorProtocol::MakeRequest(server, form), cancellation);
            if (co_await attempt)
                co_return;
        }
        // An aborted attempt looks like an ordinary failure here, so without this check a
        // cancelled send would go on retrying.
        cancellation.ThrowIfCancellationRequested();
        if (self)
            co_await Delay(resendSeconds);
    }
    // Not a success: a record whose send merely ended would be taken out of the store.
    throw OperationCanceledException("The analytics service is gone.");
}

// Bridges a routine to a task: FinishAfter waits in real seconds and completes the source, which
// ends the task that SendEvent awaits.
Task<> AnalyticsEventService::Delay(float seconds) {
    const TaskSource<> source;
    StartRoutine(FinishAfter(seconds, source));
    return source.GetTask();
}
