#pragma once

#include "core/Exception.h"
#include "core/tasks/Cancellation.h"
#include "core/tasks/Task.h"
#include "core/tasks/Workers.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Varka {

/// A sequence whose items arrive one at a time.
template <typename T>
class IAsyncEnumerator {
public:
    virtual ~IAsyncEnumerator() = default;

    /// Ends in false once there are no more items.
    virtual Task<bool> MoveNextAsync() = 0;
    virtual const T& Current() const = 0;
    /// Releases what the sequence holds. Further calls do nothing.
    virtual void Dispose() {}
};

template <typename T>
class IAsyncEnumerable {
public:
    virtual ~IAsyncEnumerable() = default;

    virtual std::unique_ptr<IAsyncEnumerator<T>> GetAsyncEnumerator(const CancellationToken& cancellation = {}) = 0;
};

/// Fetches the pages of a paged operation.
template <typename TResponse>
class IPaginator {
public:
    virtual ~IPaginator() = default;

    virtual std::shared_ptr<IAsyncEnumerable<TResponse>> PaginateAsync(const CancellationToken& cancellation) = 0;
};

namespace Internal {

/// Walks a paginator's pages on the workers and hands out what its step makes of them. Everything a walk uses is
/// shared with the work under way, so that the enumerator may go before its last step ends.
template <typename TResponse, typename TItem>
class PageWalk : public IAsyncEnumerator<TItem> {
public:
    struct State {
        /// The next page, or none at the end; the cancellation is checked before a page is handed out.
        std::optional<TResponse> NextPage() {
            if (!pages->MoveNextAsync().Result())
                return std::nullopt;
            cancellation.ThrowIfCancellationRequested();
            return pages->Current();
        }

        void Dispose() {
            const std::lock_guard lock(mutex);
            DisposeLocked();
        }

        void DisposeLocked() {
            if (pages)
                std::exchange(pages, nullptr)->Dispose();
            sequence.reset();
        }

        /// Held by a step, so that disposing waits for the step under way.
        std::mutex mutex;
        /// Kept for its pages, which may lean on it.
        std::shared_ptr<IAsyncEnumerable<TResponse>> sequence;
        std::unique_ptr<IAsyncEnumerator<TResponse>> pages;
        CancellationToken cancellation;
        std::optional<TItem> current;
        /// The next item, or none at the end of the pages.
        std::function<std::optional<TItem>(State&)> step;
    };

    PageWalk(IPaginator<TResponse>& paginator, const CancellationToken& cancellation,
             std::function<std::optional<TItem>(State&)> step)
        : _state(std::make_shared<State>()) {
        _state->sequence = paginator.PaginateAsync({});
        _state->pages = _state->sequence->GetAsyncEnumerator(cancellation);
        _state->cancellation = cancellation;
        _state->step = std::move(step);
    }
    ~PageWalk() override { Dispose(); }

    Task<bool> MoveNextAsync() override {
        return Workers::Run([state = _state](const CancellationToken&) {
            const std::lock_guard lock(state->mutex);
            try {
                state->current = state->pages ? state->step(*state) : std::nullopt;
            } catch (...) {
                state->DisposeLocked();
                throw;
            }
            if (!state->current)
                state->DisposeLocked();
            return state->current.has_value();
        });
    }

    const TItem& Current() const override {
        if (!_state->current)
            throw InvalidOperationException("Enumeration has not started or has already finished.");
        return *_state->current;
    }

    void Dispose() override { _state->Dispose(); }

private:
    std::shared_ptr<State> _state;
};

} // namespace Internal

/// The pages of a paged operation as one sequence.
template <typename TResponse>
class PaginatedResponse : public IAsyncEnumerable<TResponse> {
public:
    explicit PaginatedResponse(std::shared_ptr<IPaginator<TResponse>> paginator) : _paginator(std::move(paginator)) {}

    /// Ends with OperationCanceledException before the first page after `cancellation` is cancelled.
    std::unique_ptr<IAsyncEnumerator<TResponse>>
    GetAsyncEnumerator(const CancellationToken& cancellation = {}) override {
        using Walk = Internal::PageWalk<TResponse, TResponse>;
        return std::make_unique<Walk>(*_paginator, cancellation,
                                      [](typename Walk::State& state) { return state.NextPage(); });
    }

private:
    std::shared_ptr<IPaginator<TResponse>> _paginator;
};

