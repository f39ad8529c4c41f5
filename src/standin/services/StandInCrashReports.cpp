/*
 * Writes crash records to a journal, from error logs as well as from direct calls to `Notify`.
 * `Start` subscribes to the log; `OnLog` passes an error to `Notify` if `ShouldReport` lets it
 * through. `Notify` copies the session under the lock, lets the editors change the report and
 * appends the result. Tabs, breadcrumbs and editors gathered in the session go into each later
 * report until `Stop` clears them.
 */
#include "standin/services/StandInCrashReports.h"

#include "core/text/Strings.h"
#include "platform/Platform.h"

#include <nlohmann/json.hpp>

namespace {

/// Without the log's own frames. A frame that is only an address names no method.
std::vector<std::string> MethodsOf(const std::string& stackTrace) {
    std::vector<std::string> methods;
    for (const std::string& frame : Strings::Split(stackTrace, '\n', Strings::EmptyParts::Remove)) {
        // "Game.Run(Int32 x)" is cut to "Game.Run". A frame without a parenthesis still gets an
        // empty entry, so the depth of the stack can be seen.
        const size_t parameters = frame.find('(');
        if (!Strings::Contains(frame, "Log::"))
            methods.push_back(parameters == std::string::npos ? "" : frame.substr(0, parameters));
    }
    return methods;
}

const char* NameOf(BreadcrumbType type) {
    // Indexed by the enum's value, so the order must follow `BreadcrumbType`; a value past the end
    // makes `at` throw.
    constexpr std::array Names{"manual", "process", "navigation"};
    return Names.at(static_cast<size_t>(type));
}

} // namespace

std::vector<Json> StandInCrashReports::Reports() const {
    return _file.Read();
}

void StandInCrashReports::Stop() {
    _logSubscription.Reset();
    _session = {};
}

void StandInCrashReports::Start(const CrashReportSettings& settings) {
    // Starting again thus begins with an empty session and does not leave two subscriptions, which
    // would handle each log twice.
    Stop();
    _session.settings = settings;
    _logSubscription = Log::Subscribe([this](const LogEntry& entry) { OnLog(entry); });
}

void StandInCrashReports::SetUserId(const std::string& userId) {
    const std::lock_guard lock(_mutex);
    _session.settings.userId = userId;
}

void StandInCrashReports::AddTab(const std::string& name, const CrashMetadata& metadata) {
    const std::lock_guard lock(_mutex);
    _session.tabs[name] = metadata;
}

void StandInCrashReports::RemoveTab(const std::string& name) {
    const std::lock_guard lock(_mutex);
    _session.tabs.erase(name);
}

void StandInCrashReports::LeaveBreadcrumb(const std::string& name, BreadcrumbType type, const CrashMetadata& metadata) {
    const std::lock_guard lock(_mutex);
    _session.breadcrumbs.push_back({name, type, metadata});
    // With a limit of 3, the fourth breadcrumb pushes out the first.
    if (std::ssize(_session.breadcrumbs) > _session.settings.maxBreadcrumbs)
        _session.breadcrumbs.pop_front();
}

void StandInCrashReports::BeforeEachReport(Editor edit) {
    const std::lock_guard lock(_mutex);
    _session.editors.push_back(std::move(edit));
}

void StandInCrashReports::Notify(const CrashError& error, const Editor& edit) {
    std::unique_lock lock(_mutex);
    // A copy, so that the editors run without the lock and may themselves call methods that take
    // it, such as `AddTab`. What they change that way shows in the next report, not in this one.
    const Session session = _session;
    lock.unlock();

    CrashReport report{.errors = {error}, .tabs = session.tabs};
    for (const Editor& editor : session.editors)
        editor(report);
    // Runs after the session's editors and so has the last word.
    if (edit)
        edit(report);

    const std::optional<std::string>& userId = session.settings.userId;
    Json record = {{"time", Platform::Clock().UtcNow().ToString(DateFormats::IsoSeconds)},
                   {"releaseStage", session.settings.releaseStage},
                   {"runtime", session.settings.runtime},
                   {"user", userId ? Json(*userId) : Json()},
                   {"context", report.context},
                   {"tabs", report.tabs}};
    // The key comes into being with the first entry, so a report without errors has no "errors" at
    // all. The same goes for "breadcrumbs".
    for (const CrashError& each : report.errors)
        record["errors"].push_back({{"class", each.errorClass}, {"message", each.message}, {"methods", each.methods}});
    for (const Breadcrumb& each : session.breadcrumbs)
        record["breadcrumbs"].push_back(
            {{"name", each.name}, {"type", NameOf(each.type)}, {"metadata", each.metadata}});
    _file.TryAppend(record);
}

void StandInCrashReports::OnLog(const LogEntry& entry) {
    // `ShouldReport` comes last because it remembers the message, and it has released the lock
    // before `Notify` takes it.
    if (entry.IsError() && ShouldReport(entry))
        Notify({entry.kind == LogKind::Exception ? "Exception" : "Error", entry.message, MethodsOf(entry.stackTrace)},
               {});
}

bool StandInCrashReports::ShouldReport(const LogEntry& entry) {
    const std::lock_guard lock(_mutex);
    const CrashReportSettings& settings = _session.settings;
    if (!(entry.kind == LogKind::Exception ? settings.reportsUncaughtErrors : settings.reportsErrorLogs))
        return false;

    const TimeSpan now = Platform::Clock().Monotonic();
    const TimeSpan quietTime = TimeSpan::FromSeconds(settings.secondsBetweenIdenticalLogs);
    // Messages whose quiet time is over are forgotten first, so the insertion below succeeds only
    // for one not reported lately. With 60 seconds, the same message at 0, 30 and 60 is reported,
    // held back and reported again; the one held back does not prolong the wait. Only the message
    // is compared, not the stack trace.
    std::erase_if(_session.reportedLogs, [&](const auto& reported) { return now - reported.second >= quietTime; });
    return _session.reportedLogs.try_emplace(entry.message, now).second;
}
