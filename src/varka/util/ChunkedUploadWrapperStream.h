#pragma once

#include "varka/auth/Varka4SigningResult.h"
#include "varka/util/Streams.h"

namespace Varka {

/// Frames an upload as chunks. Each chunk's signature covers the one before, and the first covers the headers'.
class ChunkedUploadWrapperStream : public WrapperStream {
public:
    static constexpr size_t DefaultChunkSize = 81'920;
    static constexpr std::string_view CLRF = "\r\n";
    static constexpr std::string_view CHUNK_STRING_TO_SIGN_PREFIX = "Varka4-HMAC-SHA256-PAYLOAD";
    static constexpr std::string_view CHUNK_SIGNATURE_HEADER = ";chunk-signature=";
    /// Hexadecimal digits of a chunk's signature.
    static constexpr int64_t SIGNATURE_LENGTH = 64;

    /// Without a signing result the chunks are not signed.
    ChunkedUploadWrapperStream(std::shared_ptr<Stream> stream, size_t wrappedStreamBufferSize,
                               std::optional<Varka4SigningResult> headerSigningResult);

    /// The length of a signed chunk with its framing.
    static int64_t CalculateChunkHeaderLength(int64_t chunkDataSize);
    static int64_t ComputeChunkedContentLength(int64_t originalLength);

    /// Never hands out bytes of two chunks at once.
    size_t Read(std::span<char> buffer) override;
    /// Known exactly when the chunks are signed.
    bool HasLength() const { return _headerSigningResult.has_value(); }
    std::optional<int64_t> Length() const override;
    bool CanSeek() const override { return false; }
    // It cannot seek, whatever the stream it wraps can.
    // NOLINTBEGIN(bugprone-parent-virtual-call)
    int64_t Position() const override { return Stream::Position(); }
    void Seek(int64_t position) override { Stream::Seek(position); }
    // NOLINTEND(bugprone-parent-virtual-call)

private:
    void FrameNextChunk();
    std::string_view FillInputBuffer();
    std::string SignChunk(std::string_view data) const;

    size_t _wrappedStreamBufferSize;
    std::optional<Varka4SigningResult> _headerSigningResult;
    std::string _previousChunkSignature;
    std::string _inputBuffer;
    std::string _chunk;
    size_t _chunkPosition = 0;
    bool _isLastChunk = false;
};

} // namespace Varka
