#include "varka/pipeline/VarkaServiceClient.h"

#include "varka/pipeline/ExecutionContext.h"
#include "varka/pipeline/Handlers.h"
#include "varka/pipeline/HttpHandler.h"
#include "varka/pipeline/ResponseHandlers.h"
#include "varka/retry/RetryHandler.h"

namespace Varka {

struct VarkaServiceClient::Shared {
    ClientConfig config;
    std::shared_ptr<const AbstractVarkaSigner> signer;
    std::shared_ptr<VarkaCredentials> credentials;
    RuntimePipeline pipeline;
    ClientEvents events;
};

VarkaServiceClient::VarkaServiceClient(std::string_view name, const ClientConfig& config,
                                       std::shared_ptr<const AbstractVarkaSigner> signer,
                                       std::shared_ptr<VarkaCredentials> credentials)
    : _name(name) {
    config.Validate();
    if (!signer)
        throw ArgumentNullException("clientSigner");
    if (!credentials)
        credentials = std::make_shared<BasicVarkaCredentials>("-", "-");
    RuntimePipeline pipeline(config.disableLogging ? Logger() : Logger(name));
    _shared =
        std::make_shared<Shared>(Shared{config, std::move(signer), std::move(credentials), std::move(pipeline), {}});
    BuildRuntimePipeline();
}

const ClientConfig& VarkaServiceClient::Config() const {
    return _shared->config;
}

const std::shared_ptr<VarkaCredentials>& VarkaServiceClient::GetCredentials() const {
    return _shared->credentials;
}

ClientEvents& VarkaServiceClient::Events() {
    return _shared->events;
}

RuntimePipeline& VarkaServiceClient::Pipeline() {
    return _shared->pipeline;
}

std::unique_ptr<VarkaWebServiceResponse> VarkaServiceClient::Run(const Shared& shared,
                                                                 const VarkaWebServiceRequest& request,
                                                                 const InvokeOptions& options, bool isAsync,
                                                                 const CancellationToken& cancellation) {
    ExecutionContext context{shared.config, *shared.signer, request, options, isAsync, cancellation};
    shared.pipeline.InvokeSync(context);
    if (!context.response)
        throw VarkaServiceException("The Web Response for a successful request is null!");
    return std::move(context.response);
}

void VarkaServiceClient::BuildRuntimePipeline() {
    const ClientConfig& config = _shared->config;
    const ClientEvents& events = _shared->events;
    const auto beforeMarshalling = [&events](ExecutionContext& call) {
        events.beforeMarshalling.Raise(call.originalRequest);
    };
    const auto beforeRequest = [&events](ExecutionContext& call) {
        call.originalRequest.beforeRequestEvent.Raise(*call.request);
        events.beforeRequest.Raise(*call.request);
    };
    const auto afterResponse = [&events](ExecutionContext& call) {
        events.afterResponse.Raise({*call.request, call.httpResponse, *call.response});
    };
    const auto failed = [&events](ExecutionContext& call, const std::exception& error) {
        events.exception.Raise({call.originalRequest, call.request ? &*call.request : nullptr, error});
    };

    // From the network outwards.
    RuntimePipeline& pipeline = _shared->pipeline;
    pipeline.AddHandler(
        std::make_unique<HttpHandler>(config.httpClientFactory ? config.httpClientFactory(config) : nullptr));
    pipeline.AddHandler(std::make_unique<Unmarshaller>());
    pipeline.AddHandler(std::make_unique<ErrorHandler>());
    pipeline.AddHandler(std::make_unique<CallbackHandler>(nullptr, afterResponse));
    pipeline.AddHandler(std::make_unique<Signer>());
    pipeline.AddHandler(std::make_unique<EndpointDiscoveryHandler>());
    pipeline.AddHandler(std::make_unique<CredentialsRetriever>(_shared->credentials));
    pipeline.AddHandler(std::make_unique<RetryHandler>(config));
    pipeline.AddHandler(std::make_unique<CallbackHandler>(beforeRequest, nullptr));
    pipeline.AddHandler(std::make_unique<EndpointResolver>());
    pipeline.AddHandler(std::make_unique<Marshaller>());
    pipeline.AddHandler(std::make_unique<CallbackHandler>(beforeMarshalling, nullptr));
    pipeline.AddHandler(std::make_unique<ErrorCallbackHandler>(failed));
    pipeline.AddHandler(std::make_unique<MetricsHandler>());
}

void VarkaServiceClient::ThrowIfDisposed() const {
    if (_disposed)
        throw ObjectDisposedException("Varka." + std::string(_name));
}

} // namespace Varka
