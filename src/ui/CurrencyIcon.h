#pragma once
#include <map>
#include <optional>
#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "src/ui/AsyncIcon.h"

namespace Orvik::Icon {

// The symbol of a currency, by its code ("GD", "PS", …).
class CurrencyIcon : public AsyncIcon {
public:
    // Authored: a sprite per currency code.
    std::map<std::string, Platform::Assets::AssetReference> iconMap;

    // The code shown already answers at once and changes nothing. The code is recorded before the
    // map is read, so a code the map lacks fails (std::out_of_range) once and is then ignored.
    Platform::Async::Task<> SetCurrency(std::string currencyType);

private:
    std::optional<std::string> CurrentCurrencyType;
};

}  // namespace Orvik::Icon
