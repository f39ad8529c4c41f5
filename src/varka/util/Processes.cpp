#include "varka/util/VarkaSDKUtils.h"

#include "core/tasks/Workers.h"
#include "varka/diagnostics/Logger.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Varka::VarkaSDKUtils {
namespace {

constexpr Logger ProcessLog("VarkaSDKUtils");
constexpr int CancellationCheckMilliseconds = 20;
/// A program ended by a signal reports this plus the signal's number, as it would to a shell.
constexpr int SignalExitBase = 128;

class Pipe {
public:
    Pipe() {
        if (pipe2(_ends, O_CLOEXEC) != 0)
            throw IOException(std::strerror(errno));
    }
    Pipe(const Pipe&) = delete;
    ~Pipe() {
        Close(_ends[0]);
        Close(_ends[1]);
    }

    /// Negative once the writer has finished.
    int ReadEnd() const { return _ends[0]; }
    int WriteEnd() const { return _ends[1]; }
    void CloseWriteEnd() { Close(_ends[1]); }

    void ReadInto(std::string& text) {
        char buffer[4096];
        const ssize_t count = read(ReadEnd(), buffer, sizeof buffer);
        if (count > 0)
            text.append(buffer, count);
        else if (count == 0 || errno != EINTR)
            Close(_ends[0]);
    }

private:
    static void Close(int& end) {
        if (end >= 0)
            close(std::exchange(end, -1));
    }

    int _ends[2] = {-1, -1};
};

pid_t Spawn(ProcessStartInfo startInfo, Pipe& output, Pipe& error) {
    std::vector<char*> arguments{startInfo.fileName.data()};
    for (std::string& argument : startInfo.arguments)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output.WriteEnd(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, error.WriteEnd(), STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0)
        throw IOException(Format("Cannot start '{0}': {1}", startInfo.fileName, std::strerror(failure)));

    output.CloseWriteEnd();
    error.CloseWriteEnd();
    return child;
}

int WaitForExit(pid_t child, const CancellationToken& cancellation) {
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (cancellation.WaitFor(1))
            kill(child, SIGKILL);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : SignalExitBase + WTERMSIG(status);
}

} // namespace

ProcessExecutionResult RunProcess(const ProcessStartInfo& startInfo, const CancellationToken& cancellation) {
    ProcessLog.InfoFormat("Starting a process with the following ProcessInfo: UseShellExecute - False "
                          "RedirectStandardError - True, RedirectStandardOutput - True, CreateNoWindow - True");
    Pipe output, error;
    const pid_t child = Spawn(startInfo, output, error);
    ProcessLog.InfoFormat("Process started");

    // Both are drained together: a child that fills one pipe would otherwise wait for us forever.
    ProcessExecutionResult result;
    while ((output.ReadEnd() >= 0 || error.ReadEnd() >= 0) && !cancellation.IsCancellationRequested()) {
        pollfd ends[] = {{output.ReadEnd(), POLLIN, 0}, {error.ReadEnd(), POLLIN, 0}};
        poll(ends, std::size(ends), CancellationCheckMilliseconds);
        if (ends[0].revents != 0)
            output.ReadInto(result.standardOutput);
        if (ends[1].revents != 0)
            error.ReadInto(result.standardError);
    }
    result.exitCode = WaitForExit(child, cancellation);
    cancellation.ThrowIfCancellationRequested();
    return result;
}

Task<ProcessExecutionResult> RunProcessAsync(ProcessStartInfo startInfo) {
    return Workers::Run(
        [startInfo = std::move(startInfo)](const CancellationToken& token) { return RunProcess(startInfo, token); });
}

} // namespace Varka::VarkaSDKUtils
