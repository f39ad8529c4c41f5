#pragma once

#include "varka/pipeline/RuntimePipeline.h"

class IHttp;

namespace Varka {

/// The innermost handler: it sends the request and keeps the answer. An error status throws
/// HttpErrorResponseException.
class HttpHandler : public PipelineHandler {
public:
    /// Without a client of its own it uses the platform's, whose connections all clients share.
    explicit HttpHandler(std::shared_ptr<IHttp> client = nullptr) : _client(std::move(client)) {}

    void InvokeSync(ExecutionContext& context) const override;

private:
    std::shared_ptr<IHttp> _client;
};

} // namespace Varka
