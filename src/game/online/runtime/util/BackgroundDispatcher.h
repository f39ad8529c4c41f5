#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Varka {

/// Runs calls in order on a thread of its own. Destroying it runs those that are left, and waits for them.
class BackgroundDispatcher {
public:
    static constexpr size_t MaxQueueSize = 100;

    BackgroundDispatcher();

    /// A call that finds the queue full is dropped, and one that fails is ignored.
    void Dispatch(std::function<void()> call);

private:
    void Run(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<std::function<void()>> _queue;
    /// Last, so that it is joined before the rest is destroyed.
    std::jthread _thread;
};

} // namespace Varka
