#pragma once
#include <stdexcept>
#include <string>

namespace Orvik {

// An operation on an object that has been disposed.
class ObjectDisposedException : public std::logic_error {
public:
    explicit ObjectDisposedException(const std::string& objectName)
        : std::logic_error("Cannot access a disposed object: " + objectName) {}
};

}  // namespace Orvik
