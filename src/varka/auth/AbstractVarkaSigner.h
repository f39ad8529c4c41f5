#pragma once

#include <memory>
#include <mutex>
#include <string>

namespace Varka {

class ClientConfig;
class DefaultRequest;
class RequestMetrics;
class Varka4Signer;
enum class SigningAlgorithm;

enum class ClientProtocol { QueryStringProtocol, RestProtocol, Unknown };

/// Tells the service who sends a request. A signer keeps nothing of a request, so threads may share it.
class AbstractVarkaSigner {
public:
    AbstractVarkaSigner();
    virtual ~AbstractVarkaSigner();

    virtual void Sign(DefaultRequest& request, const ClientConfig& config, RequestMetrics& metrics,
                      const std::string& accessKey, const std::string& secretKey) const = 0;
    virtual ClientProtocol Protocol() const = 0;

    /// This signer's own version 4 signer, made on first use.
    const Varka4Signer& Varka4SignerInstance() const;

    /// The Base64 HMAC of `data` under the key's bytes. Throws SignatureException if it cannot be made.
    static std::string ComputeHash(std::string_view data, std::string_view secretKey, SigningAlgorithm algorithm);

    /// Whether the request is to be signed with version 4 rather than by this signer.
    static bool UseV4Signing(bool useSignatureV4Setting, const DefaultRequest& request, const ClientConfig& config);
    const AbstractVarkaSigner& SelectSigner(const DefaultRequest& request, const ClientConfig& config) const;
    const AbstractVarkaSigner& SelectSigner(const AbstractVarkaSigner& defaultSigner, bool useSignatureV4Setting,
                                            const DefaultRequest& request, const ClientConfig& config) const;

private:
    mutable std::once_flag _varka4SignerCreated;
    mutable std::unique_ptr<Varka4Signer> _varka4Signer;
};

} // namespace Varka
