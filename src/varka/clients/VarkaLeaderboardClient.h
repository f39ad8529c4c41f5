#pragma once

#include "varka/VarkaExceptions.h"
#include "varka/clients/LeaderboardModel.h"
#include "varka/pipeline/VarkaServiceClient.h"

namespace Varka {

struct VarkaLeaderboardConfig : ClientConfig {
    VarkaLeaderboardConfig();
};

/// Any error answer of the service.
struct VarkaLeaderboardException : VarkaServiceException {
    using VarkaServiceException::VarkaServiceException;
};

/// The service that answers with the entries of a leaderboard.
class IVarkaLeaderboard {
public:
    virtual ~IVarkaLeaderboard() = default;

    virtual Task<GetEntriesByIdResponse> GetEntriesByIdAsync(GetEntriesByIdRequest request,
                                                             const CancellationToken& cancellation = {}) = 0;
    virtual Task<GetEntriesByRankRangeResponse>
    GetEntriesByRankRangeAsync(GetEntriesByRankRangeRequest request, const CancellationToken& cancellation = {}) = 0;
};

class VarkaLeaderboardClient : public VarkaServiceClient, public IVarkaLeaderboard {
public:
    explicit VarkaLeaderboardClient(const VarkaLeaderboardConfig& config = {});
    VarkaLeaderboardClient(std::string serverVersion, std::string appId);

    Task<GetEntriesByIdResponse> GetEntriesByIdAsync(GetEntriesByIdRequest request,
                                                     const CancellationToken& cancellation = {}) override;
    Task<GetEntriesByRankRangeResponse> GetEntriesByRankRangeAsync(GetEntriesByRankRangeRequest request,
                                                                   const CancellationToken& cancellation = {}) override;

    // The same, blocking the calling thread.
    GetEntriesByIdResponse GetEntriesById(const GetEntriesByIdRequest& request) const;
    GetEntriesByRankRangeResponse GetEntriesByRankRange(const GetEntriesByRankRangeRequest& request) const;
};

} // namespace Varka