/// The items of every page of a paged operation, page by page, as one sequence.
template <typename TResponse, typename TResultKey>
class PaginatedResultKeyResponse : public IAsyncEnumerable<TResultKey> {
public:
    using ResultKeySelector = std::function<std::vector<TResultKey>(const TResponse&)>;

    PaginatedResultKeyResponse(std::shared_ptr<IPaginator<TResponse>> paginator, ResultKeySelector resultKeySelector)
        : _paginator(std::move(paginator)), _resultKeySelector(std::move(resultKeySelector)) {}

    /// Ends with OperationCanceledException before the next item once `cancellation` is cancelled.
    std::unique_ptr<IAsyncEnumerator<TResultKey>>
    GetAsyncEnumerator(const CancellationToken& cancellation = {}) override {
        using Walk = Internal::PageWalk<TResponse, TResultKey>;
        auto step = [selector = _resultKeySelector, items = std::vector<TResultKey>(),
                     next = size_t(0)](typename Walk::State& state) mutable -> std::optional<TResultKey> {
            while (next == items.size()) {
                std::optional<TResponse> page = state.NextPage();
                if (!page)
                    return std::nullopt;
                items = selector(*page);
                next = 0;
            }
            state.cancellation.ThrowIfCancellationRequested();
            return items[next++];
        };
        return std::make_unique<Walk>(*_paginator, cancellation, std::move(step));
    }

private:
    std::shared_ptr<IPaginator<TResponse>> _paginator;
    ResultKeySelector _resultKeySelector;
};

/// One page: its items and the token of the next page, empty or absent on the last.
template <typename T>
class Marker {
public:
    Marker() = default;
    Marker(std::vector<T> data, std::optional<std::string> nextToken)
        : _data(std::move(data)), _nextToken(std::move(nextToken)) {}

    const std::vector<T>& Data() const { return _data; }
    const std::optional<std::string>& NextToken() const { return _nextToken; }

private:
    std::vector<T> _data;
    std::optional<std::string> _nextToken;
};

template <typename T>
class PaginatedResource;

/// Walks the items of a `PaginatedResource`, fetching each page when the one before is used up.
template <typename T>
class PaginationEnumerator {
public:
    explicit PaginationEnumerator(const PaginatedResource<T>& resource) : _resource(&resource) {}

    /// Passes over empty pages. After the end it keeps giving false and fetches nothing.
    bool MoveNext() {
        ++_position;
        while (_position == std::ssize(_currentSpot.Data())) {
            if (_started && _currentSpot.NextToken().value_or("").empty()) {
                _currentSpot = Marker<T>();
                _position = -1;
                break;
            }
            _currentSpot = _resource->Fetch(_started ? _currentSpot.NextToken() : std::nullopt);
            _position = 0;
            _started = true;
        }
        return _position != -1;
    }

    /// Throws InvalidOperationException before the first item and after the last.
    const T& Current() const {
        if (_position < 0 || _position >= std::ssize(_currentSpot.Data()))
            throw InvalidOperationException("Enumeration has not started or has already finished.");
        return _currentSpot.Data()[_position];
    }

    /// The next walk starts again with a fetch of the first page.
    void Reset() {
        _position = -1;
        _currentSpot = Marker<T>();
        _started = false;
    }

    void Dispose() {}

private:
    const PaginatedResource<T>* _resource;
    Marker<T> _currentSpot;
    std::ptrdiff_t _position = -1;
    bool _started = false;
};

/// A paged list read by continuation token: the fetcher gets none for the first page.
template <typename T>
class PaginatedResource {
public:
    using Fetcher = std::function<Marker<T>(const std::optional<std::string>& nextToken)>;

    explicit PaginatedResource(Fetcher fetcher) : _fetcher(std::move(fetcher)) {}

    /// The enumerator must not outlive the resource.
    PaginationEnumerator<T> GetEnumerator() const { return PaginationEnumerator<T>(*this); }
    Marker<T> Fetch(const std::optional<std::string>& nextToken) const { return _fetcher(nextToken); }

private:
    Fetcher _fetcher;
};

} // namespace Varka
