// The backend's answers, read by the client runtime as the game's calls read them.

#include "core/log/Log.h"
#include "support/TestPlatform.h"
#include "varka/clients/VarkaLeaderboardClient.h"
#include "varka/clients/VarkaUserIDClient.h"
#include "varka/config/VarkaConfigs.h"

#include <cstdlib>

namespace {

constexpr int Statuses[] = {200, 201, 204, 400, 401, 403, 404, 409, 429, 500, 502, 503};

/// Gives every request the answer under test.
class Answerer : public IHttp {
public:
    HttpResponse Send(const HttpRequest&, const CancellationToken&) override { return answer; }

    HttpResponse answer;
};

/// The first byte picks the status and the operation. Then come "name:value" header lines, a blank line and the
/// body; without a blank line it is all body.
HttpResponse Parse(std::string_view input) {
    HttpResponse answer;
    answer.status = Statuses[uint8_t(input[0]) % std::size(Statuses)];
    input.remove_prefix(1);
    const size_t end = input.find("\n\n");
    if (end != input.npos) {
        std::string_view lines = input.substr(0, end);
        input.remove_prefix(end + 2);
        while (!lines.empty()) {
            const std::string_view line = lines.substr(0, lines.find('\n'));
            lines.remove_prefix(std::min(lines.size(), line.size() + 1));
            const size_t colon = line.find(':');
            if (colon != line.npos)
                answer.headers.push_back({std::string(line.substr(0, colon)), std::string(line.substr(colon + 1))});
        }
    }
    answer.body = input;
    return answer;
}

template <typename Config>
Config OneAttempt() {
    Config config;
    config.SetMaxErrorRetry(0);
    return config;
}

void Call(int operation) {
    using namespace Varka;
    const VarkaUserIDClient users(OneAttempt<VarkaUserIDConfig>());
    const VarkaLeaderboardClient boards(OneAttempt<VarkaLeaderboardConfig>());
    switch (operation % 4) {
    case 0: {
        LoginRequest login;
        login.payload = LoginPayload{true, {{.loginID = "id", .loginTypeID = LoginTypeID("HashRandom")}}};
        const LoginResponse response = users.Login(login);
        if (response.account && response.account->loginTypeID)
            (void)response.account->loginTypeID->ToString();
        break;
    }
    case 1: (void)users.CheckLoginType({}); break;
    case 2: {
        GetEntriesByIdRequest request;
        request.payload = GetEntriesByIdPayload{};
        (void)boards.GetEntriesById(request);
        break;
    }
    default: (void)users.Logout({}); break;
    }
}

} // namespace

/// Any answer gives the operation's response, or the runtime's own exception; an error status never gives a response.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TestPlatform platform;
    static const auto answerer = std::make_shared<Answerer>();
    static const PlatformServices network({.http = answerer});
    Log::MuteConsole();
    if (size == 0)
        return 0;

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    answerer->answer = Parse(input);
    ResetGameStatics();
    Varka::VarkaConfigs.appId = "tarnia";
    Varka::VarkaConfigs.serviceURL = "http://127.0.0.1:9";
    // Messages and logs quote answers, so they are read too.
    Varka::VarkaConfigs.loggingConfig = {.logTo = Varka::LogFramework,
                                         .logResponses = Varka::ResponseLoggingOption::Always};
    try {
        // The first byte picks the status with its remainder and the call with the rest.
        Call(int(uint8_t(input[0]) / std::size(Statuses)));
    } catch (const Varka::VarkaUnmarshallingException&) {
        return 0;
    } catch (const Varka::VarkaServiceException&) {
        if (answerer->answer.IsSuccess())
            std::abort();
        return 0;
    } catch (const Varka::VarkaClientException&) {
        return 0;
    }
    if (!answerer->answer.IsSuccess())
        std::abort();
    return 0;
}
