#include "varka/transform/Marshalling.h"

#include "varka/transform/JsonUnmarshallerContext.h"

namespace Varka {

std::unique_ptr<VarkaWebServiceResponse>
ResponseUnmarshaller::UnmarshallResponse(JsonUnmarshallerContext& context) const {
    std::unique_ptr<VarkaWebServiceResponse> response;
    try {
        response = Unmarshall(context);
    } catch (const std::exception&) {
        throw VarkaUnmarshallingException(context.Describe(), std::current_exception());
    }
    response->responseMetadata.requestId = context.RequestId();
    response->contentLength = static_cast<int64_t>(context.ResponseData().body.size());
    response->httpStatusCode = context.ResponseData().status;
    return response;
}

} // namespace Varka
