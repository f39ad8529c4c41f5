#pragma once

#include "core/text/Format.h"

#include <exception>
#include <functional>
#include <string>
#include <string_view>

enum class LogKind { Info, Warning, Error, Exception };

struct LogEntry {
    std::string message;
    /// Where an error or exception was logged from, one call a line; empty for the other kinds.
    std::string stackTrace;
    LogKind kind = LogKind::Info;

    bool IsError() const { return kind == LogKind::Error || kind == LogKind::Exception; }
};

/// Keeps a log listener subscribed. Once it is gone the listener is not running and is never called again.
class LogSubscription {
public:
    LogSubscription() = default;
    explicit LogSubscription(int id) : _id(id) {}
    LogSubscription(LogSubscription&& other) noexcept;
    LogSubscription& operator=(LogSubscription&& other) noexcept;
    ~LogSubscription();

    void Reset();
    explicit operator bool() const { return _id != 0; }

private:
    int _id = 0;
};

/// The log. Any thread may write to it. A text without arguments is taken literally, braces and all.
namespace Log {

void Write(LogKind kind, std::string_view text);
/// Never throws for a malformed pattern: it is logged as it stands, followed by the arguments.
void Write(LogKind kind, std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
void Info(std::string_view pattern, const Args&... args) {
    Write(LogKind::Info, pattern, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

template <class... Args>
void Warning(std::string_view pattern, const Args&... args) {
    Write(LogKind::Warning, pattern, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

template <class... Args>
void Error(std::string_view pattern, const Args&... args) {
    Write(LogKind::Error, pattern, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

/// Logs "TypeName: message", with any inner exceptions.
void Exception(const std::exception& exception);
void Exception(const std::exception_ptr& exception);

/// Listeners run one at a time, on the thread that logs. They do not hear what a listener logs.
[[nodiscard]] LogSubscription Subscribe(std::function<void(const LogEntry&)> listener);

/// Sets the least serious kind that is printed on standard error (at first `Info`). Listeners hear every kind.
void SetConsoleLevel(LogKind least);
void MuteConsole();

} // namespace Log
