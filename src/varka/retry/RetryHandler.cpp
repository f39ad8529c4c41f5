#include "varka/retry/RetryHandler.h"

#include "varka/pipeline/ExecutionContext.h"

namespace Varka {
namespace {

std::unique_ptr<RetryPolicy> PolicyFor(const ClientConfig& config) {
    switch (config.RetryMode()) {
    case RequestRetryMode::Legacy: return std::make_unique<DefaultRetryPolicy>(config);
    case RequestRetryMode::Standard: return std::make_unique<StandardRetryPolicy>(config);
    case RequestRetryMode::Adaptive: return std::make_unique<AdaptiveRetryPolicy>(config);
    }
    throw InvalidOperationException("Unknown retry mode");
}

} // namespace

RetryHandler::RetryHandler(const ClientConfig& config) : _policy(PolicyFor(config)) {}

void RetryHandler::InvokeSync(ExecutionContext& context) const {
    _policy->ObtainSendToken(context);
    while (!Attempt(context)) {
        context.request->RewindContentStream();
        const TimingEvent pause = context.metrics.StartEvent(Metric::RetryPauseTime);
        VarkaSDKUtils::Sleep(_policy->CalculateRetryDelay(context.retries), context.cancellation);
    }
    _policy->NotifySuccess(context);
}

bool RetryHandler::Attempt(ExecutionContext& context) const {
    try {
        PipelineHandler::InvokeSync(context);
        return true;
    } catch (const std::exception& error) {
        const std::string what = Format("{0} making request {1} to {2}.", ExceptionTypeName(error),
                                        context.originalRequest.RequestName(), context.request->endpoint);
        if (!_policy->Retry(context, error, Log())) {
            Log().Error(&error, "{0} Attempt {1}.", what, context.retries + 1);
            throw;
        }
        context.metrics.SetCounter(Metric::AttemptCount, ++context.retries);
        Log().InfoFormat("{0} Attempting retry {1} of {2}.", what, context.retries, _policy->MaxRetries());
        _policy->ObtainSendToken(context);
        return false;
    }
}

} // namespace Varka
