/*
 * Hooks one shared performance logger into the app's start-up, resume and background steps. The
 * start-up step creates it and stores it in AppInterface, where the other methods here find it
 * without a null check, so that step must run before them.
 */
#include "game/economy/performance/PerformanceSteps.h"

#include "core/reflection/Describe.h"
#include "game/economy/performance/PerformanceLogger.h"
#include "game/foundation/AppInterface.h"

DESCRIBE(StartupPerformanceLoggerStep);
DESCRIBE(PerformanceLoggerStep);

void StartupPerformanceLoggerStep::StartupExecution(ExecutionStepQueue& queue, StepMetadata&) {
    AppInterface::PerformanceLogger = &SceneObject::Create("PerformanceLogger").AddComponent<PerformanceLogger>();
    AppInterface::PerformanceLogger->SetupStartupMonitoring(queue, false);
}

// Reuses the logger that start-up created; a second component would not know the first one's
// session.
void StartupPerformanceLoggerStep::ResumeExecution(ExecutionStepQueue& queue, StepMetadata&) {
    AppInterface::PerformanceLogger->SetupStartupMonitoring(queue, true);
}

void PerformanceLoggerStep::StartupExecution(ExecutionStepQueue&, StepMetadata&) {
    AppInterface::PerformanceLogger->SetupNewSessionMonitoring();
}

void PerformanceLoggerStep::ResumeExecution(ExecutionStepQueue&, StepMetadata&) {
    AppInterface::PerformanceLogger->SetupNewSessionMonitoring();
}

void PerformanceLoggerStep::BackgroundExecution(ExecutionStepQueue&, StepMetadata&) {
    AppInterface::PerformanceLogger->LogPerformanceOnBackground();
}
