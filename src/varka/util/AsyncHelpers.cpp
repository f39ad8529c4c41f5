#include "varka/util/AsyncHelpers.h"

namespace Varka::AsyncHelpers {

void ExclusiveSynchronizationContext::Post(std::function<void()> callback) {
    std::unique_lock lock(_lock);
    if (_closed) {
        lock.unlock();
        MainThread::Post(std::move(callback));
        return;
    }
    _objects.push_back(std::move(callback));
    _pendingObjects.notify_one();
}

void ExclusiveSynchronizationContext::Send(const std::function<void()>&) {
    throw NotSupportedException("We cannot send to our same thread");
}

void ExclusiveSynchronizationContext::BeginMessageLoop() {
    while (!_done) {
        std::unique_lock lock(_lock);
        _pendingObjects.wait(lock, [this] { return !_objects.empty(); });
        const std::function<void()> callback = std::move(_objects.front());
        _objects.pop_front();
        lock.unlock();

        callback();
        if (ObjectException)
            std::rethrow_exception(ObjectException);
    }
}

void ExclusiveSynchronizationContext::EndMessageLoop() {
    // The marker may outlive the loop when the work fails first, so it holds the context.
    Post([self = shared_from_this()] { self->_done = true; });
}

void ExclusiveSynchronizationContext::Close() {
    std::unique_lock lock(_lock);
    _closed = true;
    std::deque<std::function<void()>> left = std::exchange(_objects, {});
    lock.unlock();
    for (std::function<void()>& callback : left)
        MainThread::Post(std::move(callback));
}

namespace Internal {

ThreadResumerScope::ThreadResumerScope(std::shared_ptr<ExclusiveSynchronizationContext> context)
    : _context(std::move(context)) {
    _previous = MainThread::SetThreadResumer(
        [context = _context](std::function<void()> call) { context->Post(std::move(call)); });
}

ThreadResumerScope::~ThreadResumerScope() {
    MainThread::SetThreadResumer(std::move(_previous));
    _context->Close();
}

} // namespace Internal
} // namespace Varka::AsyncHelpers
