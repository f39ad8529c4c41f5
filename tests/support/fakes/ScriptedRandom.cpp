/*
 * Answers a draw from the queue for its kind, and falls back on the seeded generator once that
 * queue is empty. Floats, integers and raw bits have separate queues, so queueing one kind leaves
 * the others' order alone. Append and Take lock for themselves, and the lock is gone before the
 * fallback runs.
 */
#include "support/fakes/ScriptedRandom.h"

#include "core/Exception.h"
#include "core/text/Format.h"

#include <optional>

namespace {

template <class T>
void Append(std::mutex& mutex, std::deque<T>& queue, const std::vector<T>& values) {
    std::lock_guard lock(mutex);
    queue.insert(queue.end(), values.begin(), values.end());
}

template <class T>
std::optional<T> Take(std::mutex& mutex, std::deque<T>& queue) {
    std::lock_guard lock(mutex);
    if (queue.empty())
        return std::nullopt;
    // Copied, because pop_front destroys the element that front refers to.
    const T next = queue.front();
    queue.pop_front();
    return next;
}

} // namespace

void ScriptedRandom::QueueValues(const std::vector<float>& values) {
    Append(_mutex, _values, values);
}

void ScriptedRandom::QueueInts(const std::vector<int>& values) {
    Append(_mutex, _ints, values);
}

void ScriptedRandom::QueueBits(const std::vector<uint32_t>& values) {
    Append(_mutex, _bits, values);
}

uint32_t ScriptedRandom::NextBits() {
    const auto queued = Take(_mutex, _bits);
    return queued ? *queued : SeededRandom::NextBits();
}

float ScriptedRandom::NextValue() {
    const auto queued = Take(_mutex, _values);
    return queued ? *queued : SeededRandom::NextValue();
}

int ScriptedRandom::NextInRange(int min, int max) {
    const auto queued = Take(_mutex, _ints);
    if (!queued)
        return SeededRandom::NextInRange(min, max);
    // The upper bound is exclusive: for a range of 1 to 4, a queued 3 is returned and a queued 4
    // throws. The value has already left the queue by then, so the next draw takes the one after
    // it.
    if (*queued < min || *queued >= max)
        throw ArgumentOutOfRangeException(Format("The queued draw {0} is outside [{1}, {2}).", *queued, min, max));
    return *queued;
}
