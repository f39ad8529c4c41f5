#pragma once

#include <string>

namespace Varka {

class ClientConfig;
class DefaultRequest;
class RequestMetrics;

enum class ClientProtocol { QueryStringProtocol, RestProtocol, Unknown };

/// Tells the service who sends a request. A signer keeps nothing of a request, so threads may share it.
class AbstractVarkaSigner {
public:
    virtual ~AbstractVarkaSigner() = default;

    virtual void Sign(DefaultRequest& request, const ClientConfig& config, RequestMetrics& metrics,
                      const std::string& accessKey, const std::string& secretKey) const = 0;
    virtual ClientProtocol Protocol() const = 0;
};

} // namespace Varka
