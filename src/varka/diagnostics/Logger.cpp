#include "varka/diagnostics/Logger.h"

#include "core/log/Log.h"
#include "core/text/Strings.h"
#include "varka/config/VarkaConfigs.h"
#include "varka/util/VarkaSDKUtils.h"

#include <cstdio>

namespace Varka {
namespace {

std::mutex listenersMutex;
GameStatic<std::map<std::string, std::vector<TraceListener>, Strings::LessIgnoreCase>> listeners;

void RequireSource(std::string_view source) {
    if (source.empty())
        throw ArgumentException("Source cannot be null or empty");
}

void WriteToConsole(LogLevel level, std::string_view source, const std::string& cause, const std::string& message) {
    constexpr const char* LevelNames[] = {"DEBUG", "INFO", "ERROR"};
    static std::atomic<int64_t> sequence = 0;
    const std::string line =
        Format("{0}|{1}|{2}|{3}{4} {5}\n", ++sequence, VarkaSDKUtils::GetFormattedTimestampISO8601(),
               LevelNames[int(level)], source, cause, message);
    std::fputs(line.c_str(), stdout);
}

} // namespace

void Logger::AddTraceListener(const std::string& source, TraceListener listener) {
    RequireSource(source);
    if (!listener.write)
        throw ArgumentException("Listener cannot be null");
    const std::lock_guard lock(listenersMutex);
    listeners[source].push_back(std::move(listener));
}

void Logger::RemoveTraceListener(const std::string& source, std::string_view name) {
    RequireSource(source);
    if (name.empty())
        throw ArgumentException("Name cannot be null or empty");
    const std::lock_guard lock(listenersMutex);
    std::vector<TraceListener>& ofSource = listeners[source];
    if (const auto found = std::ranges::find(ofSource, name, &TraceListener::name); found != ofSource.end())
        ofSource.erase(found);
}

std::vector<TraceListener> Logger::TraceListeners(std::string_view source) {
    const std::lock_guard lock(listenersMutex);
    const auto found = listeners.find(source);
    return found == listeners.end() ? std::vector<TraceListener>() : found->second;
}

bool Logger::IsEnabled() const {
    return !_source.empty() && VarkaConfigs.loggingConfig.logTo != LogNowhere;
}

void Logger::Write(LogLevel level, const std::exception* exception, const std::string& message) const {
    const int logTo = VarkaConfigs.loggingConfig.logTo;
    const std::string cause = exception ? " --> " + DescribeException(*exception) : "";
    if (logTo & Console)
        WriteToConsole(level, _source, cause, message);
    if (logTo & LogFramework)
        Log::Write(level == LogLevel::Error ? LogKind::Error : LogKind::Info,
                   Format("{0}: {1}{2}", _source, message, cause));
    if (logTo & SystemDiagnostics) {
        for (const TraceListener& listener : TraceListeners(_source))
            listener.write(level, message + cause);
    }
}

} // namespace Varka
