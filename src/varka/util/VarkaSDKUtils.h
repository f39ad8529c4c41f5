#pragma once

#include "core/tasks/Task.h"
#include "core/time/DateTime.h"
#include "platform/Http.h"
#include "varka/util/ParameterCollection.h"
#include "varka/util/Uri.h"

namespace Varka {

class ClientConfig;
class Stream;

/// The values for the placeholders of a resource path, by placeholder: "{Id}", or "{Key+}" to keep slashes.
using PathResources = std::map<std::string, std::string>;

struct ProcessStartInfo {
    /// Looked up on the search path. No shell sees it or the arguments.
    std::string fileName;
    std::vector<std::string> arguments;
};

struct ProcessExecutionResult {
    int exitCode = 0;
    std::string standardOutput;
    std::string standardError;
};

struct FetchOptions {
    /// Zero means the platform's.
    TimeSpan timeout;
    std::optional<HttpProxy> proxy;
    std::vector<HttpHeader> headers;
    CancellationToken cancellation;
    /// Off for a service that must answer from its own address.
    bool followRedirects = true;
};

/// The runtime's toolbox. Any thread may use it.
namespace VarkaSDKUtils {

inline constexpr int DefaultMaxRetry = 3;
inline constexpr int DefaultConnectionLimit = 50;
inline constexpr int DefaultMarshallerVersion = 1;
inline constexpr std::string_view UrlEncodedContent = "application/x-www-form-urlencoded; charset=utf-8";
/// Left unescaped in a path, besides the unreserved characters.
inline constexpr std::string_view ValidPathCharacters = "/:'()!*[]$";

// Addresses (Urls.cpp)

std::string UrlEncode(std::string_view data, bool path);
/// RFC 1738 also escapes "~"; any other number means RFC 3986.
std::string UrlEncode(int rfcNumber, std::string_view data, bool path);
std::string UrlEncodeSlash(std::string_view data);
/// As `UrlEncode`, but a "%2F" that is already there stays one.
std::string ProtectEncodedSlashUrlEncode(std::string_view data, bool path);
bool IsBidiControlChar(char32_t c);
bool HasBidiControlCharacters(std::string_view input);
std::vector<std::string> SplitResourcePathIntoSegments(std::string_view resourcePath, const PathResources& resources);
std::string JoinResourcePathSegments(const std::vector<std::string>& segments, bool path);
std::string ResolveResourcePath(std::string_view resourcePath, const PathResources& resources);
/// The path as a signature covers it.
std::string CanonicalizeResourcePath(const std::optional<Uri>& endpoint, std::string_view resourcePath,
                                     bool detectPreEncode = false, const PathResources& resources = {},
                                     int marshallerVersion = DefaultMarshallerVersion);
std::string GetParametersAsString(const ParameterCollection& parameters);
std::string CalculateStringToSignV2(const ParameterCollection& parameters, std::string_view serviceUrl);
/// Nothing is decoded.
std::map<std::string, std::optional<std::string>> ParseQueryParameters(std::string_view url);
std::optional<std::string> DetermineRegion(std::string_view url);
std::string DetermineService(std::string_view url);
bool IsObjectStoreUri(const Uri& uri);

// Time (Times.cpp)

/// The device's UTC time plus the manual correction, if there is one.
DateTime CorrectedUtcNow();
std::string FormattedCurrentTimestampRFC822();
std::string GetFormattedTimestampRFC822(int minutesFromNow = 0);
std::string GetFormattedTimestampISO8601(int minutesFromNow = 0);
std::string GetFormattedTimestampISO8601(DateTime dateTime);
std::string GetFormattedTimestampISO8601(const ClientConfig& config);
/// The time since the Unix epoch. A date that is not UTC counts as local.
TimeSpan GetTimeSpanInTicks(DateTime dateTime);
int ConvertToUnixEpochSeconds(DateTime dateTime);
std::string ConvertToUnixEpochSecondsString(DateTime dateTime);
double ConvertToUnixEpochSecondsDouble(DateTime dateTime);
/// Gives seconds, despite its name: that is the form on the wire.
double ConvertToUnixEpochMilliSeconds(DateTime dateTime);
int64_t ConvertDateTimetoMilliseconds(DateTime dateTime);
int64_t ConvertTimeSpanToMilliseconds(TimeSpan span);
/// In local time.
DateTime ConvertFromUnixEpochSeconds(int seconds);
/// Blocks the calling thread. Throws OperationCanceledException as soon as it is cancelled.
void Sleep(int milliseconds, const CancellationToken& cancellation = {});

// Text and file paths (Texts.cpp)

std::string CompressSpaces(std::string_view data);
std::string ToHex(std::string_view bytes, bool lowercase);
std::string HexStringToBytes(std::string_view hex);
std::string GetExtension(std::string_view path);
bool IsAbsolutePath(std::string_view path);
bool IsPartiallyQualifiedForWindows(std::string_view path);
/// `serviceSdkVersion` is the version of the service's client.
std::string BuildUserAgentString(std::string_view serviceSdkVersion);
/// Replaces the text that `BuildUserAgentString` gives; an empty text restores it.
void SetCustomUserAgent(std::string userAgent);

// Blocking fetches outside the pipeline (Fetches.cpp). A status outside 2xx throws HttpErrorResponseException.

std::string ExecuteHttpRequest(const Uri& uri, std::string requestType, std::string content,
                               const FetchOptions& options = {});
std::string DownloadStringContent(const Uri& uri, const FetchOptions& options = {});
std::unique_ptr<Stream> OpenStream(const Uri& uri, const FetchOptions& options = {});

/// Queues a call on the runtime's one `BackgroundDispatcher`, so that a slow listener holds up no transfer.
void InvokeInBackground(std::function<void()> call);

// Child processes (Processes.cpp)

/// Runs a program to its end, with no input. Cancellation kills it. Throws IOException if it cannot be started.
ProcessExecutionResult RunProcess(const ProcessStartInfo& startInfo, const CancellationToken& cancellation = {});
Task<ProcessExecutionResult> RunProcessAsync(ProcessStartInfo startInfo);

} // namespace VarkaSDKUtils
} // namespace Varka
