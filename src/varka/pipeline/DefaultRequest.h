#pragma once

#include "core/text/Strings.h"
#include "varka/auth/Varka4SigningResult.h"
#include "varka/pipeline/WebService.h"
#include "varka/util/Streams.h"
#include "varka/util/VarkaSDKUtils.h"

namespace Varka {

class RegionEndpoint;

using HeaderMap = std::map<std::string, std::string, Strings::LessIgnoreCase>;

/// Replaces the value of a header of that name in any case, keeping the name as it was first written.
inline void SetHeader(HeaderMap& headers, std::string_view name, std::string value) {
    headers.insert_or_assign(std::string(name), std::move(value));
}

/// A request model turned into the parts of an HTTP request. The model must outlive it.
class DefaultRequest {
public:
    DefaultRequest(const VarkaWebServiceRequest& request, std::string serviceName);

    const VarkaWebServiceRequest& OriginalRequest() const { return *_originalRequest; }
    const std::string& ServiceName() const { return _serviceName; }
    /// The full address: the endpoint, the resource path, the sub-resources and any query.
    std::string ComposeUrl() const;
    bool MayContainRequestBody() const;

    const std::shared_ptr<Stream>& ContentStream() const { return _contentStream; }
    /// The body is what follows the stream's present position.
    void SetContentStream(std::shared_ptr<Stream> stream);
    bool IsRequestStreamRewindable() const { return !_contentStream || _contentStream->CanSeek(); }
    void RewindContentStream();
    /// The hexadecimal SHA-256 of the stream, which is rewound afterwards. None without a stream.
    std::optional<std::string> ComputeContentStreamHash();

    std::string httpMethod = "POST";
    std::optional<Uri> endpoint;
    const RegionEndpoint* alternateEndpoint = nullptr;
    std::string hostPrefix;
    std::string resourcePath;
    PathResources pathResources;
    /// Placeholders in the resource path are replaced from version 2 on.
    int marshallerVersion = VarkaSDKUtils::DefaultMarshallerVersion;
    std::vector<Parameter> subResources;
    ParameterCollection parameters;
    /// Whether the parameters go in the query rather than the body.
    bool useQueryString = false;
    HeaderMap headers;
    std::optional<std::string> content;
    bool setContentFromParameters = false;
    bool suppress404Exceptions = false;

    bool useSignatureV4 = false;
    bool useChunkEncoding = false;
    std::string authenticationRegion;
    std::string determinedSigningRegion;
    std::string canonicalResource;
    std::string canonicalResourcePrefix;
    std::optional<Varka4SigningResult> varka4SignerResult;

private:
    std::string ComposePath() const;
    std::string ComposeQuery() const;

    const VarkaWebServiceRequest* _originalRequest;
    std::string _serviceName;
    std::shared_ptr<Stream> _contentStream;
    int64_t _originalStreamPosition = 0;
    std::optional<std::string> _contentStreamHash;
};

} // namespace Varka
