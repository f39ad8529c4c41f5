#pragma once

#include "varka/auth/AbstractVarkaSigner.h"

namespace Varka {

/// Writes the three identity headers by which the game's backend knows its caller. It uses neither key.
class VarkaSigner : public AbstractVarkaSigner {
public:
    void Sign(DefaultRequest& request, const ClientConfig& config, RequestMetrics& metrics,
              const std::string& accessKey, const std::string& secretKey) const override;
    ClientProtocol Protocol() const override { return ClientProtocol::RestProtocol; }
};

} // namespace Varka
