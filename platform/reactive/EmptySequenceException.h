#pragma once
#include <stdexcept>

namespace Platform::Reactive {

// A stream ended before it produced the element an operator needed.
class EmptySequenceException : public std::runtime_error {
public:
    EmptySequenceException() : std::runtime_error("Sequence contains no elements.") {}
};

}  // namespace Platform::Reactive
