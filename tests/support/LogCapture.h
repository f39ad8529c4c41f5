#pragma once

#include "core/log/Log.h"

#include <mutex>
#include <vector>

/// A test fails if it logs an error or exception. After this call, those that contain `text` are accepted instead,
/// and the test fails unless it has logged one by its end. It may come before or after the error.
void ExpectError(std::string text);
/// Accepts such errors without requiring one.
void AllowError(std::string text);

/// Records what is logged while it lives.
class LogCapture {
public:
    LogCapture();

    static void ExpectError(std::string text) { ::ExpectError(std::move(text)); }
    static void AllowError(std::string text) { ::AllowError(std::move(text)); }

    std::vector<LogEntry> Entries() const;
    std::vector<std::string> Messages() const;
    std::vector<std::string> Messages(LogKind kind) const;
    std::vector<std::string> Warnings() const { return Messages(LogKind::Warning); }
    /// Errors and exceptions.
    std::vector<std::string> Errors() const;
    /// How many messages contain `text`.
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    void Clear();

private:
    std::vector<std::string> Select(const std::function<bool(const LogEntry&)>& accepts) const;

    mutable std::mutex _mutex;
    std::vector<LogEntry> _entries;
    LogSubscription _subscription;
};

/// Makes every test answer for the errors it logs, and prints the log only of tests that fail.
void InstallLogCheck();
