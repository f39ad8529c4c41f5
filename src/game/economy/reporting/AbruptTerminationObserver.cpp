/*
 * Detects that the previous session was killed in the foreground by means of a small JSON marker
 * file. The marker is written at the start and on each return to the foreground, and deleted on
 * pause and on quit, so one found at the next start means that neither happened.
 * PreviousTerminationSessionData must run before Initialize, which writes the marker of the new
 * session over the old one.
 */
#include "game/economy/reporting/AbruptTerminationObserver.h"

#include "core/json/RecordJson.h"
#include "core/log/Log.h"
#include "core/reflection/Describe.h"
#include "platform/CrashReports.h"
#include "platform/Platform.h"

namespace {

// A file in either directory means that the crash service already has an account of what went
// wrong.
bool HasUnsentReports(const std::filesystem::path& cache) {
    return !Platform::Files().ListFiles(cache / ICrashReports::UnsentErrorReportsDirectory).empty() ||
           !Platform::Files().ListFiles(cache / ICrashReports::UnsentNativeCrashesDirectory).empty();
}

// A damaged marker counts as none, so it cannot stop the start-up.
std::optional<AbruptTerminationSessionData> ReadMarker(const std::filesystem::path& file) {
    try {
        return RecordJson::FromText<AbruptTerminationSessionData>(Platform::Files().ReadText(file));
    } catch (const Exception& error) {
        Log::Warning("The marker of the previous session cannot be read: {0}", error.Message());
        return std::nullopt;
    }
}

} // namespace

DESCRIBE(AbruptTerminationSessionData)
    .InNamespace("Brightleaf.Reporting")
    .Field("SessionStartTime", &AbruptTerminationSessionData::SessionStartTime)
    .Field("AppVersion", &AbruptTerminationSessionData::AppVersion)
    .Field("OSVersion", &AbruptTerminationSessionData::OSVersion);

DESCRIBE(AbruptTerminationObserver).InNamespace("Brightleaf.Reporting");

std::optional<AbruptTerminationSessionData> AbruptTerminationObserver::PreviousTerminationSessionData() {
    const std::optional<std::filesystem::path> cache = NativeCachePath();
    // Without a cache path, unsent reports cannot be ruled out, so nothing is claimed about the
    // last session.
    if (!cache || HasUnsentReports(*cache) || !Platform::Files().FileExists(SessionDataPath()))
        return std::nullopt;

    const std::optional<AbruptTerminationSessionData> session = ReadMarker(SessionDataPath());
    // Deleted once read, even if it was unreadable, so that the same session is not considered
    // twice.
    DeleteAbruptTerminationData();

    // An update of the app or of the system ends a session too.
    const DeviceFacts& device = Platform::Device().Facts();
    // A marker from version 1.2 found by version 1.3 is ignored, because installing the update may
    // have closed the app.
    if (!session || session->AppVersion != device.appVersion || session->OSVersion != device.operatingSystem)
        return std::nullopt;
    return session;
}

std::optional<std::filesystem::path> AbruptTerminationObserver::NativeCachePath() {
    try {
        // canonical throws if the folder does not exist, which ends here as no path.
        return std::filesystem::canonical(Platform::Files().CacheFolder());
    } catch (const std::exception& error) {
        Log::Error("Unable to get Android native cache dir with error: {0}.", DescribeException(error));
        return std::nullopt;
    }
}

std::filesystem::path AbruptTerminationObserver::SessionDataDirectory() {
    return Platform::Files().PersistentFolder() / "com.brightleaf.reporting" / "abrupttermination";
}

std::filesystem::path AbruptTerminationObserver::SessionDataPath() {
    return SessionDataDirectory() / "sessiondata.json";
}

void AbruptTerminationObserver::CreateAbruptTerminationSessionData() {
    const DeviceFacts& device = Platform::Device().Facts();
    const AbruptTerminationSessionData session{Platform::Clock().LocalNow().ToString(DateFormats::Sortable),
                                               device.appVersion, device.operatingSystem};
    try {
        Platform::Files().WriteText(SessionDataPath(), RecordJson::ToText(Value::Of(session)));
    } catch (const IOException& error) {
        // The game goes on without a marker; an abrupt end of this session then goes unnoticed.
        Log::Exception(error);
    }
}

void AbruptTerminationObserver::DeleteAbruptTerminationData() {
    try {
        Platform::Files().DeleteFile(SessionDataPath());
    } catch (const IOException& error) {
        Log::Exception(error);
    }
}

void AbruptTerminationObserver::Initialize(const std::optional<AbruptTerminationSessionData>& previousSessionData) {
    // Comes before the early return, because this session needs its marker whether or not the last
    // one is reported.
    CreateAbruptTerminationSessionData();
    if (!previousSessionData || !Platform::CrashReports())
        return;
    // The callback holds its own copy of the start time, so it does not depend on the caller's
    // data.
    Platform::CrashReports()->Notify(
        {"AbruptTerminationException", "Abrupt Termination occurred in the previous session."},
        [start = previousSessionData->SessionStartTime](CrashReport& report) {
            report.tabs["Abrupt Termination"] = {{"Session start", start}};
        });
}

// The system may end a paused app at will, so time in the background must not leave a marker.
void AbruptTerminationObserver::OnApplicationPause(bool paused) {
    if (paused)
        DeleteAbruptTerminationData();
    else
        CreateAbruptTerminationSessionData();
}
