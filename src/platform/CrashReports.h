#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

using CrashMetadata = std::map<std::string, std::string>;

enum class BreadcrumbType { Manual, Process, Navigation };

struct CrashError {
    std::string errorClass;
    std::string message;
    /// The method of each line of the stack trace, innermost first; empty where it is unknown.
    std::vector<std::string> methods{};
};

struct CrashReport {
    std::vector<CrashError> errors;
    /// A short label of where it happened.
    std::string context{};
    std::map<std::string, CrashMetadata> tabs{};
};

struct CrashReportSettings {
    std::string apiKey;
    std::string releaseStage;
    std::optional<std::string> userId;
    /// The language runtime that the game runs on.
    std::string runtime;
    bool reportsUncaughtErrors = false;
    bool reportsErrorLogs = false;
    bool detectsAppNotResponding = false;
    bool tracksSessions = false;
    /// A log message is reported again only after this long.
    int secondsBetweenIdenticalLogs = 0;
    int maxBreadcrumbs = 0;
};

/// The crash-report service.
class ICrashReports {
public:
    using Editor = std::function<void(CrashReport&)>;

    // Where, under the device's cache folder, the service keeps what it has not sent yet.
    static constexpr const char* UnsentErrorReportsDirectory = "crash-reports-errors";
    static constexpr const char* UnsentNativeCrashesDirectory = "crash-reports-native";

    virtual ~ICrashReports() = default;

    virtual void Start(const CrashReportSettings& settings) = 0;
    virtual bool IsRunning() const = 0;

    virtual void SetUserId(const std::string& userId) = 0;
    /// The tab goes with every later report.
    virtual void AddTab(const std::string& name, const CrashMetadata& metadata) = 0;
    virtual void RemoveTab(const std::string& name) = 0;
    virtual void LeaveBreadcrumb(const std::string& name, BreadcrumbType type = BreadcrumbType::Manual,
                                 const CrashMetadata& metadata = {}) = 0;

    /// Reports an error that the game has handled. `edit` can add to that one report.
    virtual void Notify(const CrashError& error, const Editor& edit = {}) = 0;
    /// `edit` sees every report before it is sent, on any thread.
    virtual void BeforeEachReport(Editor edit) = 0;
};
