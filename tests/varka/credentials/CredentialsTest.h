#pragma once

#include "core/tasks/Workers.h"
#include "standin/server/LoopbackServer.h"
#include "support/LogCapture.h"
#include "support/TestPlatform.h"
#include "varka/config/VarkaConfigs.h"
#include "varka/credentials/metadata/VMInstanceMetadata.h"

#include <gmock/gmock.h>

/// A device with a home folder of its own, whose machine services answer from a server on the loopback address.
/// The runtime logs to the game's log, so that a test can read what it says.
class CredentialsTest : public testing::Test {
protected:
    CredentialsTest() {
        platform.environment.variables["HOME"] = Home().string();
        Restart();
    }

    /// As a new process would start: with nothing kept in memory.
    void Restart() {
        ResetGameStatics();
        Varka::CredentialServices.instanceMetadata = machine.Url();
        Varka::CredentialServices.containerCredentials = machine.Url();
        Varka::VarkaConfigs.loggingConfig.logTo = Varka::LogFramework;
    }

    ~CredentialsTest() override {
        machine.Stop();
        Workers::CancelAndJoin();
        ResetGameStatics();
    }

    std::filesystem::path Home() const { return _home.Path(); }

    /// Writes a file below the home folder, making its folders, and gives its path.
    std::filesystem::path WriteHomeFile(const std::filesystem::path& relative, std::string_view text) const {
        const std::filesystem::path file = Home() / relative;
        platform.files.WriteText(file, text);
        return file;
    }

    /// The exception that `call` must throw.
    template <typename Error = std::exception>
    static std::string FailureOf(const std::function<void()>& call) {
        try {
            call();
        } catch (const Error& error) {
            return DescribeException(error);
        }
        ADD_FAILURE() << "The call did not fail.";
        return "";
    }

    /// Serves `text` with status 200 for every request of that method and path.
    void Serve(const std::string& method, const std::string& path, std::string text) {
        machine.Mount(method, path, [text = std::move(text)](const ServedRequest&) {
            return HttpResponse{200, {{"Content-Type", "application/json"}}, text};
        });
    }

private:
    TemporaryFolder _home;

protected:
    mutable TestPlatform platform;
    LogCapture log;
    LoopbackServer machine;
};
