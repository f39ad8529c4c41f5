#pragma once

#include <string>

/// Harmless ways for a tester to see that crash reporting works.
namespace CrashUtil {

void InvokeLogError();
void InvokeCrashReportNotify();
void InvokeCrashReportBreadcrumbCrumbA();
void InvokeCrashReportBreadcrumbB();
void InvokeCrashReportBreadcrumbCWithParams();
void LeaveCrashReportBreadcrumb(const std::string& desc, bool additionalData);

} // namespace CrashUtil
