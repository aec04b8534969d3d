/*
 * Remembers the last requested code, so that only a changed one goes through the sprite map.
 */
#include "src/ui/CurrencyIcon.h"

namespace Orvik::Icon {

Platform::Async::Task<> CurrencyIcon::SetCurrency(std::string currencyType) {
    if (CurrentCurrencyType == currencyType) return Platform::Async::CompletedTask();
    CurrentCurrencyType = currencyType;
    return ShowMapped(iconMap, currencyType, "the currency " + currencyType);
}

}  // namespace Orvik::Icon
