/*
 * Fails a test for errors it logs without announcing them, and for announced ones that never come.
 * A single listener holds a LogCapture, empties it as a test starts, and at the test's end
 * compares it with the texts given to ExpectError and AllowError. LogCapture fills its vector from
 * a log subscription; a mutex guards that vector, and readers are given copies.
 */
#include "support/LogCapture.h"

#include "core/text/Strings.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <set>

namespace {

class LogCheck : public testing::EmptyTestEventListener {
public:
    // Set by InstallLogCheck, which must run before ExpectError or AllowError, since both go
    // straight through this pointer.
    static inline LogCheck* instance = nullptr;

    void Accept(std::string text, bool required) { _accepted.push_back({std::move(text), required}); }

private:
    struct Accepted {
        std::string text;
        bool required;
    };

    // GoogleTest calls this before it constructs the fixture, so texts accepted in a fixture's
    // constructor survive, while whatever was logged between tests is dropped.
    void OnTestStart(const testing::TestInfo&) override {
        _log.Clear();
        _accepted.clear();
    }

    void OnTestEnd(const testing::TestInfo& test) override {
        ReportUnexpectedErrors();
        // A skipped test may have stopped before the point where its expected error would be
        // logged.
        if (!test.result()->Skipped())
            ReportMissingErrors();
        // Comes last because the reports above can turn a passing test into a failed one.
        if (test.result()->Failed())
            PrintLog();
    }

    void ReportUnexpectedErrors() const {
        // An error in a frame callback repeats every frame; once is enough to read.
        std::set<std::string> reported;
        for (const LogEntry& entry : _log.Entries()) {
            const auto covers = [&](const Accepted& accepted) {
                return Strings::Contains(entry.message, accepted.text);
            };
            // The insert stands last, so a message enters the set only when it is reported: three
            // equal errors give one failure.
            if (entry.IsError() && std::ranges::none_of(_accepted, covers) && reported.insert(entry.message).second)
                ADD_FAILURE() << "Unexpected error in the log: " << entry.message;
        }
    }

    void ReportMissingErrors() const {
        const std::vector<std::string> errors = _log.Errors();
        for (const Accepted& accepted : _accepted) {
            const auto matches = [&](const std::string& error) { return Strings::Contains(error, accepted.text); };
            // Errors are not used up by a match. One "Cannot load file" satisfies both an expected
            // "load" and an expected "file".
            if (accepted.required && std::ranges::none_of(errors, matches))
                ADD_FAILURE() << "Expected an error in the log containing: " << accepted.text;
        }
    }

    void PrintLog() const {
        constexpr size_t MostLines = 60;
        const std::vector<std::string> messages = _log.Messages();
        // `last` must not be asked for more than the span holds: of 75 messages this prints the
        // final 60, of 10 all 10.
        for (const std::string& message : std::span(messages).last(std::min(messages.size(), MostLines)))
            std::printf("  log: %s\n", message.c_str());
    }

    LogCapture _log;
    std::vector<Accepted> _accepted;
};

} // namespace

void InstallLogCheck() {
    Log::MuteConsole();
    LogCheck::instance = new LogCheck;
    // The framework owns its listeners, and ends a test in reverse order, so ours runs before the result is printed.
    testing::UnitTest::GetInstance()->listeners().Append(LogCheck::instance);
}

void ExpectError(std::string text) {
    LogCheck::instance->Accept(std::move(text), true);
}

void AllowError(std::string text) {
    LogCheck::instance->Accept(std::move(text), false);
}

// The callback keeps `this`, which stays valid because the mutex member makes the class impossible
// to copy or move. The subscription is declared last, so the mutex and the vector exist before the
// first entry can arrive.
LogCapture::LogCapture()
    : _subscription(Log::Subscribe([this](const LogEntry& entry) {
          std::lock_guard lock(_mutex);
          _entries.push_back(entry);
      })) {}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(_mutex);
    return _entries;
}

std::vector<std::string> LogCapture::Messages() const {
    return Select([](const LogEntry&) { return true; });
}

std::vector<std::string> LogCapture::Messages(LogKind kind) const {
    return Select([kind](const LogEntry& entry) { return entry.kind == kind; });
}

std::vector<std::string> LogCapture::Errors() const {
    return Select(&LogEntry::IsError);
}

int LogCapture::Count(std::string_view text) const {
    const auto matches = [text](const LogEntry& entry) { return Strings::Contains(entry.message, text); };
    return static_cast<int>(Select(matches).size());
}

void LogCapture::Clear() {
    std::lock_guard lock(_mutex);
    _entries.clear();
}

// `accepts` runs with the mutex held, and the mutex is not recursive, so a predicate must not call
// back into the same capture.
std::vector<std::string> LogCapture::Select(const std::function<bool(const LogEntry&)>& accepts) const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> messages;
    for (const LogEntry& entry : _entries) {
        if (accepts(entry))
            messages.push_back(entry.message);
    }
    return messages;
}
