/*
 * Checks the range on the full 64-bit value, before the cast could narrow a large number into a
 * valid type.
 */
#include "src/battle/hud/widgets/TickType.h"

#include <stdexcept>

namespace Orvik::Battle {

TickType ToTickType(std::int64_t value) {
    if (value < 0 || value > static_cast<std::int64_t>(TickType::None)) throw std::out_of_range("TickType out of range");
    return static_cast<TickType>(value);
}

}  // namespace Orvik::Battle
