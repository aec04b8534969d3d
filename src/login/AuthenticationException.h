#pragma once
#include <stdexcept>
#include <string>

namespace Orvik::Authentication {

// A refused login, link or account request of the login layer; callers tell it from other failures.
class AuthenticationException : public std::runtime_error {
public:
    explicit AuthenticationException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Orvik::Authentication
