#pragma once

#include "varka/pipeline/RuntimePipeline.h"

namespace Varka {

struct HttpErrorResponseException;

/// Reads a successful answer into the operation's response model.
class Unmarshaller : public PipelineHandler {
public:
    void InvokeSync(ExecutionContext& context) const override;
};

/// Turns an error answer into the service's exception. Other failures pass unchanged.
class ErrorHandler : public PipelineHandler {
public:
    void InvokeSync(ExecutionContext& context) const override;

private:
    std::exception_ptr ReadError(ExecutionContext& context, const HttpErrorResponseException& error) const;
};

} // namespace Varka
