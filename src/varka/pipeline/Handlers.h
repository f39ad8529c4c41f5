#pragma once

#include "varka/pipeline/RuntimePipeline.h"

#include <functional>

namespace Varka {

class VarkaCredentials;

/// Times the whole call, and logs its metrics.
class MetricsHandler : public PipelineHandler {
public:
    void InvokeSync(ExecutionContext& context) const override;

private:
    void LogMetrics(const ExecutionContext& context) const;
};

/// Reports a failure on its way out.
class ErrorCallbackHandler : public PipelineHandler {
public:
    using Callback = std::function<void(ExecutionContext&, const std::exception&)>;

    explicit ErrorCallbackHandler(Callback onError) : _onError(std::move(onError)) {}
    void InvokeSync(ExecutionContext& context) const override;

private:
    Callback _onError;
};

/// Makes a call on the way in, or on the way out after a success. Either may be empty.
class CallbackHandler : public PipelineHandler {
public:
    using Callback = std::function<void(ExecutionContext&)>;

    CallbackHandler(Callback onPreInvoke, Callback onPostInvoke)
        : _onPreInvoke(std::move(onPreInvoke)), _onPostInvoke(std::move(onPostInvoke)) {}
    void InvokeSync(ExecutionContext& context) const override;

private:
    Callback _onPreInvoke;
    Callback _onPostInvoke;
};

/// Turns the request model into a request.
class Marshaller : public PipelineHandler {
public:
    void InvokeSync(ExecutionContext& context) const override;
};

/// Gives the request its endpoint.
class EndpointResolver : public PipelineHandler {
public:
    void InvokeSync(ExecutionContext& context) const override;
};

/// Fetches the credentials for this attempt.
class CredentialsRetriever : public PipelineHandler {
public:
    explicit CredentialsRetriever(std::shared_ptr<VarkaCredentials> credentials)
        : _credentials(std::move(credentials)) {}
    void InvokeSync(ExecutionContext& context) const override;

private:
    std::shared_ptr<VarkaCredentials> _credentials;
};

/// Where a discovered endpoint would replace the request's. No operation declares one, so calls pass straight through.
class EndpointDiscoveryHandler : public PipelineHandler {};

/// Signs the request, unless an earlier attempt's signature still holds.
class Signer : public PipelineHandler {
public:
    void InvokeSync(ExecutionContext& context) const override;
};

} // namespace Varka
