/*
 * Configures and starts the platform's crash service, then has the last session's abrupt end
 * reported through it. The order in InitializeCrashReports matters, as each stage relies on the
 * one before. Without a service it does nothing, and no marker is kept either.
 */
#include "game/economy/reporting/CrashReportLauncher.h"

#include "core/log/Log.h"
#include "game/economy/reporting/AbruptTerminationObserver.h"
#include "platform/Platform.h"

bool CrashReportLauncher::CrashReportEnabled() {
    return Platform::CrashReports() && Platform::CrashReports()->IsRunning();
}

void CrashReportLauncher::InitializeCrashReports(const std::string& apiKey, const std::optional<std::string>& userId,
                                                 bool isProduction, const std::string& gitCommitHash) {
    ICrashReports* service = Platform::CrashReports();
    if (!service)
        return;

    // Before the start, at which the service sends what it had left over.
    const auto previousSession = AbruptTerminationObserver::PreviousTerminationSessionData();

    service->Start({.apiKey = apiKey,
                    .releaseStage = isProduction ? "production" : "development",
                    .userId = userId,
                    .runtime = "C++ " __VERSION__,
                    .reportsUncaughtErrors = true,
                    .reportsErrorLogs = true,
                    .detectsAppNotResponding = true,
                    .tracksSessions = true,
                    .secondsBetweenIdenticalLogs = 30,
                    .maxBreadcrumbs = 25});
    // Needs a running service, so it cannot come before Start.
    SetGitCommitHash(gitCommitHash);
    // Set before the observer is created, so that the report of an abrupt termination passes
    // through it as well.
    service->BeforeEachReport(&FormatCrashReport);

    // The observer writes this session's marker and may send a report at once, so it comes last.
    SceneObject::Create("CrashReportLifeCycle").AddComponent<AbruptTerminationObserver>().Initialize(previousSession);
}

void CrashReportLauncher::SetGitCommitHash(const std::string& gitCommitHash) {
    if (!CrashReportEnabled())
        Log::Error("CrashReportLauncher must be initialized before the git commit hash is set.");
    else if (!gitCommitHash.empty())
        Platform::CrashReports()->AddTab("git", {{"commit", gitCommitHash}});
}

// A report without errors, or whose first error has no named method on top, keeps the context it
// had.
void CrashReportLauncher::FormatCrashReport(CrashReport& report) {
    if (report.errors.empty())
        return;
    const std::vector<std::string>& methods = report.errors.front().methods;
    if (!methods.empty() && !methods.front().empty())
        report.context = methods.front();
}
