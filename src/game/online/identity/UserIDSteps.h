#pragma once

#include "game/foundation/steps/ExecutionStep.h"
#include "game/online/identity/UserIDService.h"

/// Makes the identity service, and keeps it for the life of the game. It runs early, so that the crash reporter can
/// start with the stored user id.
class UserIDInitStep : public ExecutionStep, public IStartupStep {
public:
    void StartupExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;

private:
    std::shared_ptr<UserIDService> _service;
};

/// Holds start-up until there is a session, however many retries that takes.
class UserIDStep : public ExecutionStep, public IStartupStep {
public:
    bool StartupIsAsyncExecution() const override { return true; }
    bool StartupIsAsyncExecutionCompleted() const override;
    void StartupExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;

private:
    std::optional<Task<>> _firstAttempt;
};

/// Tells the crash reporter and analytics who the temporary user of a first launch turned out to be.
class PostUserIDStep : public ExecutionStep, public IStartupStep {
public:
    void StartupExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;
};
