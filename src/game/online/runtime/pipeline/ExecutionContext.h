#pragma once

#include "game/online/runtime/auth/VarkaCredentials.h"
#include "game/online/runtime/config/ClientConfig.h"
#include "game/online/runtime/diagnostics/RequestMetrics.h"
#include "game/online/runtime/pipeline/DefaultRequest.h"
#include "game/online/runtime/retry/CapacityManager.h"
#include "game/online/runtime/transform/Marshalling.h"

namespace Varka {

class AbstractVarkaSigner;

/// Everything about one call. It is made for that call and handed down the whole pipeline.
struct ExecutionContext {
    const ClientConfig& config;
    const AbstractVarkaSigner& signer;
    const VarkaWebServiceRequest& originalRequest;
    InvokeOptions options;
    bool isAsync = false;
    CancellationToken cancellation;
    RequestMetrics metrics{config.logMetrics};

    /// Present from the marshaller inwards.
    std::optional<DefaultRequest> request;
    std::optional<ImmutableCredentials> immutableCredentials;
    bool isSigned = false;
    int retries = 0;
    int endpointDiscoveryRetries = 0;
    CapacityType lastCapacityType = CapacityType::Increment;

    HttpResponse httpResponse;
    std::unique_ptr<VarkaWebServiceResponse> response;
};

} // namespace Varka
