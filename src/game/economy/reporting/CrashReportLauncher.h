#pragma once

#include "platform/CrashReports.h"

/// Starts the crash-report service the way all our games use it.
namespace CrashReportLauncher {

/// While it is true, breadcrumbs can be left with `Platform::CrashReports()`.
bool CrashReportEnabled();
void InitializeCrashReports(const std::string& apiKey, const std::optional<std::string>& userId, bool isProduction,
                            const std::string& gitCommitHash);
void SetGitCommitHash(const std::string& gitCommitHash);
/// Labels the report with the method in which its first error arose.
void FormatCrashReport(CrashReport& report);

} // namespace CrashReportLauncher
