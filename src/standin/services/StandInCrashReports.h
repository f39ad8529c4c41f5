#pragma once

#include "core/log/Log.h"
#include "core/time/TimeSpan.h"
#include "platform/CrashReports.h"
#include "standin/backend/JsonLinesFile.h"

#include <deque>

/// The crash-report service. It writes handled errors and error logs to "crash-reports.jsonl"; it catches no signals
/// and watches for no hangs.
class StandInCrashReports : public ICrashReports {
public:
    explicit StandInCrashReports(const std::filesystem::path& folder) : _file(folder, "crash-reports") {}

    std::vector<Json> Reports() const;
    /// Forgets the session, as the end of the process would.
    void Stop();

    void Start(const CrashReportSettings& settings) override;
    bool IsRunning() const override { return static_cast<bool>(_logSubscription); }
    void SetUserId(const std::string& userId) override;
    void AddTab(const std::string& name, const CrashMetadata& metadata) override;
    void RemoveTab(const std::string& name) override;
    void LeaveBreadcrumb(const std::string& name, BreadcrumbType type, const CrashMetadata& metadata) override;
    void Notify(const CrashError& error, const Editor& edit) override;
    void BeforeEachReport(Editor edit) override;

private:
    struct Breadcrumb {
        std::string name;
        BreadcrumbType type;
        CrashMetadata metadata;
    };

    struct Session {
        CrashReportSettings settings;
        std::map<std::string, CrashMetadata> tabs;
        std::deque<Breadcrumb> breadcrumbs;
        std::vector<Editor> editors;
        /// When each recent log message was reported.
        std::map<std::string, TimeSpan> reportedLogs;
    };

    void OnLog(const LogEntry& entry);
    bool ShouldReport(const LogEntry& entry);

    JsonLinesFile _file;
    /// Guards the session: any thread may log.
    std::mutex _mutex;
    Session _session;
    /// Last, so that it ends before what the listener uses.
    LogSubscription _logSubscription;
};
