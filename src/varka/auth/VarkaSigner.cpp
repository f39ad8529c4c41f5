#include "varka/auth/VarkaSigner.h"

#include "varka/config/ClientConfig.h"
#include "varka/pipeline/DefaultRequest.h"

namespace Varka {

void VarkaSigner::Sign(DefaultRequest& request, const ClientConfig& config, RequestMetrics&, const std::string&,
                       const std::string&) const {
    request.headers["X-App"] = config.appId.value_or("");
    request.headers["X-Uid"] = config.userId.value_or("");
    request.headers["X-Token"] = config.authToken.value_or("");
}

} // namespace Varka
