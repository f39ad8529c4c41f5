/*
 * Identifies the sender by copying the app id, user id and token from the client configuration
 * into headers. A missing value still sets its header, with empty text, and the key arguments are
 * not used.
 */
#include "game/online/runtime/auth/VarkaSigner.h"

#include "game/online/runtime/config/ClientConfig.h"
#include "game/online/runtime/pipeline/DefaultRequest.h"

namespace Varka {

void VarkaSigner::Sign(DefaultRequest& request, const ClientConfig& config, RequestMetrics&, const std::string&,
                       const std::string&) const {
    request.headers["X-App"] = config.appId.value_or("");
    request.headers["X-Uid"] = config.userId.value_or("");
    request.headers["X-Token"] = config.authToken.value_or("");
}

} // namespace Varka
