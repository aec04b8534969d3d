#pragma once
#include <stdexcept>
#include <string>

namespace Platform::Realtime {

// An operation the object's state does not allow, such as reading a networked property before its
// object is spawned.
class InvalidOperationException : public std::logic_error {
public:
    explicit InvalidOperationException(const std::string& what) : std::logic_error(what) {}
};

// An entry added to a networked collection that is already at its capacity.
class NetworkCollectionFullException : public std::length_error {
public:
    explicit NetworkCollectionFullException(const std::string& what) : std::length_error(what) {}
};

}  // namespace Platform::Realtime
