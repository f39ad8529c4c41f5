#pragma once

/// The place of the first element equal to `value`, or -1.
template <class Range, class T>
int IndexOf(const Range& range, const T& value) {
    int index = 0;
    for (const auto& element : range) {
        if (element == value)
            return index;
        ++index;
    }
    return -1;
}

template <class Range, class T>
bool Contains(const Range& range, const T& value) {
    return IndexOf(range, value) >= 0;
}

/// Removes the first element equal to `value`; false if there is none.
template <class Sequence, class T>
bool RemoveFirst(Sequence& sequence, const T& value) {
    const int index = IndexOf(sequence, value);
    if (index >= 0)
        sequence.erase(sequence.begin() + index);
    return index >= 0;
}

/// The size as the `int` that game rules count in.
template <class Range>
int CountOf(const Range& range) {
    return static_cast<int>(range.size());
}
