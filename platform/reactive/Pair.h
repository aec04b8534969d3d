#pragma once

namespace Platform::Reactive {

// Two consecutive elements of a stream.
template <class T>
struct Pair {
    T Previous;
    T Current;

    bool operator==(const Pair&) const = default;
};

}  // namespace Platform::Reactive
