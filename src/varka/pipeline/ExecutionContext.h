#pragma once

#include "varka/auth/VarkaCredentials.h"
#include "varka/config/ClientConfig.h"
#include "varka/diagnostics/RequestMetrics.h"
#include "varka/pipeline/DefaultRequest.h"
#include "varka/retry/CapacityManager.h"
#include "varka/transform/Marshalling.h"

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
