#include "varka/util/ChunkedUploadWrapperStream.h"

#include "core/Exception.h"
#include "core/crypto/Encoding.h"
#include "core/text/Format.h"
#include "varka/auth/Varka4Signer.h"

namespace Varka {
ChunkedUploadWrapperStream::ChunkedUploadWrapperStream(std::shared_ptr<Stream> stream, size_t wrappedStreamBufferSize,
                                                       std::optional<Varka4SigningResult> headerSigningResult)
    : WrapperStream(std::move(stream)),
      _wrappedStreamBufferSize(wrappedStreamBufferSize),
      _headerSigningResult(std::move(headerSigningResult)),
      _inputBuffer(DefaultChunkSize, '\0') {
    if (_wrappedStreamBufferSize == 0)
        throw ArgumentOutOfRangeException("wrappedStreamBufferSize");
    if (_headerSigningResult)
        _previousChunkSignature = _headerSigningResult->Signature();
}

int64_t ChunkedUploadWrapperStream::CalculateChunkHeaderLength(int64_t chunkDataSize) {
    const auto framing =
        static_cast<int64_t>(ToText(chunkDataSize, "X").size() + CHUNK_SIGNATURE_HEADER.size() + 2 * CLRF.size());
    return framing + SIGNATURE_LENGTH + chunkDataSize;
}

int64_t ChunkedUploadWrapperStream::ComputeChunkedContentLength(int64_t originalLength) {
    if (originalLength < 0)
        throw ArgumentOutOfRangeException("Expected 0 or greater value for originalLength.");
    constexpr auto ChunkSize = static_cast<int64_t>(DefaultChunkSize);
    const int64_t fullChunks = originalLength / ChunkSize;
    const int64_t rest = originalLength % ChunkSize;
    return fullChunks * CalculateChunkHeaderLength(ChunkSize) + (rest > 0 ? CalculateChunkHeaderLength(rest) : 0) +
           CalculateChunkHeaderLength(0);
}

size_t ChunkedUploadWrapperStream::Read(std::span<char> buffer) {
    if (_chunkPosition == _chunk.size() && !_isLastChunk)
        FrameNextChunk();
    const size_t count = _chunk.copy(buffer.data(), buffer.size(), _chunkPosition);
    _chunkPosition += count;
    return count;
}

std::optional<int64_t> ChunkedUploadWrapperStream::Length() const {
    const std::optional<int64_t> length = WrapperStream::Length();
    return length && HasLength() ? std::optional(ComputeChunkedContentLength(*length)) : std::nullopt;
}

void ChunkedUploadWrapperStream::FrameNextChunk() {
    const std::string_view data = FillInputBuffer();
    _chunk.assign(ToText(data.size(), "X"));
    if (_headerSigningResult) {
        _previousChunkSignature = SignChunk(data);
        _chunk.append(CHUNK_SIGNATURE_HEADER).append(_previousChunkSignature);
    }
    _chunk.append(CLRF).append(data).append(CLRF);
    _chunkPosition = 0;
    _isLastChunk = data.empty();
}

std::string_view ChunkedUploadWrapperStream::FillInputBuffer() {
    size_t filled = 0;
    for (size_t count = 1; count > 0 && filled < _inputBuffer.size(); filled += count) {
        const size_t wanted = std::min(_inputBuffer.size() - filled, _wrappedStreamBufferSize);
        count = WrapperStream::Read({_inputBuffer.data() + filled, wanted});
    }
    return {_inputBuffer.data(), filled};
}

std::string ChunkedUploadWrapperStream::SignChunk(std::string_view data) const {
    const std::string stringToSign = Format(
        "{0}\n{1}\n{2}\n{3}\n{4}\n{5}", CHUNK_STRING_TO_SIGN_PREFIX, _headerSigningResult->ISO8601DateTime(),
        _headerSigningResult->Scope(), _previousChunkSignature, Varka4Signer::EmptyBodySha256,
        data.empty() ? std::string(Varka4Signer::EmptyBodySha256) : Encoding::ToHex(Varka4Signer::ComputeHash(data)));
    return Encoding::ToHex(Varka4Signer::SignBlob(_headerSigningResult->SigningKey(), stringToSign));
}

} // namespace Varka
