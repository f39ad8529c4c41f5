#pragma once

#include "core/time/DateTime.h"

namespace Varka {

/// One version 4 signature, which a request carries in its Authorization header or in its query. It does not change
/// once made.
class Varka4SigningResult {
public:
    /// The key and the signature are raw bytes.
    Varka4SigningResult(std::string varkaAccessKeyId, DateTime signedAt, std::string signedHeaders, std::string scope,
                        std::string signingKey, std::string signature)
        : _varkaAccessKeyId(std::move(varkaAccessKeyId)),
          _originalDateTime(signedAt),
          _signedHeaders(std::move(signedHeaders)),
          _scope(std::move(scope)),
          _signingKey(std::move(signingKey)),
          _signature(std::move(signature)) {}

    const std::string& AccessKeyId() const { return _varkaAccessKeyId; }
    /// "yyyyMMddTHHmmssZ" in UTC.
    std::string ISO8601DateTime() const;
    /// "yyyyMMdd" in UTC.
    std::string ISO8601Date() const;
    const std::string& SignedHeaders() const { return _signedHeaders; }
    const std::string& Scope() const { return _scope; }
    std::string SigningKey() const { return _signingKey; }
    /// In lower-case hexadecimal.
    std::string Signature() const;
    std::string SignatureBytes() const { return _signature; }
    std::string ForAuthorizationHeader() const;
    /// The signature's query parameters, joined with "&" and not percent-encoded: the caller finishes the URL.
    std::string ForQueryParameters() const;

private:
    std::string _varkaAccessKeyId;
    DateTime _originalDateTime;
    std::string _signedHeaders;
    std::string _scope;
    std::string _signingKey;
    std::string _signature;
};

} // namespace Varka
