/*
 * Signs requests with version 3, after first handing over those for which version 4 applies. The
 * plain form puts the date and host into the headers, builds a canonical text from method, path,
 * query and headers, appends the body, hashes the whole and signs the hash. The HTTPS form signs
 * only a date and a nonce. Both end by writing the authorization header, and the canonical helpers
 * read the request as it stands, so headers must be final before they run.
 */
#include "varka/auth/Varka3Signer.h"

#include "core/crypto/Crypto.h"
#include "core/text/Format.h"
#include "core/text/Strings.h"
#include "varka/VarkaExceptions.h"
#include "varka/auth/Varka4Signer.h"
#include "varka/config/ClientConfig.h"
#include "varka/diagnostics/RequestMetrics.h"

namespace Varka {
namespace {

constexpr std::string_view AuthorizationHeader = "X-Varka-Authorization";
constexpr std::string_view DateHeader = "X-Varka-Date";
constexpr std::string_view NonceHeader = "x-varka-nonce";
constexpr std::string_view MaskedBody = "***";

std::string_view AlgorithmName(SigningAlgorithm algorithm) {
    return algorithm == SigningAlgorithm::HmacSHA1 ? "HmacSHA1" : "HmacSHA256";
}

// The prefix takes in each header whose name begins with "x-varka" in any letter case, including
// the authorization header itself, which SignHttp therefore removes first.
bool IsSignedHeader(std::string_view name) {
    return Strings::StartsWithIgnoreCase(name, "x-varka") || Strings::EqualsIgnoreCase(name, "content-encoding") ||
           Strings::EqualsIgnoreCase(name, "host");
}

} // namespace

void Varka3Signer::Sign(DefaultRequest& request, const ClientConfig& config, RequestMetrics& metrics,
                        const std::string& accessKey, const std::string& secretKey) const {
    // This check comes before any version 3 header is written, so a request handed over carries
    // none from this call.
    if (UseV4Signing(false, request, config)) {
        Varka4SignerInstance().Sign(request, config, metrics, accessKey, secretKey);
        return;
    }
    if (_useVarka3Https)
        SignHttps(request, config, metrics, accessKey, secretKey);
    else
        SignHttp(request, metrics, accessKey, secretKey);
}

void Varka3Signer::SignHttps(DefaultRequest& request, const ClientConfig& config, RequestMetrics& metrics,
                             const std::string& accessKey, const std::string& secretKey) {
    const std::string nonce = Crypto::NewUuid();
    const std::string date = VarkaSDKUtils::FormattedCurrentTimestampRFC822();
    // Date and nonce are joined without a separator, and the receiver needs the same two strings
    // to rebuild the text. They are therefore kept in variables and sent unchanged in the headers
    // below.
    const std::string stringToSign = date + nonce;
    metrics.AddProperty(Metric::StringToSign, stringToSign);

    // The text goes straight into the HMAC here, whereas SignHttp hashes its text with SHA-256
    // first.
    const std::string signature = ComputeHash(stringToSign, secretKey, config.signatureMethod);
    // The list of signed headers is fixed, since this form covers the same two headers whatever
    // else the request carries.
    SetHeader(request.headers, AuthorizationHeader,
              Format("{0} VarkaAccessKeyId={1},Algorithm={2},SignedHeaders=x-varka-date;x-varka-nonce,Signature={3}",
                     HTTPS_SCHEME, accessKey, AlgorithmName(config.signatureMethod), signature));
    SetHeader(request.headers, NonceHeader, nonce);
    SetHeader(request.headers, DateHeader, date);
}

void Varka3Signer::SignHttp(DefaultRequest& request, RequestMetrics& metrics, const std::string& accessKey,
                            const std::string& secretKey) {
    constexpr SigningAlgorithm Algorithm = SigningAlgorithm::HmacSHA256;
    const std::string date = VarkaSDKUtils::FormattedCurrentTimestampRFC822();
    // Called only for its exception; the answer is not used. A missing endpoint gives an empty
    // scheme and throws too, so the endpoint can be dereferenced below.
    IsHttpsRequest(request);

    SetHeader(request.headers, "Date", date);
    SetHeader(request.headers, DateHeader, date);
    // A signature left from an earlier signing would match the "x-varka" prefix and become part of
    // the new canonical text.
    request.headers.erase(std::string(AuthorizationHeader));
    SetHeader(request.headers, "host", request.endpoint->Authority());

    // Each header line ends in a newline and the format adds another, so an empty line separates
    // the headers from the body that follows.
    const std::string canonicalText =
        Format("{0}\n{1}\n{2}\n{3}\n", request.httpMethod, GetCanonicalizedResourcePath(request),
               GetCanonicalizedQueryString(request.parameters), GetCanonicalizedHeadersForStringToSign(request));
    const std::string payload = GetRequestPayload(request);
    // The recorded copy is logged: it shows neither the security token nor the body.
    metrics.AddProperty(Metric::StringToSign,
                        Varka4Signer::MaskForRecord(canonicalText) + std::string(payload.empty() ? "" : MaskedBody));

    // The body is appended as it is, the whole is reduced to a SHA-256 digest, and that digest is
    // what the key signs.
    const std::string signature = ComputeHash(Crypto::Sha256(canonicalText + payload), secretKey, Algorithm);
    // The arguments are evaluated before the header is stored, so the list of signed headers does
    // not name the authorization header.
    SetHeader(request.headers, AuthorizationHeader,
              Format("{0} VarkaAccessKeyId={1},Algorithm={2},{3},Signature={4}", HTTP_SCHEME, accessKey,
                     AlgorithmName(Algorithm), GetSignedHeadersComponent(request), signature));
}

bool Varka3Signer::IsHttpsRequest(const DefaultRequest& request) {
    const std::string scheme = request.endpoint ? request.endpoint->scheme : "";
    if (Strings::EqualsIgnoreCase(scheme, "http"))
        return false;
    if (Strings::EqualsIgnoreCase(scheme, "https"))
        return true;
    throw VarkaServiceException("Unknown request endpoint protocol encountered while signing request: " + scheme);
}

// Joins the endpoint's path and the resource path with one slash: "/prod" and "/items" give
// "/prod/items", and an endpoint path of "/" counts as empty, giving "/items". With no resource
// path, the endpoint's path stands alone.
std::string Varka3Signer::GetCanonicalizedResourcePath(const DefaultRequest& request) {
    std::string path = request.resourcePath;
    if (request.endpoint) {
        const std::string endpointPath = request.endpoint->path == Slash ? "" : request.endpoint->path;
        if (path.starts_with(Slash))
            path.erase(0, 1);
        path = path.empty() ? endpointPath : endpointPath + std::string(Slash) + path;
    }
    // The canonical text needs a path even when both parts are empty.
    if (path.empty())
        return std::string(Slash);
    if (request.marshallerVersion > 1)
        return VarkaSDKUtils::ResolveResourcePath(path, request.pathResources);
    return VarkaSDKUtils::UrlEncode(path, true);
}

std::string Varka3Signer::GetCanonicalizedQueryString(const ParameterCollection& parameters) {
    std::vector<Parameter> sorted = parameters.GetSortedParametersList();
    // Names are compared by character value, and equal names keep the order in which the
    // collection listed them.
    std::ranges::stable_sort(sorted, {}, &Parameter::first);
    std::string query;
    for (const auto& [name, value] : sorted) {
        // A parameter without a value is left out, while one with an empty value stays as "name=".
        if (!value)
            continue;
        query += VarkaSDKUtils::UrlEncode(name, false) + "=" + VarkaSDKUtils::UrlEncode(*value, false) + "&";
    }
    // Each pair added a trailing "&"; the last one is removed, which must not be tried on an empty
    // text.
    if (!query.empty())
        query.pop_back();
    return query;
}

std::vector<std::string> Varka3Signer::GetHeadersForStringToSign(const DefaultRequest& request) {
    // The header map keeps its names in case-insensitive order already.
    std::vector<std::string> names;
    for (const auto& header : request.headers) {
        if (IsSignedHeader(header.first))
            names.push_back(header.first);
    }
    return names;
}

// Uses the same filter and map order as GetHeadersForStringToSign, so the signed lines match the
// names that the authorization header lists. Change both together. A "Host" header with "a.b"
// becomes "host:a.b".
std::string Varka3Signer::GetCanonicalizedHeadersForStringToSign(const DefaultRequest& request) {
    std::string lines;
    for (const auto& [name, value] : request.headers) {
        if (IsSignedHeader(name))
            lines += Strings::ToLower(name) + ":" + value + "\n";
    }
    return lines;
}

std::string Varka3Signer::GetSignedHeadersComponent(const DefaultRequest& request) {
    return "SignedHeaders=" + Strings::Join(GetHeadersForStringToSign(request), ";");
}

std::string Varka3Signer::GetRequestPayload(const DefaultRequest& request) {
    return request.content.value_or("");
}

} // namespace Varka
