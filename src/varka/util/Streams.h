#pragma once

#include "core/crypto/Crypto.h"

#include <functional>
#include <optional>
#include <span>

namespace Varka {

/// Bytes that are read in order, such as the body of an upload.
class Stream {
public:
    static constexpr size_t DefaultBufferSize = 8192;

    virtual ~Stream() = default;

    /// Fills some of `buffer` and returns how much: 0 only at the end.
    virtual size_t Read(std::span<char> buffer) = 0;
    virtual std::optional<int64_t> Length() const { return std::nullopt; }
    virtual bool CanSeek() const { return false; }
    /// These two throw NotSupportedException unless the stream can seek.
    virtual int64_t Position() const;
    virtual void Seek(int64_t position);

    /// Hands what is left to `destination`, a buffer at a time.
    void CopyTo(const std::function<void(std::string_view)>& destination, size_t bufferSize = DefaultBufferSize);
    std::string ReadToEnd();
};

class MemoryStream : public Stream {
public:
    explicit MemoryStream(std::string bytes) : _bytes(std::move(bytes)) {}

    size_t Read(std::span<char> buffer) override;
    std::optional<int64_t> Length() const override { return static_cast<int64_t>(_bytes.size()); }
    bool CanSeek() const override { return true; }
    int64_t Position() const override { return static_cast<int64_t>(_position); }
    void Seek(int64_t position) override;

private:
    std::string _bytes;
    size_t _position = 0;
};

/// Forwards to another stream whatever a subclass does not replace.
class WrapperStream : public Stream {
public:
    explicit WrapperStream(std::shared_ptr<Stream> baseStream);

    Stream& BaseStream() const { return *_baseStream; }
    /// The first of this stream and those inside it that meets `condition`, or null.
    Stream* SearchWrappedStream(const std::function<bool(Stream&)>& condition);

    size_t Read(std::span<char> buffer) override { return _baseStream->Read(buffer); }
    std::optional<int64_t> Length() const override { return _baseStream->Length(); }
    bool CanSeek() const override { return _baseStream->CanSeek(); }
    int64_t Position() const override { return _baseStream->Position(); }
    void Seek(int64_t position) override { _baseStream->Seek(position); }

private:
    std::shared_ptr<Stream> _baseStream;
};

/// Hashes the bytes read through it. Seeking resets the hash, so that a retried upload is hashed afresh.
class HashStream : public WrapperStream {
public:
    /// At the end of the data, a hash that differs from `expectedHash` throws VarkaClientException.
    HashStream(std::shared_ptr<Stream> baseStream, Crypto::Algorithm algorithm, std::string expectedHash = {});

    size_t Read(std::span<char> buffer) override;
    void Seek(int64_t position) override;
    void Reset();

    /// None until the end has been read.
    const std::optional<std::string>& CalculatedHash() const { return _calculatedHash; }

private:
    Crypto::Hasher _hasher;
    std::string _expectedHash;
    std::optional<std::string> _calculatedHash;
};

/// Keeps the bytes read through it, so that an error answer can be quoted after it has been read.
class CachingWrapperStream : public WrapperStream {
public:
    /// Without a limit it keeps every byte.
    CachingWrapperStream(std::shared_ptr<Stream> baseStream, std::optional<size_t> cacheLimit = std::nullopt)
        : WrapperStream(std::move(baseStream)), _cacheLimit(cacheLimit) {}

    size_t Read(std::span<char> buffer) override;
    bool CanSeek() const override { return false; }
    int64_t Position() const override;
    void Seek(int64_t position) override;

    const std::string& AllReadBytes() const { return _allReadBytes; }
    /// As many as the limit, or else the logging settings' response size limit, allow.
    std::string LoggableReadBytes() const;

private:
    std::optional<size_t> _cacheLimit;
    size_t _cachedBytes = 0;
    std::string _allReadBytes;
};

struct StreamTransferProgressArgs {
    int64_t incrementTransferred = 0;
    int64_t transferredBytes = 0;
    std::optional<int64_t> totalBytes;
};

using ProgressCallback = std::function<void(const StreamTransferProgressArgs&)>;

/// Reports how much has been read, every `interval` bytes and at the end.
class ProgressStream : public WrapperStream {
public:
    ProgressStream(std::shared_ptr<Stream> baseStream, int64_t interval, ProgressCallback report)
        : WrapperStream(std::move(baseStream)), _interval(interval), _report(std::move(report)) {}

    size_t Read(std::span<char> buffer) override;

private:
    int64_t _interval;
    ProgressCallback _report;
    StreamTransferProgressArgs _progress;
};

} // namespace Varka
