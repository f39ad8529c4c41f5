/*
 * Points the global configuration at a server owned by the fixture, so clients built in a test
 * talk to it. The helpers build on one another: LoginAs fills a request through With, LogIn sends
 * it and stores the user ID and token in that configuration, and Failure runs LogIn unless given
 * another call.
 */
#pragma once

#include "core/tasks/Workers.h"
#include "standin/StandInServer.h"
#include "support/TestPlatform.h"
#include "varka/clients/VarkaUserIDClient.h"

#include <gmock/gmock.h>

/// The runtime pointed at the stand-in backend, over real sockets. Waits move the test clock and take no time.
class BackendTest : public testing::Test {
protected:
    BackendTest() {
        ResetGameStatics();
        Varka::VarkaConfigs.appId = "tarnia";
        Varka::VarkaConfigs.serviceURL = server.Url();
        Varka::VarkaConfigs.jitter = [] { return 0.5; };
    }

    // This body runs before the members are destroyed, so the workers have been joined while the
    // server and platform still exist.
    ~BackendTest() override {
        Workers::CancelAndJoin();
        ResetGameStatics();
    }

    static Varka::VarkaUserIDConfig Config(Varka::RequestRetryMode mode = Varka::RequestRetryMode::Standard) {
        Varka::VarkaUserIDConfig config;
        config.SetRetryMode(mode);
        return config;
    }

    static Varka::VarkaUserIDClient Client() { return Varka::VarkaUserIDClient(Config()); }

    template <typename Request>
    static Request With(typename decltype(Request::payload)::value_type payload) {
        Request request;
        request.payload = std::move(payload);
        return request;
    }

    static Varka::LoginRequest LoginAs(std::string loginId, bool createIfNeeded = true) {
        const Varka::Credentials random{.loginID = std::move(loginId), .loginTypeID = Varka::LoginTypeID("HashRandom")};
        return With<Varka::LoginRequest>({createIfNeeded, {random}});
    }

    /// Logs in, and has the clients made from now on carry the session.
    static Varka::Account LogIn(const std::string& loginId = "device-digest") {
        const Varka::Account account = Client().Login(LoginAs(loginId)).account.value();
        Varka::VarkaConfigs.userId = account.uid;
        Varka::VarkaConfigs.authToken = account.token;
        return account;
    }

    /// The exception that `call` must throw.
    template <typename Error = Varka::VarkaUserIDException>
    static Error Failure(const std::function<void()>& call = [] { LogIn(); }) {
        try {
            call();
        } catch (const Error& error) {
            return error;
        }
        // Thrown outside the try block, so it reaches the test even when Error is a type that
        // would catch it, such as std::exception.
        throw std::logic_error("The call did not fail.");
    }

    TestPlatform platform;
    StandInServer server;
};
