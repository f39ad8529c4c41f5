/*
 * Builds a request's address and looks after its body stream. ComposeUrl puts the endpoint,
 * ComposePath and ComposeQuery together afresh each time, so changes to the public fields count up
 * to that moment. The stream's starting position is kept, so that the body can be hashed first and
 * read again from the same place.
 */
#include "varka/pipeline/DefaultRequest.h"

#include "core/crypto/Encoding.h"
#include "core/text/Format.h"
#include "varka/VarkaExceptions.h"

namespace Varka {

DefaultRequest::DefaultRequest(const VarkaWebServiceRequest& request, std::string serviceName)
    : useSignatureV4(request.useSignatureV4), _originalRequest(&request), _serviceName(std::move(serviceName)) {
    if (_serviceName.empty())
        throw ArgumentNullException("serviceName");
}

std::string DefaultRequest::ComposeUrl() const {
    if (!endpoint)
        throw VarkaClientException("The request has no endpoint.");
    const std::string base = endpoint->ToString();
    const std::string rest = ComposePath() + ComposeQuery();
    return base.ends_with('/') || rest.starts_with('/') ? base + rest : base + "/" + rest;
}

bool DefaultRequest::MayContainRequestBody() const {
    const std::string method = Strings::ToUpper(httpMethod);
    return method != "GET" && method != "DELETE" && method != "HEAD";
}

void DefaultRequest::SetContentStream(std::shared_ptr<Stream> stream) {
    _contentStream = std::move(stream);
    // A stream that cannot seek gets 0 here and is not asked for its position. The old hash goes
    // too, since it belongs to the previous stream.
    _originalStreamPosition = _contentStream && _contentStream->CanSeek() ? _contentStream->Position() : 0;
    _contentStreamHash.reset();
}

void DefaultRequest::RewindContentStream() {
    if (_contentStream)
        _contentStream->Seek(_originalStreamPosition);
}

std::optional<std::string> DefaultRequest::ComputeContentStreamHash() {
    // The hash is computed once per stream, and later calls return the stored one.
    if (!_contentStream || _contentStreamHash)
        return _contentStreamHash;
    // Rewinding first fails for a stream that cannot seek before any of it is used up.
    RewindContentStream();
    Crypto::Hasher hasher(Crypto::Algorithm::Sha256);
    _contentStream->CopyTo([&](std::string_view piece) { hasher.Append(piece); });
    RewindContentStream();
    return _contentStreamHash = Encoding::ToHex(hasher.Finish());
}

std::string DefaultRequest::ComposePath() const {
    using namespace VarkaSDKUtils;
    const std::string path = resourcePath.substr(resourcePath.starts_with('/') ? 1 : 0);
    const bool hasPlaceholders = marshallerVersion > DefaultMarshallerVersion;
    const std::string filled =
        hasPlaceholders ? Strings::Join(SplitResourcePathIntoSegments(path, pathResources), "/") : path;
    // Checked before encoding, while the characters are still visible, and after the placeholders
    // are filled, so that one brought in by a value is caught too.
    if (HasBidiControlCharacters(filled)) {
        throw VarkaClientException(Format(
            "Target resource path [{0}] has bidirectional control characters, which are not supported.", filled));
    }
    return hasPlaceholders ? ResolveResourcePath(path, pathResources) : ProtectEncodedSlashUrlEncode(path, true);
}

std::string DefaultRequest::ComposeQuery() const {
    std::vector<std::string> items;
    // Escaped, so that a value cannot add a parameter of its own.
    for (const auto& [name, value] : subResources)
        items.push_back(value ? name + "=" + VarkaSDKUtils::UrlEncode(*value, false) : name);
    if (useQueryString && !parameters.IsEmpty())
        items.push_back(VarkaSDKUtils::GetParametersAsString(parameters));
    // A sub-resource without a value is its bare name: "acl" and "id" with the value 5 give
    // "?acl&id=5".
    return items.empty() ? "" : "?" + Strings::Join(items, "&");
}

} // namespace Varka
