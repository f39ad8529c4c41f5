#pragma once

#include "core/time/DateTime.h"

namespace Varka {

/// One version 4 signature.
struct Varka4SigningResult {
    std::string ISO8601DateTime() const { return signedAt.ToString(DateFormats::BasicDateTime); }

    std::string accessKeyId;
    DateTime signedAt;
    std::string signedHeaders;
    std::string scope;
    /// These two are raw bytes.
    std::string signingKey;
    std::string signatureBytes;
};

} // namespace Varka
