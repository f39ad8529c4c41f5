#pragma once

#include "varka/auth/AbstractVarkaSigner.h"

#include <vector>

namespace Varka {

class ParameterCollection;

/// Signs with the older version 3 scheme in "X-Varka-Authorization": an HMAC over a hash of the request's canonical
/// text, or, in its HTTPS form, over the date and a nonce. A request for which version 4 applies is signed with it.
class Varka3Signer : public AbstractVarkaSigner {
public:
    static constexpr std::string_view HTTP_SCHEME = "Varka3";
    static constexpr std::string_view HTTPS_SCHEME = "Varka3-HTTPS";
    static constexpr std::string_view Slash = "/";

    explicit Varka3Signer(bool useVarka3Https = false) : _useVarka3Https(useVarka3Https) {}

    bool UseVarka3Https() const { return _useVarka3Https; }
    ClientProtocol Protocol() const override { return ClientProtocol::RestProtocol; }

    void Sign(DefaultRequest& request, const ClientConfig& config, RequestMetrics& metrics,
              const std::string& accessKey, const std::string& secretKey) const override;

    /// Signs the date and a nonce with the configured algorithm.
    static void SignHttps(DefaultRequest& request, const ClientConfig& config, RequestMetrics& metrics,
                          const std::string& accessKey, const std::string& secretKey);
    /// Signs the canonical text with HMAC-SHA256. Throws VarkaServiceException for a scheme other than http(s).
    static void SignHttp(DefaultRequest& request, RequestMetrics& metrics, const std::string& accessKey,
                         const std::string& secretKey);

    static bool IsHttpsRequest(const DefaultRequest& request);
    static std::string GetCanonicalizedResourcePath(const DefaultRequest& request);
    static std::string GetCanonicalizedQueryString(const ParameterCollection& parameters);
    /// The names of the signed headers in their own letter case.
    static std::vector<std::string> GetHeadersForStringToSign(const DefaultRequest& request);
    static std::string GetCanonicalizedHeadersForStringToSign(const DefaultRequest& request);
    static std::string GetSignedHeadersComponent(const DefaultRequest& request);
    static std::string GetRequestPayload(const DefaultRequest& request);

private:
    bool _useVarka3Https;
};

/// The version 3 signer in its plain form.
class Varka3HTTPSigner : public Varka3Signer {
public:
    Varka3HTTPSigner() : Varka3Signer(false) {}
};

} // namespace Varka
