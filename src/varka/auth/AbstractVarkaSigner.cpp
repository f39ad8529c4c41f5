/*
 * Decides whether a request goes to the signer at hand or to a version 4 signer, and offers
 * derived signers a keyed hash. SelectSigner asks UseV4Signing, which weighs explicit settings
 * first and then what the request's region demands. The version 4 signer is created once per
 * signer and lives as long as it, so a reference returned by SelectSigner must not outlive this
 * object or the default signer passed in.
 */
#include "varka/auth/AbstractVarkaSigner.h"

#include "core/crypto/Encoding.h"
#include "varka/VarkaExceptions.h"
#include "varka/auth/Varka4Signer.h"
#include "varka/config/ClientConfig.h"
#include "varka/regions/RegionEndpoint.h"

namespace Varka {

// Defined here, where Varka4Signer is a complete type: the header only declares it, and the
// unique_ptr member must be able to delete it.
AbstractVarkaSigner::AbstractVarkaSigner() = default;
AbstractVarkaSigner::~AbstractVarkaSigner() = default;

const Varka4Signer& AbstractVarkaSigner::Varka4SignerInstance() const {
    // Threads may share a const signer, so call_once lets one of them build the member while the
    // others wait. If construction throws, the next call tries again.
    std::call_once(_varka4SignerCreated, [this] { _varka4Signer = std::make_unique<Varka4Signer>(true); });
    return *_varka4Signer;
}

std::string AbstractVarkaSigner::ComputeHash(std::string_view data, std::string_view secretKey,
                                             SigningAlgorithm algorithm) {
    try {
        // Thrown inside the try on purpose of the contract: the caller sees a SignatureException
        // with this one as its inner exception.
        if (secretKey.empty())
            throw ArgumentNullException("The signing key is empty.");
        return Encoding::ToBase64(Varka4Signer::ComputeKeyedHash(algorithm, secretKey, data));
    } catch (const std::exception& error) {
        throw SignatureException(std::string("Failed to generate signature: ") + error.what(),
                                 std::current_exception());
    }
}

bool AbstractVarkaSigner::UseV4Signing(bool useSignatureV4Setting, const DefaultRequest& request,
                                       const ClientConfig& config) {
    // The request's flag or a configured "4" settles it at once. The caller's setting counts
    // unless the configuration says "2".
    if (request.useSignatureV4 || config.signatureVersion == "4" ||
        (useSignatureV4Setting && config.signatureVersion != "2"))
        return true;

    // The first source that names a region wins: the request, then the service URL, then the
    // configuration.
    const RegionEndpoint* region = nullptr;
    if (!request.authenticationRegion.empty())
        region = &RegionEndpoint::GetBySystemName(request.authenticationRegion);
    if (!region && !config.serviceURL.value_or("").empty()) {
        if (const std::optional<std::string> name = VarkaSDKUtils::DetermineRegion(*config.serviceURL);
            name && !name->empty())
            region = &RegionEndpoint::GetBySystemName(*name);
    }
    if (!region)
        region = config.RegionEndpoint();
    if (!region)
        return false;

    const std::string version =
        region->GetEndpointForService(config.regionEndpointServiceName, config.useDualstackEndpoint)
            .signatureVersionOverride;
    // A region without an override counts as version 4; an override such as "2" keeps the current
    // signer.
    return version == "4" || version.empty();
}

const AbstractVarkaSigner& AbstractVarkaSigner::SelectSigner(const DefaultRequest& request,
                                                             const ClientConfig& config) const {
    // Passing false means that only the request, the configuration and the region can call for
    // version 4.
    return SelectSigner(*this, false, request, config);
}

const AbstractVarkaSigner& AbstractVarkaSigner::SelectSigner(const AbstractVarkaSigner& defaultSigner,
                                                             bool useSignatureV4Setting, const DefaultRequest& request,
                                                             const ClientConfig& config) const {
    if (UseV4Signing(useSignatureV4Setting, request, config))
        return Varka4SignerInstance();
    return defaultSigner;
}

} // namespace Varka
