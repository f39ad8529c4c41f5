#pragma once

#include "core/time/DateTime.h"

namespace Varka {

/// One version 4 signature, which a request carries in its Authorization header or in its query.
struct Varka4SigningResult {
    /// "yyyyMMddTHHmmssZ" in UTC.
    std::string ISO8601DateTime() const;
    /// "yyyyMMdd" in UTC.
    std::string ISO8601Date() const;
    /// In lower-case hexadecimal.
    std::string Signature() const;
    std::string ForAuthorizationHeader() const;
    /// The signature's query parameters, joined with "&" and not percent-encoded: the caller finishes the URL.
    std::string ForQueryParameters() const;

    std::string accessKeyId;
    DateTime signedAt;
    std::string signedHeaders;
    std::string scope;
    /// These two are raw bytes.
    std::string signingKey;
    std::string signatureBytes;
};

} // namespace Varka
