#pragma once
#include <stdexcept>

namespace Orvik {

// Text that does not have the form a parser expects (a GUID, a date-time).
class FormatException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// An operation that cannot answer in the object's current state (an empty table, no matching element).
class InvalidOperationException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A value that a branch deliberately does not handle.
class NotImplementedException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace Orvik
