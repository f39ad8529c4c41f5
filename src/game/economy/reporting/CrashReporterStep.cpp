/*
 * Starts crash reporting as a step of the start-up queue and leaves a trail of breadcrumbs about
 * the steps that follow. A player without an id yet gets a random temporary hash, shown in a tab
 * of the reports. UpdateActualUserID later replaces it with the real id. Each access to the
 * service is preceded by a check that it is running, so the game also works without it.
 */
#include "game/economy/reporting/CrashReporterStep.h"

#include "core/log/Log.h"
#include "core/reflection/Describe.h"
#include "game/economy/reporting/CrashReportLauncher.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/GameConfig.h"
#include "game/foundation/steps/ExecutionStepQueue.h"
#include "game/foundation/util/GitUtil.h"
#include "game/online/identity/CryptographyUtil.h"
#include "game/online/identity/UserIDService.h"
#include "platform/Platform.h"

namespace {

// The check is made for each breadcrumb, as the subscriptions outlast the step that made them.
void LeaveProcessBreadcrumb(const char* name, const CrashMetadata& metadata) {
    if (CrashReportLauncher::CrashReportEnabled())
        Platform::CrashReports()->LeaveBreadcrumb(name, BreadcrumbType::Process, metadata);
}

void LeaveStepBreadcrumb(const StepStateChangedEventArgs& change) {
    const ExecutionStep& step = *change.ExecutionStep;
    CrashMetadata metadata{{"step_name", step.StepName.empty() ? "none" : step.StepName},
                           {"step_type", step.GetType().Name()},
                           {"state", NameOf(change.StepState)}};
    // Only a finished step has a duration; in other states the entry is left out.
    if (change.StepState == StepStateChangedEventArgs::State::Finished)
        metadata["duration_milliseconds"] =
            ToText((change.FinishTime - change.StartTime).Ticks() / TimeSpan::TicksPerMillisecond);
    LeaveProcessBreadcrumb("ExecutionStep", metadata);
}

void LeaveQueueBreadcrumb(const StepQueueStateChangedEventArgs& change) {
    LeaveProcessBreadcrumb("StepQueue", {{"state", NameOf(change.State)}});
}

} // namespace

DESCRIBE(CrashReporterStep).Field("crashReportApiKey", &CrashReporterStep::crashReportApiKey);

GameStatic<std::string> CrashReporterStep::FirstLaunchTempUserHash;

void CrashReporterStep::StartupExecution(ExecutionStepQueue& queue, StepMetadata&) {
    if (crashReportApiKey.empty()) {
        Log::Error("The API key of CrashReporterStep is not specified.");
        return;
    }

    // Empty if the player has no id yet; the service then starts without one, and the temporary
    // hash stands in.
    const std::optional<std::string> userId = AppInterface::UserIDService->UserID(false);
    CrashReportLauncher::InitializeCrashReports(crashReportApiKey, userId, AppInterface::Config->IsProduction(),
                                                GitUtil::GitHash());
    if (!CrashReportLauncher::CrashReportEnabled())
        return;
    if (!userId)
        SetupTempUserID();
    // Comes after the checks above, so a queue is not observed when reporting did not start.
    SetupBreadcrumbs(queue);
}

void CrashReporterStep::SetupTempUserID() {
    // Kept in a static, so that UpdateActualUserID can tell later, without this step's object,
    // that a temporary id is in use.
    FirstLaunchTempUserHash = CryptographyUtil::GenerateRandomSha1Hash();
    if (CrashReportLauncher::CrashReportEnabled())
        Platform::CrashReports()->AddTab(FirstLaunchUserTabName, {{"temp_user_id", FirstLaunchTempUserHash}});
}

void CrashReporterStep::UpdateActualUserID(const std::string& userId) {
    // An empty hash means that the service got the real id at the start, or that the swap is
    // already done.
    if (!CrashReportLauncher::CrashReportEnabled() || FirstLaunchTempUserHash.empty())
        return;
    Platform::CrashReports()->RemoveTab(FirstLaunchUserTabName);
    Platform::CrashReports()->SetUserId(userId);
    // Clearing the hash turns further calls into no-ops.
    FirstLaunchTempUserHash.clear();
}

void CrashReporterStep::SetupBreadcrumbs(ExecutionStepQueue& queue) {
    // Both handlers are free functions without state, so the subscriptions need no owner to keep
    // alive. Calling this twice for one queue would leave each breadcrumb twice.
    queue.StepStateChanged.SubscribeUnowned(&LeaveStepBreadcrumb);
    queue.StepQueueStateChanged.SubscribeUnowned(&LeaveQueueBreadcrumb);
}
