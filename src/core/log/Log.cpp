/*
 * Sends log entries to standard error and to subscribed listeners. The overloads of Log::Write and
 * Log::Exception end in one Write, which builds the entry, then prints it and notifies listeners
 * under the journal's mutex. Subscribe hands out an id wrapped in a LogSubscription, and that
 * object's Reset removes the listener again under the same mutex.
 */
#include "core/log/Log.h"

#include "core/Exception.h"
#include "core/text/Demangle.h"

#include <cstdio>
#include <dlfcn.h>
#include <execinfo.h>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

namespace {

struct Journal {
    // Recursive, because a listener may log or unsubscribe.
    std::recursive_mutex mutex;
    // Ordered by id, so listeners run in the order they subscribed. Ids start at 1, which leaves 0
    // to mean no subscription.
    std::map<int, std::function<void(const LogEntry&)>> listeners;
    int lastId = 0;
    // Read and written under the mutex, so a Write that finds it true was called from within a
    // listener's run on the same thread.
    bool notifying = false;
    std::optional<LogKind> consoleLevel = LogKind::Info;
};

Journal& TheJournal() {
    // Never destroyed, so that the destructors of other statics can still log.
    static Journal& journal = *new Journal;
    return journal;
}

/// A function's name where the program exports it, and otherwise a place that addr2line can look up.
std::string DescribeFrame(const void* address) {
    Dl_info found{};
    if (!dladdr(address, &found))
        return "?";
    if (found.dli_sname)
        return Demangle(found.dli_sname);
    // An offset from the module's load address stays the same from run to run, unlike the address
    // itself.
    const ptrdiff_t offset = static_cast<const char*>(address) - static_cast<const char*>(found.dli_fbase);
    return Format("{0}+0x{1:x}", std::filesystem::path(found.dli_fname).filename(), offset);
}

std::string StackTrace() {
    constexpr int MostFrames = 16;
    std::array<void*, MostFrames> frames{};
    const int count = backtrace(frames.data(), MostFrames);
    std::string trace;
    // Frame 0 is this function itself.
    for (int i = 1; i < count; ++i)
        trace += DescribeFrame(frames[i]) + '\n';
    return trace;
}

void Print(const LogEntry& entry) {
    // Indexed by LogKind, so the order must match the enum.
    constexpr std::array Labels{"", "warning: ", "error: ", "error: "};
    std::fprintf(stderr, "%s%s\n", Labels[static_cast<size_t>(entry.kind)], entry.message.c_str());
}

void Notify(Journal& journal, const LogEntry& entry) {
    journal.notifying = true;
    for (auto next = journal.listeners.begin(); next != journal.listeners.end();) {
        // A copy, because the listener may remove itself.
        const auto [id, listener] = *next;
        try {
            listener(entry);
        } catch (...) {
            // `notifying` is still true, so this entry can be printed but does not go back to the
            // listeners. The loop then goes on with the next one.
            Log::Exception(std::current_exception());
        }
        // Searching by id survives any change to the map: if listener 1 removes 1 and 2, the
        // search continues at 3. A listener added during the loop has a higher id and hears this
        // entry too.
        next = journal.listeners.upper_bound(id);
    }
    journal.notifying = false;
}

std::string FormatLeniently(std::string_view pattern, std::span<const FormatArg> args) {
    try {
        return FormatList(pattern, args);
    } catch (const FormatError&) {
        std::string text(pattern);
        for (const FormatArg& arg : args)
            text += " | " + arg.ToString();
        return text;
    }
}

} // namespace

LogSubscription::LogSubscription(LogSubscription&& other) noexcept : _id(std::exchange(other._id, 0)) {}

LogSubscription& LogSubscription::operator=(LogSubscription&& other) noexcept {
    // Taken before Reset, so that moving a subscription onto itself keeps it.
    const int id = std::exchange(other._id, 0);
    Reset();
    _id = id;
    return *this;
}

LogSubscription::~LogSubscription() {
    Reset();
}

// Write holds the mutex while listeners run, so on another thread this waits for them to finish.
// Erasing id 0 does nothing, which makes repeated calls harmless.
void LogSubscription::Reset() {
    std::lock_guard lock(TheJournal().mutex);
    TheJournal().listeners.erase(std::exchange(_id, 0));
}

void Log::Write(LogKind kind, std::string_view text) {
    LogEntry entry{.message = std::string(text), .kind = kind};
    if (entry.IsError())
        entry.stackTrace = StackTrace();

    Journal& journal = TheJournal();
    std::lock_guard lock(journal.mutex);
    if (journal.consoleLevel && kind >= *journal.consoleLevel)
        Print(entry);
    if (!journal.notifying)
        Notify(journal, entry);
}

void Log::Write(LogKind kind, std::string_view pattern, std::span<const FormatArg> args) {
    Write(kind, args.empty() ? std::string(pattern) : FormatLeniently(pattern, args));
}

void Log::Exception(const std::exception& exception) {
    Write(LogKind::Exception, DescribeException(exception));
}

void Log::Exception(const std::exception_ptr& exception) {
    Write(LogKind::Exception, DescribeException(exception));
}

LogSubscription Log::Subscribe(std::function<void(const LogEntry&)> listener) {
    Journal& journal = TheJournal();
    std::lock_guard lock(journal.mutex);
    journal.listeners[++journal.lastId] = std::move(listener);
    return LogSubscription(journal.lastId);
}

void Log::SetConsoleLevel(LogKind least) {
    std::lock_guard lock(TheJournal().mutex);
    TheJournal().consoleLevel = least;
}

void Log::MuteConsole() {
    std::lock_guard lock(TheJournal().mutex);
    TheJournal().consoleLevel.reset();
}
