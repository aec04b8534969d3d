#pragma once
#include <string_view>

namespace Orvik {

// The currency codes of prices and balances.
struct CurrencyType {
    static constexpr std::string_view InGame = "GD";     // gold
    static constexpr std::string_view Paid = "PS";       // premium currency bought with money
    static constexpr std::string_view Free = "FS";       // premium currency given for free
    static constexpr std::string_view Total = "TS";      // premium currency, paid and free together
    static constexpr std::string_view RealMoney = "RM";  // the real-money price of a product
    static constexpr std::string_view Redeem = "RC";     // redeem crystals
};

}  // namespace Orvik
