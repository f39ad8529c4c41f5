/*
 * Sends test messages down each reporting route: the error log, a crash report and breadcrumbs.
 * The report and breadcrumb routes ask RunningService for the service first and stop when it
 * returns null, while the log route does not need the service.
 */
#include "game/economy/reporting/CrashUtil.h"

#include "core/log/Log.h"
#include "game/economy/reporting/CrashReportLauncher.h"
#include "platform/Platform.h"

namespace {

/// Logs an error if it does not run.
ICrashReports* RunningService() {
    if (CrashReportLauncher::CrashReportEnabled())
        return Platform::CrashReports();
    Log::Error("The crash-report service is not initialized.");
    return nullptr;
}

} // namespace

void CrashUtil::InvokeLogError() {
    Log::Error("CrashUtil Call to Debug.LogError for testing.");
}

void CrashUtil::InvokeCrashReportNotify() {
    if (ICrashReports* service = RunningService())
        service->Notify({"InvalidOperationException", "Test error"});
}

void CrashUtil::InvokeCrashReportBreadcrumbCrumbA() {
    LeaveCrashReportBreadcrumb("A", false);
}

void CrashUtil::InvokeCrashReportBreadcrumbB() {
    LeaveCrashReportBreadcrumb("B", false);
}

void CrashUtil::InvokeCrashReportBreadcrumbCWithParams() {
    LeaveCrashReportBreadcrumb("C", true);
}

// With the service off, the only trace of a call is the error that RunningService logs.
void CrashUtil::LeaveCrashReportBreadcrumb(const std::string& desc, bool additionalData) {
    ICrashReports* service = RunningService();
    if (!service)
        return;
    // The prefix marks the crumb as a test one: "B" is left as "Test Breadcrumb B".
    const std::string name = "Test Breadcrumb " + desc;
    if (additionalData)
        service->LeaveBreadcrumb(name, BreadcrumbType::Navigation, {{"test_data", "blah"}});
    else
        service->LeaveBreadcrumb(name);
}
