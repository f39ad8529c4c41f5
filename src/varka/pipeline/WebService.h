#pragma once

#include "varka/util/CallbackList.h"

#include <map>
#include <string>

namespace Varka {

class DefaultRequest;
struct StreamTransferProgressArgs;

/// The base of the request models.
struct VarkaWebServiceRequest {
    virtual ~VarkaWebServiceRequest() = default;

    /// The name of the model's class, such as "LoginRequest".
    std::string RequestName() const;

    /// Raised once, just before the client's event of the same name. A handler may add headers and parameters.
    CallbackList<DefaultRequest&> beforeRequestEvent;
    /// Called on a background thread.
    std::function<void(const StreamTransferProgressArgs&)> streamUploadProgressCallback;
    bool useSignatureV4 = false;
};

struct ResponseMetadata {
    std::string requestId;
    std::map<std::string, std::string> metadata;
};

/// The base of the response models.
struct VarkaWebServiceResponse {
    virtual ~VarkaWebServiceResponse() = default;

    ResponseMetadata responseMetadata;
    int64_t contentLength = 0;
    int httpStatusCode = 0;
};

} // namespace Varka
