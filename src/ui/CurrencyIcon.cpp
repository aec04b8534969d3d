#include "src/ui/CurrencyIcon.h"

#include <stdexcept>

namespace Orvik::Icon {

Platform::Async::Task<> CurrencyIcon::SetCurrency(std::string currencyType) {
    if (CurrentCurrencyType == currencyType) co_return;
    Platform::Core::Ref<CurrencyIcon> self(this);
    CurrentCurrencyType = currencyType;
    SetIconAlpha(0.0f);
    auto found = iconMap.find(currencyType);
    if (found == iconMap.end()) throw std::out_of_range("No icon for the currency " + currencyType);
    auto show = RequireIcon().Show(found->second);
    co_await show;
    if (!self) co_return;
    StartFade();
    SetCurrentAlpha(1.0f);
}

}  // namespace Orvik::Icon
