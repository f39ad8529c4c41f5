#pragma once

#include "core/tasks/Workers.h"
#include "varka/config/ClientConfig.h"
#include "varka/pipeline/WebService.h"

namespace Varka {

class AbstractVarkaSigner;
class RuntimePipeline;
class VarkaCredentials;
struct InvokeOptions;

struct WebServiceResponseEventArgs {
    const DefaultRequest& request;
    const HttpResponse& httpResponse;
    const VarkaWebServiceResponse& response;
};

struct WebServiceExceptionEventArgs {
    const VarkaWebServiceRequest& originalRequest;
    /// Null if the call failed before it was marshalled.
    const DefaultRequest* request;
    const std::exception& exception;
};

/// A client's events. They are raised on the thread that runs the call.
struct ClientEvents {
    CallbackList<VarkaWebServiceRequest> beforeMarshalling;
    /// A handler may add headers and parameters.
    CallbackList<DefaultRequest&> beforeRequest;
    CallbackList<WebServiceResponseEventArgs> afterResponse;
    CallbackList<WebServiceExceptionEventArgs> exception;
};

/// The base of the service clients: an operation names its marshallers, and the pipeline does the rest.
/// Any number of calls may run at once, and a call outlives the client that started it.
class VarkaServiceClient {
public:
    virtual ~VarkaServiceClient() = default;

    const ClientConfig& Config() const;
    const std::shared_ptr<VarkaCredentials>& GetCredentials() const;
    ClientEvents& Events();
    RuntimePipeline& Pipeline();
    /// Later calls fail with ObjectDisposedException; those under way finish.
    void Dispose() { _disposed = true; }

    template <typename OtherConfig>
    OtherConfig CloneConfig() const {
        OtherConfig other;
        Config().CloneInto(other);
        return other;
    }

protected:
    /// Throws VarkaClientException if the configuration is incomplete. `name` is the class's, and a literal.
    /// Without credentials the client holds a placeholder pair, which only serves to make the signer run.
    VarkaServiceClient(std::string_view name, const ClientConfig& config,
                       std::shared_ptr<const AbstractVarkaSigner> signer,
                       std::shared_ptr<VarkaCredentials> credentials = nullptr);

    template <typename Response>
    Response Invoke(const VarkaWebServiceRequest& request, const InvokeOptions& options) const {
        ThrowIfDisposed();
        return std::move(dynamic_cast<Response&>(*Run(*_shared, request, options, false, {})));
    }

    /// `options` must outlive the call.
    template <typename Response, typename Request>
    Task<Response> InvokeAsync(Request request, const InvokeOptions& options,
                               const CancellationToken& cancellation) const {
        ThrowIfDisposed();
        auto call = [shared = _shared, request = std::move(request), &options](const CancellationToken& token) {
            return Response(std::move(dynamic_cast<Response&>(*Run(*shared, request, options, true, token))));
        };
        return Workers::Run(std::move(call), cancellation);
    }

private:
    struct Shared;

    static std::unique_ptr<VarkaWebServiceResponse> Run(const Shared& shared, const VarkaWebServiceRequest& request,
                                                        const InvokeOptions& options, bool isAsync,
                                                        const CancellationToken& cancellation);
    void BuildRuntimePipeline();
    void ThrowIfDisposed() const;

    std::string_view _name;
    std::shared_ptr<Shared> _shared;
    std::atomic<bool> _disposed = false;
};

} // namespace Varka
