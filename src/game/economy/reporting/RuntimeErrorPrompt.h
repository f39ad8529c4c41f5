#pragma once

#include "core/log/Log.h"
#include "game/foundation/steps/ExecutionStep.h"

#include <deque>
#include <mutex>

class Gui;
struct Rect;

/// Covers the screen with each logged error, one at a time, so that testers cannot miss any.
class RuntimeErrorPrompt : public Component {
public:
    void Enable();
    /// Also drops the errors that are waiting.
    void Disable();

protected:
    void OnStart() override;

private:
    void HandleLog(const LogEntry& entry);
    void Draw(Gui& gui);
    void DrawEntry(Gui& gui, const Rect& area, const LogEntry& entry);
    void DrawButtons(Gui& gui, const Rect& row);
    void Dismiss(size_t count);

    /// Guards `_logs`: any thread may log.
    std::mutex _mutex;
    std::deque<LogEntry> _logs;
    float _scrollOffset = 0;
    /// Last, so that it ends before what the listener uses.
    LogSubscription _subscription;
};

/// Puts up the error prompt, except in production.
class DiagnosticStep : public ExecutionStep, public IStartupStep {
public:
    void StartupExecution(ExecutionStepQueue& queue, StepMetadata& metadata) override;
};
