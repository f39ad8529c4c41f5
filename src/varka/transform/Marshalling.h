#pragma once

#include "varka/VarkaExceptions.h"
#include "varka/pipeline/WebService.h"

#include <memory>

namespace Varka {

class JsonUnmarshallerContext;

/// Turns one operation's request model into a request.
class IMarshaller {
public:
    virtual ~IMarshaller() = default;

    virtual DefaultRequest Marshall(const VarkaWebServiceRequest& model) const = 0;
};

/// Reads one operation's answers.
class ResponseUnmarshaller {
public:
    virtual ~ResponseUnmarshaller() = default;

    /// The response with its status, length and request id. Throws VarkaUnmarshallingException.
    std::unique_ptr<VarkaWebServiceResponse> UnmarshallResponse(JsonUnmarshallerContext& context) const;
    /// The VarkaServiceException that an error answer stands for.
    virtual std::exception_ptr UnmarshallException(JsonUnmarshallerContext& context,
                                                   std::exception_ptr inner) const = 0;

protected:
    virtual std::unique_ptr<VarkaWebServiceResponse> Unmarshall(JsonUnmarshallerContext& context) const = 0;
};

/// What tells one operation from another.
struct InvokeOptions {
    const IMarshaller& requestMarshaller;
    const ResponseUnmarshaller& responseUnmarshaller;
};

} // namespace Varka
