#include "varka/util/Streams.h"

#include "varka/VarkaExceptions.h"
#include "varka/config/VarkaConfigs.h"

namespace Varka {

int64_t Stream::Position() const {
    throw NotSupportedException("The stream does not support seeking");
}

void Stream::Seek(int64_t) {
    throw NotSupportedException("The stream does not support seeking");
}

void Stream::CopyTo(const std::function<void(std::string_view)>& destination, size_t bufferSize) {
    if (bufferSize == 0)
        throw ArgumentOutOfRangeException("bufferSize");
    std::vector<char> buffer(bufferSize);
    while (const size_t count = Read(buffer))
        destination({buffer.data(), count});
}

std::string Stream::ReadToEnd() {
    std::string bytes;
    CopyTo([&](std::string_view piece) { bytes += piece; });
    return bytes;
}

size_t MemoryStream::Read(std::span<char> buffer) {
    const size_t count = _bytes.copy(buffer.data(), buffer.size(), _position);
    _position += count;
    return count;
}

void MemoryStream::Seek(int64_t position) {
    if (position < 0 || size_t(position) > _bytes.size())
        throw ArgumentOutOfRangeException("position");
    _position = position;
}

WrapperStream::WrapperStream(std::shared_ptr<Stream> baseStream) : _baseStream(std::move(baseStream)) {
    if (!_baseStream)
        throw ArgumentNullException("baseStream");
}

Stream* WrapperStream::SearchWrappedStream(const std::function<bool(Stream&)>& condition) {
    if (condition(*this))
        return this;
    if (auto* wrapper = dynamic_cast<WrapperStream*>(_baseStream.get()))
        return wrapper->SearchWrappedStream(condition);
    return condition(*_baseStream) ? _baseStream.get() : nullptr;
}

HashStream::HashStream(std::shared_ptr<Stream> baseStream, Crypto::Algorithm algorithm, std::string expectedHash)
    : WrapperStream(std::move(baseStream)), _hasher(algorithm), _expectedHash(std::move(expectedHash)) {}

size_t HashStream::Read(std::span<char> buffer) {
    const size_t count = WrapperStream::Read(buffer);
    _hasher.Append({buffer.data(), count});
    if (count > 0 || buffer.empty() || _calculatedHash)
        return count;

    _calculatedHash = _hasher.Finish();
    if (!_expectedHash.empty() && _calculatedHash != _expectedHash)
        throw VarkaClientException("Expected hash not equal to calculated hash");
    return 0;
}

void HashStream::Seek(int64_t position) {
    Reset();
    WrapperStream::Seek(position);
}

void HashStream::Reset() {
    _hasher.Finish();
    _calculatedHash.reset();
    if (auto* inner = dynamic_cast<HashStream*>(&BaseStream()))
        inner->Reset();
}

size_t CachingWrapperStream::Read(std::span<char> buffer) {
    const size_t count = WrapperStream::Read(buffer);
    size_t kept = count;
    if (_cacheLimit)
        kept = _cachedBytes < *_cacheLimit ? std::min(count, *_cacheLimit - _cachedBytes) : 0;
    _allReadBytes.append(buffer.data(), kept);
    _cachedBytes += kept;
    return count;
}

int64_t CachingWrapperStream::Position() const {
    throw NotSupportedException("CachingWrapperStream does not support seeking");
}

void CachingWrapperStream::Seek(int64_t) {
    throw NotSupportedException("CachingWrapperStream does not support seeking");
}

std::string CachingWrapperStream::LoggableReadBytes() const {
    return _allReadBytes.substr(0, _cacheLimit.value_or(VarkaConfigs.loggingConfig.logResponsesSizeLimit));
}

size_t ProgressStream::Read(std::span<char> buffer) {
    const size_t count = WrapperStream::Read(buffer);
    _progress.incrementTransferred += static_cast<int64_t>(count);
    _progress.transferredBytes += static_cast<int64_t>(count);
    if (_progress.incrementTransferred > 0 && (count == 0 || _progress.incrementTransferred >= _interval)) {
        _progress.totalBytes = Length();
        _report(_progress);
        _progress.incrementTransferred = 0;
    }
    return count;
}

} // namespace Varka
