/*
 * Composes the message once, at construction: value 7 for argument Interaction reads "The value of
 * argument 'Interaction' (7) is invalid", followed by the enumeration's name.
 */
#include "src/battle/hud/input/InvalidEnumArgumentException.h"

namespace Orvik::UI::Input {

InvalidEnumArgumentException::InvalidEnumArgumentException(const std::string& argumentName, int value,
                                                           const std::string& enumName)
    : std::invalid_argument("The value of argument '" + argumentName + "' (" + std::to_string(value) +
                            ") is invalid for Enum type '" + enumName + "'.") {}

}  // namespace Orvik::UI::Input
