#pragma once
#include <stdexcept>
#include <string>

namespace Orvik::UI::Input {

// An enumeration value that names none of its type's members reached code that must choose by it.
class InvalidEnumArgumentException : public std::invalid_argument {
public:
    InvalidEnumArgumentException(const std::string& argumentName, int value, const std::string& enumName);
};

}  // namespace Orvik::UI::Input
