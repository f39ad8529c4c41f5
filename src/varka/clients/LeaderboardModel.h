#pragma once

#include "varka/pipeline/WebService.h"

#include <optional>
#include <vector>

namespace Varka {

struct VarkaLeaderboardRequest : VarkaWebServiceRequest {};

/// One entry of a leaderboard.
struct Entries {
    static void Members(auto& self, auto member) {
        member("i", self.i);
        member("r", self.r);
        member("s", self.s);
        member("t", self.t);
    }

    /// The entry's id.
    std::optional<std::string> i;
    /// Its rank.
    std::optional<int> r;
    /// The score by which it is ranked.
    std::optional<double> s;
    /// Its tiebreaker.
    std::optional<double> t;
};

struct GetEntriesByIdPayload {
    static void Members(auto& self, auto member) {
        member("entryIDs", self.entryIDs);
        member("hasTiebreakers", self.hasTiebreakers);
        member("includeRanks", self.includeRanks);
        member("leaderboard", self.leaderboard);
    }

    std::vector<std::optional<std::string>> entryIDs;
    std::optional<bool> hasTiebreakers;
    std::optional<bool> includeRanks;
    std::optional<std::string> leaderboard;
};

struct GetEntriesByIdRequest : VarkaLeaderboardRequest {
    std::optional<GetEntriesByIdPayload> payload;
};

struct GetEntriesByIdResponse : VarkaWebServiceResponse {
    static void Members(auto& self, auto member) { member("entries", self.entries); }

    std::vector<std::optional<Entries>> entries;
};

struct GetEntriesByRankRangePayload {
    static void Members(auto& self, auto member) {
        member("endRank", self.endRank);
        member("hasTiebreakers", self.hasTiebreakers);
        member("leaderboard", self.leaderboard);
        member("startRank", self.startRank);
    }

    std::optional<int> endRank;
    std::optional<bool> hasTiebreakers;
    std::optional<std::string> leaderboard;
    std::optional<int> startRank;
};

struct GetEntriesByRankRangeRequest : VarkaLeaderboardRequest {
    std::optional<GetEntriesByRankRangePayload> payload;
};

struct GetEntriesByRankRangeResponse : VarkaWebServiceResponse {
    static void Members(auto& self, auto member) { member("entries", self.entries); }

    std::vector<std::optional<Entries>> entries;
};

} // namespace Varka
