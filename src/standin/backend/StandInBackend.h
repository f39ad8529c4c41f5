#pragma once

#include "core/json/Json.h"
#include "standin/backend/AccountStore.h"
#include "standin/server/LoopbackServer.h"

struct LeaderboardEntry {
    std::string id;
    double score = 0;
    double tiebreaker = 0;
};

/// The user-id and leaderboard services. It sends no mail: an e-mail address is linked at once, and a request to
/// reset a password is only acknowledged.
class StandInBackend {
public:
    /// Keeps its accounts in `folder`.
    StandInBackend(LoopbackServer& server, const std::filesystem::path& folder);

    /// Boards are kept in memory and start empty, since the service has no operation that writes one.
    void SetLeaderboard(const std::string& name, std::vector<LeaderboardEntry> entries);

private:
    struct Call;
    using Operation = Json (StandInBackend::*)(Call&);

    HttpResponse Serve(const ServedRequest& request, Operation operation);

    Json Login(Call& call);
    Json Logout(Call& call);
    Json GetLogin(Call& call);
    Json LinkEmail(Call& call);
    Json LinkFacebook(Call& call);
    Json ChangePassword(Call& call);
    Json RequestPasswordReset(Call& call);
    Json GetEntriesById(Call& call);
    Json GetEntriesByRankRange(Call& call);

    Json Link(Call& call, const PresentedLogin& login);
    const std::vector<LeaderboardEntry>& BoardOf(const Call& call) const;

    std::filesystem::path _accountsFile;
    std::mutex _mutex;
    /// Best first.
    std::map<std::string, std::vector<LeaderboardEntry>> _leaderboards;
};
