#pragma once

#include "varka/pipeline/RuntimePipeline.h"
#include "varka/retry/RetryPolicy.h"

namespace Varka {

/// Runs the handlers inside it once for each attempt that its policy allows.
class RetryHandler : public PipelineHandler {
public:
    /// With the policy of the configuration's retry mode.
    explicit RetryHandler(const ClientConfig& config);
    explicit RetryHandler(std::unique_ptr<RetryPolicy> policy) : _policy(std::move(policy)) {}

    const RetryPolicy& Policy() const { return *_policy; }
    void InvokeSync(ExecutionContext& context) const override;

private:
    /// False for a failure that is to be retried. A final one is thrown.
    bool Attempt(ExecutionContext& context) const;

    std::unique_ptr<RetryPolicy> _policy;
};

} // namespace Varka
