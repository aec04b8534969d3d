#pragma once
#include <stdexcept>

namespace Orvik {

// The device has no room left for the remote content being downloaded.
class CapacityShortageException : public std::runtime_error {
public:
    CapacityShortageException() : std::runtime_error("Not enough storage for the remote content") {}
};

}  // namespace Orvik
