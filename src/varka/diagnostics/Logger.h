#pragma once

#include "core/text/Format.h"

#include <exception>
#include <functional>
#include <vector>

namespace Varka {

enum class LogLevel { Debug, Info, Error };

struct TraceListener {
    std::string name;
    std::function<void(LogLevel, const std::string& message)> write;
};

/// The runtime's own log, which goes where `VarkaConfigs.loggingConfig.logTo` says: by default nowhere.
class Logger {
public:
    /// A logger that never writes.
    constexpr Logger() = default;
    /// `source` names the class that logs, and must outlive the logger.
    constexpr explicit Logger(std::string_view source) : _source(source) {}

    template <typename... Args>
    void Error(const std::exception* exception, std::string_view format, const Args&... args) const {
        if (IsEnabled())
            Write(LogLevel::Error, exception, Format(format, args...));
    }

    template <typename... Args>
    void Debug(const std::exception* exception, std::string_view format, const Args&... args) const {
        if (IsEnabled())
            Write(LogLevel::Debug, exception, Format(format, args...));
    }

    template <typename... Args>
    void DebugFormat(std::string_view format, const Args&... args) const {
        Debug(nullptr, format, args...);
    }

    template <typename... Args>
    void InfoFormat(std::string_view format, const Args&... args) const {
        if (IsEnabled())
            Write(LogLevel::Info, nullptr, Format(format, args...));
    }

    /// Listeners hear the loggers of one source while `SystemDiagnostics` is on.
    static void AddTraceListener(const std::string& source, TraceListener listener);
    static void RemoveTraceListener(const std::string& source, std::string_view name);
    static std::vector<TraceListener> TraceListeners(std::string_view source);

private:
    bool IsEnabled() const;
    void Write(LogLevel level, const std::exception* exception, const std::string& message) const;

    std::string_view _source;
};

} // namespace Varka
