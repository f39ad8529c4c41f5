/*
 * Computes version 4 signatures, either for the Authorization header or for the query of a
 * presigned URL. Both paths fix the signing time, region and service, reduce the request to a
 * canonical text, hash it into a string to sign, and sign that with a key derived from the secret.
 * Header changes must come before the headers are canonicalized, because what is signed has to
 * match what is sent. The result object keeps the parts and formats them on demand, and recorded
 * canonical requests are masked first.
 */
#include "varka/auth/Varka4Signer.h"

#include "core/crypto/Crypto.h"
#include "core/crypto/Encoding.h"
#include "core/text/Format.h"
#include "core/text/Strings.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "varka/VarkaExceptions.h"
#include "varka/auth/VarkaCredentials.h"
#include "varka/config/ClientConfig.h"
#include "varka/diagnostics/RequestMetrics.h"
#include "varka/regions/RegionEndpoint.h"
#include "varka/retry/CorrectClockSkew.h"
#include "varka/util/ChunkedUploadWrapperStream.h"

#include <algorithm>
#include <regex>
#include <set>

namespace Varka {
namespace {

constexpr std::string_view HostHeader = "host";
constexpr std::string_view DateHeader = "X-Varka-Date";
constexpr std::string_view ContentSha256Header = "X-Varka-Content-SHA256";
constexpr std::string_view DecodedContentLengthHeader = "X-Varka-Decoded-Content-Length";
constexpr std::string_view ContentLengthHeader = "Content-Length";
constexpr std::string_view ContentEncodingHeader = "Content-Encoding";
constexpr std::string_view AuthorizationHeader = "Authorization";
constexpr std::string_view ObjectStoreService = "objstore";
constexpr std::string_view Masked = "***";

// Matched in any letter case and left out of both the canonical lines and the signed names, so a
// change to these headers on the way does not alter the signature.
const std::set<std::string, Strings::LessIgnoreCase> HeadersToIgnoreWhenSigning = {"x-varka-trace-id",
                                                                                   "transfer-encoding"};

// The pointer leads into the map itself, so it shows later changes to the value and must not be
// used after the entry is erased.
const std::string* FindHeader(const HeaderMap& headers, std::string_view name) {
    const auto found = headers.find(name);
    return found == headers.end() ? nullptr : &found->second;
}

// A host that the caller has set stays, and it is that host which gets signed.
void AddHostIfMissing(HeaderMap& headers, const Uri& endpoint) {
    if (!FindHeader(headers, HostHeader))
        headers.emplace(std::string(HostHeader), endpoint.Authority());
}

std::string EndpointText(const DefaultRequest& request) {
    return request.endpoint ? request.endpoint->ToString() : "";
}

/// The parameters of a query text. A separator followed by a space does not end an item.
std::vector<std::string> QueryItems(std::string_view query) {
    std::vector<std::string> items;
    std::string item;
    for (size_t i = 0; i < query.size(); ++i) {
        // A separator before a space belongs to the value: "a=1&b=2; c" splits into "a=1" and
        // "b=2; c". At the end of the text there is no next character, so a separator there does
        // end an item.
        const bool isSeparator = (query[i] == '&' || query[i] == ';') && !(i + 1 < query.size() && query[i + 1] == ' ');
        if (!isSeparator) {
            item += query[i];
            continue;
        }
        // The exchange hands over the finished item and leaves an empty one to collect the next.
        items.push_back(std::exchange(item, {}));
    }
    // The last item has no separator after it. It is added even when empty, so "a=1&" gives "a=1"
    // and an empty item.
    items.push_back(item);
    return items;
}

} // namespace

std::string Varka4SigningResult::ISO8601DateTime() const {
    return Varka4Signer::FormatDateTime(_originalDateTime, DateFormats::BasicDateTime);
}

std::string Varka4SigningResult::ISO8601Date() const {
    return Varka4Signer::FormatDateTime(_originalDateTime, DateFormats::BasicDate);
}

// The signature is held as raw bytes and becomes hexadecimal text only here.
std::string Varka4SigningResult::Signature() const {
    return Encoding::ToHex(_signature);
}

// The credential is the access key id, a slash and the scope, so the receiver learns the date,
// region and service needed to derive the same key.
std::string Varka4SigningResult::ForAuthorizationHeader() const {
    return Format("{0} {1}={2}/{3}, {4}={5}, {6}={7}", Varka4Signer::Varka4AlgorithmTag, Varka4Signer::Credential,
                  _varkaAccessKeyId, _scope, Varka4Signer::SignedHeaders, _signedHeaders, Varka4Signer::Signature,
                  Signature());
}

// The names and values repeat the parameters that the presigned SignRequest put into its canonical
// query, so a change to one needs the same change in the other. The signature was not among them,
// because it is computed from them.
std::string Varka4SigningResult::ForQueryParameters() const {
    return Format("{0}={1}&{2}={3}/{4}&{5}={6}&{7}={8}&{9}={10}", Varka4PreSignedUrlSigner::XVarkaAlgorithm,
                  Varka4Signer::Varka4AlgorithmTag, Varka4PreSignedUrlSigner::XVarkaCredential, _varkaAccessKeyId,
                  _scope, DateHeader, ISO8601DateTime(), "X-Varka-SignedHeaders", _signedHeaders,
                  Varka4PreSignedUrlSigner::XVarkaSignature, Signature());
}

void Varka4Signer::Sign(DefaultRequest& request, const ClientConfig& config, RequestMetrics& metrics,
                        const std::string& accessKey, const std::string& secretKey) const {
    Varka4SigningResult result = SignRequest(request, config, metrics, accessKey, secretKey);
    // Formatted before the result is moved into the request, since a moved-from result can no
    // longer be relied on.
    SetHeader(request.headers, AuthorizationHeader, result.ForAuthorizationHeader());
    // A chunked body's first chunk signature chains this one.
    request.varka4SignerResult = std::move(result);
}

// Changes the request as it goes: headers are cleaned and set, and the region is stored in it. The
// Authorization header is left to Sign, as it depends on the result.
Varka4SigningResult Varka4Signer::SignRequest(DefaultRequest& request, const ClientConfig& config,
                                              RequestMetrics& metrics, const std::string& accessKey,
                                              const std::string& secretKey) const {
    if (!request.endpoint)
        throw ArgumentNullException("request.Endpoint");
    // One reading of the clock serves the date header, the scope and the string to sign; a second
    // reading could fall on another second or day.
    const DateTime signedAt = InitializeHeaders(request.headers, *request.endpoint);
    const std::string service = DetermineService(config);
    request.determinedSigningRegion = DetermineSigningRegion(config, service, request.alternateEndpoint, request);

    const std::string canonicalQuery = CanonicalizeQueryParameters(GetParametersToCanonicalize(request));
    // Must run before the headers are pruned below: it writes the hash header and, for a chunked
    // body, changes the length and encoding headers, all of which are signed.
    const std::string bodyHash = SetRequestBodyHash(request, _signPayload);
    const Headers signedHeaders = SortAndPruneHeaders(request.headers);
    const std::string canonicalRequest =
        CanonicalizeRequest(request.endpoint, request.resourcePath, request.httpMethod, signedHeaders, canonicalQuery,
                            bodyHash, request.pathResources, request.marshallerVersion, service);
    // Only the recorded copy is masked; the signature is computed from the full text.
    metrics.AddProperty(Metric::CanonicalRequest, MaskForRecord(canonicalRequest));

    return ComputeSignature(accessKey, secretKey, request.determinedSigningRegion, signedAt, service,
                            CanonicalizeHeaderNames(signedHeaders), canonicalRequest, &metrics);
}

DateTime Varka4Signer::InitializeHeaders(HeaderMap& headers, const Uri& requestEndpoint) {
    return InitializeHeaders(headers, requestEndpoint,
                             CorrectClockSkew::GetCorrectedUtcNowForEndpoint(requestEndpoint.ToString()));
}

// Returns the time it was given, so that the caller signs the same moment that the date header
// shows.
DateTime Varka4Signer::InitializeHeaders(HeaderMap& headers, const Uri& requestEndpoint, DateTime requestDateTime) {
    CleanHeaders(headers);
    AddHostIfMissing(headers, requestEndpoint);
    SetHeader(headers, DateHeader, FormatDateTime(requestDateTime, DateFormats::BasicDateTime));
    return requestDateTime;
}

// Takes back what an earlier signing left in the headers, so that a request can be signed again,
// for instance when it is sent once more.
void Varka4Signer::CleanHeaders(HeaderMap& headers) {
    headers.erase(std::string(AuthorizationHeader));
    headers.erase(std::string(ContentSha256Header));
    // Chunked signing saved the body's true length here and raised Content-Length. If the body has
    // 1000 bytes, Content-Length returns to 1000, and the chunk overhead is not added a second
    // time. The value is read before its entry is erased.
    if (const auto decoded = headers.find(DecodedContentLengthHeader); decoded != headers.end()) {
        SetHeader(headers, ContentLengthHeader, decoded->second);
        headers.erase(decoded);
    }
}

// An explicitly configured name takes precedence over the one derived from the service URL.
std::string Varka4Signer::DetermineService(const ClientConfig& config) {
    if (!config.authenticationServiceName.empty())
        return config.authenticationServiceName;
    return VarkaSDKUtils::DetermineService(config.DetermineServiceURL());
}

// Tries the sources from the most specific to the most general: the alternate endpoint, the region
// named by the request or else the configuration, the service URL, and the configured region.
// Named regions and those found in a URL are lower-cased, while values from the endpoint data are
// used as they stand.
std::string Varka4Signer::DetermineSigningRegion(const ClientConfig& config, std::string_view serviceName,
                                                 const RegionEndpoint* alternateEndpoint,
                                                 const DefaultRequest& request) {
    if (alternateEndpoint) {
        const RegionEndpoint::Endpoint endpoint =
            alternateEndpoint->GetEndpointForService(serviceName, config.useDualstackEndpoint);
        // An endpoint may sign under another region than its own; without such an entry its system
        // name is used.
        return endpoint.authRegion.empty() ? alternateEndpoint->SystemName() : endpoint.authRegion;
    }

    // The request's own region hides the configured one even when both are set.
    const std::string region =
        request.authenticationRegion.empty() ? config.authenticationRegion : request.authenticationRegion;
    if (!region.empty())
        return Strings::ToLower(region);

    if (!config.serviceURL.value_or("").empty()) {
        if (const std::optional<std::string> found = VarkaSDKUtils::DetermineRegion(*config.serviceURL);
            found && !found->empty())
            return Strings::ToLower(*found);
    }

    if (const RegionEndpoint* configured = config.RegionEndpoint()) {
        const RegionEndpoint::Endpoint endpoint =
            configured->GetEndpointForService(serviceName, config.useDualstackEndpoint);
        if (!endpoint.authRegion.empty())
            return endpoint.authRegion;
        // A region may have another one registered in its place, whose system name is then signed;
        // without one, the configured region names itself.
        const RegionEndpoint* standIn = RegionEndpoint::GetRegionEndpointOverride(*configured);
        return (standIn ? standIn : configured)->SystemName();
    }
    return {};
}

// Subresources are taken as they are, even without a value. Ordinary parameters join them only
// when they travel in the query, and only if they have a value; otherwise they belong to the body,
// which GetRequestPayloadBytes hashes.
std::vector<Parameter> Varka4Signer::GetParametersToCanonicalize(const DefaultRequest& request) {
    std::vector<Parameter> parameters = request.subResources;
    if (request.useQueryString && !request.parameters.IsEmpty()) {
        for (Parameter& parameter : request.parameters.GetSortedParametersList()) {
            if (parameter.second)
                parameters.push_back(std::move(parameter));
        }
    }
    return parameters;
}

std::string Varka4Signer::CanonicalizeQueryParameters(const std::vector<Parameter>& parameters,
                                                      bool uriEncodeParameters) {
    std::vector<Parameter> sorted = parameters;
    // Sorted by the name before encoding and by character value, so capitals precede small
    // letters. Equal names keep their given order.
    std::ranges::stable_sort(sorted, {}, &Parameter::first);
    const auto encode = [&](std::string_view text) {
        return uriEncodeParameters ? VarkaSDKUtils::UrlEncode(text, false) : std::string(text);
    };

    std::string query;
    for (const auto& [name, value] : sorted) {
        if (!query.empty())
            query += '&';
        // A missing value still gets its equals sign: b with "2" and a without a value give
        // "a=&b=2".
        query += encode(name) + "=" + (value ? encode(*value) : "");
    }
    return query;
}

std::string Varka4Signer::CanonicalizeQueryParameters(std::string_view queryString, bool uriEncodeParameters) {
    if (queryString.empty())
        return {};
    // Accepts a whole address or just its query: "/p?a=1" is cut to "a=1", and text without a
    // question mark is used in full.
    if (const size_t question = queryString.find('?'); question != std::string_view::npos)
        queryString.remove_prefix(question + 1);

    // Names that differ only in letter case count as the same key, so "A=1&a=2" is refused below.
    std::map<std::string, std::optional<std::string>, Strings::LessIgnoreCase> parameters;
    for (const std::string& item : QueryItems(queryString)) {
        const size_t equals = item.find('=');
        // Only the first equals sign divides, so "a=b=c" gives the name "a" and the value "b=c".
        // Without one, substr takes the whole item as the name and the value stays absent.
        std::string name = item.substr(0, equals);
        std::optional<std::string> value;
        if (equals != std::string::npos)
            value = item.substr(equals + 1);
        // The name is copied into the map rather than moved, so the error message can still show
        // it.
        if (!parameters.emplace(name, std::move(value)).second)
            throw ArgumentException(Format("An item with the same key has already been added. Key: {0}", name));
    }
    // The other overload sorts again by character value, which replaces the map's order: "a=2&B=1"
    // leaves the map as a, B and ends as "B=1&a=2".
    return CanonicalizeQueryParameters(std::vector<Parameter>(parameters.begin(), parameters.end()),
                                       uriEncodeParameters);
}

// Only the pruning happens here; the order is the one in which the header map is iterated. Both
// canonical header functions must receive this same list, or the signed names would not match the
// signed lines.
Varka4Signer::Headers Varka4Signer::SortAndPruneHeaders(const HeaderMap& requestHeaders) {
    Headers sorted;
    for (const auto& [name, value] : requestHeaders) {
        if (!HeadersToIgnoreWhenSigning.contains(name))
            sorted.emplace_back(name, value);
    }
    return sorted;
}

// Names are lower-cased and runs of spaces in values are compressed, and each line ends in a
// newline, the last one included.
std::string Varka4Signer::CanonicalizeHeaders(const Headers& sortedHeaders) {
    std::string text;
    for (const auto& [name, value] : sortedHeaders)
        text += Strings::ToLower(name) + ":" + VarkaSDKUtils::CompressSpaces(value) + "\n";
    return text;
}

std::string Varka4Signer::CanonicalizeHeaderNames(const Headers& sortedHeaders) {
    std::vector<std::string> names;
    for (const auto& header : sortedHeaders)
        names.push_back(Strings::ToLower(header.first));
    return Strings::Join(names, ";");
}

std::string Varka4Signer::CanonicalizeRequest(const std::optional<Uri>& endpoint, std::string_view resourcePath,
                                              std::string_view httpMethod, const Headers& sortedHeaders,
                                              std::string_view canonicalQueryString,
                                              std::optional<std::string_view> precomputedBodyHash,
                                              const PathResources& pathResources, int marshallerVersion,
                                              std::string_view service) {
    // The object store takes a path as it was written; elsewhere an escape in it is escaped once more.
    return CanonicalizeRequestHelper(endpoint, resourcePath, httpMethod, sortedHeaders, canonicalQueryString,
                                     precomputedBodyHash, pathResources, marshallerVersion,
                                     service != ObjectStoreService);
}

std::string Varka4Signer::CanonicalizeRequestHelper(const std::optional<Uri>& endpoint, std::string_view resourcePath,
                                                    std::string_view httpMethod, const Headers& sortedHeaders,
                                                    std::string_view canonicalQueryString,
                                                    std::optional<std::string_view> precomputedBodyHash,
                                                    const PathResources& pathResources, int marshallerVersion,
                                                    bool detectPreEncode) {
    std::string bodyHash;
    // A hash that is passed in wins, even an empty one. Otherwise the content hash header supplies
    // it, and without that header the last line of the canonical request stays empty.
    if (precomputedBodyHash) {
        bodyHash = *precomputedBodyHash;
    } else {
        const auto found = std::ranges::find_if(sortedHeaders, [](const auto& header) {
            return Strings::EqualsIgnoreCase(header.first, ContentSha256Header);
        });
        if (found != sortedHeaders.end())
            bodyHash = found->second;
    }
    // The header block already ends in a newline, so an empty line stands between it and the list
    // of names.
    return Format("{0}\n{1}\n{2}\n{3}\n{4}\n{5}", httpMethod,
                  VarkaSDKUtils::CanonicalizeResourcePath(endpoint, resourcePath, detectPreEncode, pathResources,
                                                          marshallerVersion),
                  canonicalQueryString, CanonicalizeHeaders(sortedHeaders), CanonicalizeHeaderNames(sortedHeaders),
                  bodyHash);
}

// Chooses what stands for the body in the signature and writes it to the content hash header. The
// order of the cases matters: an unsigned payload takes precedence over chunking, and chunking
// over a hash that is already present.
std::string Varka4Signer::SetRequestBodyHash(DefaultRequest& request, bool signPayload) {
    std::optional<std::string> hash;
    if (!signPayload) {
        hash = std::string(UnsignedPayload);
    } else if (const std::string* known = FindHeader(request.headers, ContentSha256Header);
               known && !request.useChunkEncoding) {
        // A hash set beforehand is trusted as the caller's word and not recomputed. SignRequest
        // clears the header first, so on that path the body is hashed anew.
        return *known;
    } else if (request.useChunkEncoding) {
        // The chunks carry signatures of their own, so a fixed marker takes the place of the
        // body's hash.
        hash = std::string(StreamingBodySha256);
        if (const std::string* length = FindHeader(request.headers, ContentLengthHeader)) {
            const std::optional<int64_t> original = Strings::ParseInt64(*length);
            if (!original)
                throw FormatError(Format("The Content-Length '{0}' is not a number.", *length));
            // `length` points at the stored Content-Length, so the original must be saved before
            // the next call replaces it with the longer chunked length.
            SetHeader(request.headers, DecodedContentLengthHeader, *length);
            SetHeader(request.headers, ContentLengthHeader,
                      std::to_string(ChunkedUploadWrapperStream::ComputeChunkedContentLength(*original)));
        }
        // An existing encoding is extended, so "gzip" is followed by a comma and the chunked
        // marker. The check for the marker keeps a second signing from adding it again.
        if (const std::string* encoding = FindHeader(request.headers, ContentEncodingHeader);
            encoding && !Strings::Contains(*encoding, VarkaChunkedEncoding))
            SetHeader(request.headers, ContentEncodingHeader, *encoding + ", " + std::string(VarkaChunkedEncoding));
    } else if (request.ContentStream()) {
        hash = request.ComputeContentStreamHash();
    } else {
        hash = Encoding::ToHex(ComputeHash(GetRequestPayloadBytes(request)));
    }
    // If the stream yields no hash, the body is declared unsigned.
    return SetPayloadSignatureHeader(request, hash.value_or(std::string(UnsignedPayload)));
}

// Returning the text that was just stored lets the caller put the same value into the canonical
// request as the header carries.
std::string Varka4Signer::SetPayloadSignatureHeader(DefaultRequest& request, std::string payloadHash) {
    SetHeader(request.headers, ContentSha256Header, payloadHash);
    return payloadHash;
}

// Explicit content comes first. Without it, the parameters form the body, unless they travel in
// the query, where the canonical query already covers them.
std::string Varka4Signer::GetRequestPayloadBytes(const DefaultRequest& request) {
    if (request.content)
        return *request.content;
    return request.useQueryString ? "" : VarkaSDKUtils::GetParametersAsString(request.parameters);
}

Varka4SigningResult Varka4Signer::ComputeSignature(const ImmutableCredentials& credentials, std::string_view region,
                                                   DateTime signedAt, std::string_view service,
                                                   std::string_view signedHeaders, std::string_view canonicalRequest) {
    // No metrics are passed on, so this form records nothing.
    return ComputeSignature(credentials.AccessKey(), credentials.SecretKey(), region, signedAt, service, signedHeaders,
                            canonicalRequest);
}

Varka4SigningResult Varka4Signer::ComputeSignature(const std::string& accessKey, const std::string& secretKey,
                                                   std::string_view region, DateTime signedAt, std::string_view service,
                                                   std::string_view signedHeaders, std::string_view canonicalRequest,
                                                   RequestMetrics* metrics) {
    // Date and full time both come from `signedAt`, so the scope cannot name another day than the
    // string to sign.
    const std::string date = FormatDateTime(signedAt, DateFormats::BasicDate);
    const std::string scope = Format("{0}/{1}/{2}/{3}", date, region, service, Terminator);
    // The canonical request enters only as the hexadecimal form of its hash, so the string to sign
    // stays short and holds no header values.
    const std::string stringToSign =
        Format("{0}-{1}\n{2}\n{3}\n{4}", Scheme, Algorithm, FormatDateTime(signedAt, DateFormats::BasicDateTime), scope,
               Encoding::ToHex(ComputeHash(canonicalRequest)));
    if (metrics)
        metrics->AddProperty(Metric::StringToSign, stringToSign);

    std::string key = ComposeSigningKey(secretKey, region, date, service);
    std::string signature = ComputeKeyedHash(SignerAlgorithm, key, stringToSign);
    // The derived key travels with the result, as later chunk signatures build on this one; the
    // secret key itself is not kept.
    return Varka4SigningResult(accessKey, signedAt, std::string(signedHeaders), scope, std::move(key),
                               std::move(signature));
}

std::string Varka4Signer::FormatDateTime(DateTime dateTime, std::string_view formatString) {
    // Converted to UTC before formatting, so the local time zone cannot shift the date or the hour
    // that is signed.
    return Platform::Clock().ToUtc(dateTime).ToString(formatString);
}

// Derives the key in four steps, each HMAC being the key of the next: date, region, service and
// terminator. The result therefore fits a single day, region and service, and the order of the
// steps must not change.
std::string Varka4Signer::ComposeSigningKey(std::string_view secretKey, std::string_view region, std::string_view date,
                                            std::string_view service) {
    std::string firstKey;
    try {
        // Holds the secret in plain form, so it is overwritten as soon as the first step has used
        // it, and in the handler if that step throws.
        firstKey = std::string(Scheme).append(secretKey);
        std::string key = ComputeKeyedHash(SigningAlgorithm::HmacSHA256, firstKey, date);
        std::fill(firstKey.begin(), firstKey.end(), '\0');
        key = ComputeKeyedHash(SigningAlgorithm::HmacSHA256, key, region);
        key = ComputeKeyedHash(SigningAlgorithm::HmacSHA256, key, service);
        return ComputeKeyedHash(SigningAlgorithm::HmacSHA256, key, TerminatorBytes);
    } catch (...) {
        std::fill(firstKey.begin(), firstKey.end(), '\0');
        throw;
    }
}

std::string Varka4Signer::ComputeKeyedHash(SigningAlgorithm algorithm, std::string_view key, std::string_view data) {
    // SHA-1 is used only when asked for by name; any other value of the enumeration gives SHA-256.
    return Crypto::Hmac(algorithm == SigningAlgorithm::HmacSHA1 ? Crypto::Algorithm::Sha1 : Crypto::Algorithm::Sha256,
                        key, data);
}

std::string Varka4Signer::SignBlob(std::string_view key, std::string_view data) {
    return ComputeKeyedHash(SigningAlgorithm::HmacSHA256, key, data);
}

// Gives the raw digest; callers that need text turn it into hexadecimal themselves.
std::string Varka4Signer::ComputeHash(std::string_view data) {
    return Crypto::Sha256(data);
}

// Works on a copy in two passes, headers first and then query parameters, and leaves names visible
// so that the record still shows a token was present.
std::string Varka4Signer::MaskForRecord(std::string_view text) {
    // Multiline matching lets the anchors fit each line within the canonical text, so
    // "x-varka-security-token:abc" becomes "x-varka-security-token:***" and the other lines stay.
    static const std::regex TokenHeader("^(x-varka-security-token:).*$", std::regex::icase | std::regex::multiline);
    // The name must start a line or follow "&" or "?", and the value ends at the next "&" or
    // newline: "a=1&SecurityToken=abc&b=2" becomes "a=1&SecurityToken=***&b=2".
    static const std::regex TokenParameter("(^|[&?])(SecurityToken=)[^&\\n]*", std::regex::multiline);
    const std::string masked = std::regex_replace(std::string(text), TokenHeader, "$1" + std::string(Masked));
    return std::regex_replace(masked, TokenParameter, "$1$2" + std::string(Masked));
}

// The inherited Sign would write an Authorization header, whereas a presigned signature belongs in
// the URL, so the caller has to take the result of SignRequest and place it.
void Varka4PreSignedUrlSigner::Sign(DefaultRequest&, const ClientConfig&, RequestMetrics&, const std::string&,
                                    const std::string&) const {
    throw InvalidOperationException(
        "PreSignedUrl signature computation is not supported by this method; use SignRequest instead.");
}

Varka4SigningResult Varka4PreSignedUrlSigner::SignRequest(DefaultRequest& request, const ClientConfig& config,
                                                          RequestMetrics& metrics, const std::string& accessKey,
                                                          const std::string& secretKey) {
    // Without a service and region from the caller, the object store is assumed and the region is
    // worked out from the request and configuration.
    return SignRequest(request, config, metrics, accessKey, secretKey, ObjectStoreService, std::nullopt);
}

// Signs the query instead of adding headers: algorithm, credential, date and signed names become
// parameters before the canonical query is built. They go into a local list, so the request's own
// parameters stay unchanged, though its headers are adjusted.
Varka4SigningResult Varka4PreSignedUrlSigner::SignRequest(DefaultRequest& request, const ClientConfig& config,
                                                          RequestMetrics& metrics, const std::string& accessKey,
                                                          const std::string& secretKey, std::string_view service,
                                                          std::optional<std::string_view> overrideSigningRegion) {
    if (!request.endpoint)
        throw ArgumentNullException("request.Endpoint");
    request.headers.erase(std::string(AuthorizationHeader));
    AddHostIfMissing(request.headers, *request.endpoint);
    const DateTime signedAt = CorrectClockSkew::GetCorrectedUtcNowForEndpoint(EndpointText(request));
    const std::string region = overrideSigningRegion
                                   ? std::string(*overrideSigningRegion)
                                   : DetermineSigningRegion(config, service, request.alternateEndpoint, request);
    // Removed before the headers are listed, since a URL's user would otherwise have to send this
    // header too for the signature to match.
    request.headers.erase(std::string(ContentSha256Header));

    const Headers sortedHeaders = SortAndPruneHeaders(request.headers);
    // Needed this early because the list of names is itself one of the signed parameters below.
    const std::string signedHeaders = CanonicalizeHeaderNames(sortedHeaders);
    std::vector<Parameter> parameters = GetParametersToCanonicalize(request);
    const std::string date = FormatDateTime(signedAt, DateFormats::BasicDate);
    parameters.emplace_back(XVarkaAlgorithm, std::string(Varka4AlgorithmTag));
    // Holds the same scope that ComputeSignature builds from the same time, region and service; if
    // the two differed, the receiver would derive another key.
    parameters.emplace_back(XVarkaCredential,
                            Format("{0}/{1}/{2}/{3}/{4}", accessKey, date, region, service, Terminator));
    parameters.emplace_back(DateHeader, FormatDateTime(signedAt, DateFormats::BasicDateTime));
    parameters.emplace_back("X-Varka-SignedHeaders", signedHeaders);

    const std::string canonicalQuery = CanonicalizeQueryParameters(parameters);
    // The body is not read here. For the object store the URL declares it unsigned, and for other
    // services a constant takes the place of its hash.
    const std::string_view bodyHash = service == ObjectStoreService ? UnsignedPayload : EmptyBodySha256;
    const std::string canonicalRequest =
        CanonicalizeRequest(request.endpoint, request.resourcePath, request.httpMethod, sortedHeaders, canonicalQuery,
                            bodyHash, request.pathResources, request.marshallerVersion, service);
    metrics.AddProperty(Metric::CanonicalRequest, MaskForRecord(canonicalRequest));
    return ComputeSignature(accessKey, secretKey, region, signedAt, service, signedHeaders, canonicalRequest, &metrics);
}

} // namespace Varka
