#pragma once

#include "core/time/DateTime.h"
#include "varka/auth/AbstractVarkaSigner.h"
#include "varka/auth/Varka4SigningResult.h"
#include "varka/config/ClientConfig.h"
#include "varka/pipeline/DefaultRequest.h"

namespace Varka {

class ImmutableCredentials;

/// Signs a request with an HMAC-SHA256 over its canonical form: method, path, query, headers and body hash.
class Varka4Signer : public AbstractVarkaSigner {
public:
    static constexpr std::string_view Scheme = "Varka4";
    static constexpr std::string_view Algorithm = "HMAC-SHA256";
    static constexpr std::string_view Varka4AlgorithmTag = "Varka4-HMAC-SHA256";
    static constexpr std::string_view Terminator = "varka4_request";
    /// The last input of the signing key.
    static constexpr std::string_view TerminatorBytes = Terminator;
    static constexpr std::string_view Credential = "Credential";
    static constexpr std::string_view SignedHeaders = "SignedHeaders";
    static constexpr std::string_view Signature = "Signature";
    static constexpr std::string_view EmptyBodySha256 =
        "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
    static constexpr std::string_view StreamingBodySha256 = "STREAMING-Varka4-HMAC-SHA256-PAYLOAD";
    static constexpr std::string_view VarkaChunkedEncoding = "varka-chunked";
    static constexpr std::string_view UnsignedPayload = "UNSIGNED-PAYLOAD";
    static constexpr SigningAlgorithm SignerAlgorithm = SigningAlgorithm::HmacSHA256;

    using Headers = std::vector<std::pair<std::string, std::string>>;

    /// Without `signPayload` the body is not hashed, and is sent as an unsigned payload.
    explicit Varka4Signer(bool signPayload = true) : _signPayload(signPayload) {}

    bool SignPayload() const { return _signPayload; }
    ClientProtocol Protocol() const override { return ClientProtocol::RestProtocol; }

    /// Signs and sets "Authorization".
    void Sign(DefaultRequest& request, const ClientConfig& config, RequestMetrics& metrics,
              const std::string& accessKey, const std::string& secretKey) const override;
    Varka4SigningResult SignRequest(DefaultRequest& request, const ClientConfig& config, RequestMetrics& metrics,
                                    const std::string& accessKey, const std::string& secretKey) const;

    /// Cleans the headers, adds "host" and the date; gives the signing time.
    static DateTime InitializeHeaders(HeaderMap& headers, const Uri& requestEndpoint);
    static DateTime InitializeHeaders(HeaderMap& headers, const Uri& requestEndpoint, DateTime requestDateTime);
    /// Drops what an earlier signature left, so that a retried request is signed afresh.
    static void CleanHeaders(HeaderMap& headers);

    static std::string DetermineService(const ClientConfig& config);
    static std::string DetermineSigningRegion(const ClientConfig& config, std::string_view serviceName,
                                              const RegionEndpoint* alternateEndpoint, const DefaultRequest& request);

    static std::vector<Parameter> GetParametersToCanonicalize(const DefaultRequest& request);
    static std::string CanonicalizeQueryParameters(const std::vector<Parameter>& parameters,
                                                   bool uriEncodeParameters = true);
    /// Throws ArgumentException for a name that appears twice, whatever its letter case.
    static std::string CanonicalizeQueryParameters(std::string_view queryString, bool uriEncodeParameters = true);

    static Headers SortAndPruneHeaders(const HeaderMap& requestHeaders);
    static std::string CanonicalizeHeaders(const Headers& sortedHeaders);
    static std::string CanonicalizeHeaderNames(const Headers& sortedHeaders);
    /// Without a precomputed body hash, that of the headers.
    static std::string
    CanonicalizeRequest(const std::optional<Uri>& endpoint, std::string_view resourcePath, std::string_view httpMethod,
                        const Headers& sortedHeaders, std::string_view canonicalQueryString,
                        std::optional<std::string_view> precomputedBodyHash, const PathResources& pathResources = {},
                        int marshallerVersion = VarkaSDKUtils::DefaultMarshallerVersion, std::string_view service = {});
    static std::string CanonicalizeRequestHelper(const std::optional<Uri>& endpoint, std::string_view resourcePath,
                                                 std::string_view httpMethod, const Headers& sortedHeaders,
                                                 std::string_view canonicalQueryString,
                                                 std::optional<std::string_view> precomputedBodyHash,
                                                 const PathResources& pathResources, int marshallerVersion,
                                                 bool detectPreEncode);

    /// Sets "X-Varka-Content-SHA256" and gives it. Throws FormatError for a "Content-Length" that is not a number.
    static std::string SetRequestBodyHash(DefaultRequest& request, bool signPayload = true);
    static std::string SetPayloadSignatureHeader(DefaultRequest& request, std::string payloadHash);
    static std::string GetRequestPayloadBytes(const DefaultRequest& request);

    static Varka4SigningResult ComputeSignature(const ImmutableCredentials& credentials, std::string_view region,
                                                DateTime signedAt, std::string_view service,
                                                std::string_view signedHeaders, std::string_view canonicalRequest);
    static Varka4SigningResult ComputeSignature(const std::string& accessKey, const std::string& secretKey,
                                                std::string_view region, DateTime signedAt, std::string_view service,
                                                std::string_view signedHeaders, std::string_view canonicalRequest,
                                                RequestMetrics* metrics = nullptr);

    /// In UTC.
    static std::string FormatDateTime(DateTime dateTime, std::string_view formatString);
    static std::string ComposeSigningKey(std::string_view secretKey, std::string_view region, std::string_view date,
                                         std::string_view service);
    static std::string ComputeKeyedHash(SigningAlgorithm algorithm, std::string_view key, std::string_view data);
    static std::string SignBlob(std::string_view key, std::string_view data);
    /// SHA-256.
    static std::string ComputeHash(std::string_view data);

    /// `text` with security tokens and the like masked, for metrics and logs; the signature covers the real text.
    static std::string MaskForRecord(std::string_view text);

private:
    bool _signPayload;
};

/// Computes the signature that a URL carries in its query, for a link that works without the keys.
class Varka4PreSignedUrlSigner : public Varka4Signer {
public:
    static constexpr int MaxVarka4PreSignedUrlExpiry = 604'800;
    static constexpr std::string_view XVarkaSignature = "X-Varka-Signature";
    static constexpr std::string_view XVarkaAlgorithm = "X-Varka-Algorithm";
    static constexpr std::string_view XVarkaCredential = "X-Varka-Credential";
    static constexpr std::string_view XVarkaExpires = "X-Varka-Expires";

    Varka4PreSignedUrlSigner() : Varka4Signer(true) {}

    /// Always throws InvalidOperationException: a URL is signed with `SignRequest`.
    void Sign(DefaultRequest& request, const ClientConfig& config, RequestMetrics& metrics,
              const std::string& accessKey, const std::string& secretKey) const override;
    /// For the object store, in the region that the request and configuration give.
    static Varka4SigningResult SignRequest(DefaultRequest& request, const ClientConfig& config, RequestMetrics& metrics,
                                           const std::string& accessKey, const std::string& secretKey);
    /// The caller adds the result's `ForQueryParameters` to the URL. No expiry is set.
    static Varka4SigningResult SignRequest(DefaultRequest& request, const ClientConfig& config, RequestMetrics& metrics,
                                           const std::string& accessKey, const std::string& secretKey,
                                           std::string_view service,
                                           std::optional<std::string_view> overrideSigningRegion);
};

} // namespace Varka
