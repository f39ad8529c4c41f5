#include "varka/clients/VarkaLeaderboardClient.h"

#include "varka/auth/VarkaSigner.h"
#include "varka/transform/JsonOperation.h"

namespace Varka {
namespace {

struct Service {
    using Error = VarkaLeaderboardException;
    static constexpr const char* Name = "Varka.Leaderboard";
    static constexpr const char* Version = "2020-09-12";
};

template <typename Request, typename Response>
using Operation = JsonOperation<Service, Request, Response>;

const Operation<GetEntriesByIdRequest, GetEntriesByIdResponse> GetEntriesByIdOperation("/leaderboard/getEntriesById");
const Operation<GetEntriesByRankRangeRequest, GetEntriesByRankRangeResponse>
    GetEntriesByRankRangeOperation("/leaderboard/getEntriesByRankRange");

} // namespace

VarkaLeaderboardConfig::VarkaLeaderboardConfig() {
    serviceVersion = Service::Version;
    userAgent = VarkaSDKUtils::BuildUserAgentString("1.0.1.0");
    regionEndpointServiceName = "leaderboard";
    authenticationServiceName = "leaderboard";
    useFallbackSettings = false;
}

VarkaLeaderboardClient::VarkaLeaderboardClient(const VarkaLeaderboardConfig& config)
    : VarkaServiceClient("VarkaLeaderboardClient", config, std::make_shared<VarkaSigner>()) {}

VarkaLeaderboardClient::VarkaLeaderboardClient(std::string serverVersion, std::string appId)
    : VarkaLeaderboardClient(ConfigFor<VarkaLeaderboardConfig>(std::move(serverVersion), std::move(appId))) {}

Task<GetEntriesByIdResponse> VarkaLeaderboardClient::GetEntriesByIdAsync(GetEntriesByIdRequest request,
                                                                         const CancellationToken& cancellation) {
    return InvokeAsync<GetEntriesByIdResponse>(std::move(request), GetEntriesByIdOperation, cancellation);
}

Task<GetEntriesByRankRangeResponse>
VarkaLeaderboardClient::GetEntriesByRankRangeAsync(GetEntriesByRankRangeRequest request,
                                                   const CancellationToken& cancellation) {
    return InvokeAsync<GetEntriesByRankRangeResponse>(std::move(request), GetEntriesByRankRangeOperation, cancellation);
}

GetEntriesByIdResponse VarkaLeaderboardClient::GetEntriesById(const GetEntriesByIdRequest& request) const {
    return Invoke<GetEntriesByIdResponse>(request, GetEntriesByIdOperation);
}

GetEntriesByRankRangeResponse
VarkaLeaderboardClient::GetEntriesByRankRange(const GetEntriesByRankRangeRequest& request) const {
    return Invoke<GetEntriesByRankRangeResponse>(request, GetEntriesByRankRangeOperation);
}

} // namespace Varka
