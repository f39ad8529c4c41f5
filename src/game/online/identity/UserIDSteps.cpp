/*
 * Creates the identity service, starts its first login and afterwards replaces the temporary user
 * id in the reports. The steps share the service through AppInterface::UserIDService, so
 * UserIDInitStep must run before the other two.
 */
#include "game/online/identity/UserIDSteps.h"

#include "core/reflection/Describe.h"
#include "game/economy/analytics/CustomEvents.h"
#include "game/economy/reporting/CrashReporterStep.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/GameConfig.h"
#include "game/online/identity/UserIDServiceHandler.h"

DESCRIBE(UserIDInitStep);
DESCRIBE(UserIDStep);
DESCRIBE(PostUserIDStep);

void UserIDInitStep::StartupExecution(ExecutionStepQueue&, StepMetadata&) {
    _service = std::make_shared<UserIDService>(std::make_shared<UserIDServiceHandler>());
    // A plain pointer that owns nothing: it is valid only as long as this step holds _service.
    AppInterface::UserIDService = _service.get();
}

bool UserIDStep::StartupIsAsyncExecutionCompleted() const {
    // The optional is tested first because there is no task until the step has started. A finished
    // attempt is not enough, as it may have failed; the session check keeps the step waiting until
    // a later retry succeeds.
    return _firstAttempt && _firstAttempt->IsDone() && AppInterface::UserIDService->IsValidSession();
}

void UserIDStep::StartupExecution(ExecutionStepQueue&, StepMetadata&) {
    // Testers get a new account with each install, rather than their device's.
    _firstAttempt = AppInterface::UserIDService->StartInitializationAsync(!AppInterface::Config->IsQABuild());
}

void PostUserIDStep::StartupExecution(ExecutionStepQueue&, StepMetadata&) {
    // A copy, because the update clears it.
    const std::string temporaryId = CrashReporterStep::FirstLaunchTempUserHash;
    if (temporaryId.empty())
        return;
    CrashReporterStep::UpdateActualUserID(AppInterface::UserIDService->UserID(true).value_or(""));
    CustomEvents::LogAssociatedNewUser(temporaryId);
}
