#pragma once
#include <stdexcept>
#include <string>

namespace Orvik::Services::Backend::Functions {

// A request the title's rules refuse: the function answers Status "error" with the detail code.
// Thrown only before anything is written, so the refusal changes nothing.
class FunctionRefusal : public std::runtime_error {
public:
    explicit FunctionRefusal(const std::string& detail) : std::runtime_error(detail) {}
    std::string Detail() const { return what(); }
};

}  // namespace Orvik::Services::Backend::Functions
