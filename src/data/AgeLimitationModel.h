#pragma once
#include <array>
#include <cstdint>

#include "src/data/DateTime.h"
#include "src/data/Enum.h"
#include "src/data/JsonFwd.h"

namespace Orvik {

enum class LimitationType : std::int32_t { Under16 = 0, Under18 = 1, NoLimit = 2 };

constexpr auto EnumEntries(LimitationType) {
    using enum LimitationType;
    return std::to_array<EnumEntry<LimitationType>>({{Under16, "Under16"}, {Under18, "Under18"}, {NoLimit, "NoLimit"}});
}

// User data "AgeLimitation": the monthly cap on real-money purchases for minors. Amounts are in the
// unit of the catalog's "RM" prices. Every operation reads years and months in `now`'s offset and
// throws std::out_of_range while the birth year (1 to 9999) or month (1 to 12) is not registered.
struct AgeLimitationModel {
    static constexpr std::int32_t MinAge = 1;
    static constexpr std::int32_t MaxAge = 100;
    static constexpr std::int32_t Under16MaxCurrency = 10000;
    static constexpr std::int32_t Under18MaxCurrency = 30000;

    std::int32_t BirthYear = 0;
    std::int32_t BirthMonth = 0;
    DateTime LastPurchasedAt = DateTimeMin;
    std::int32_t CurrencySum = 0;  // counted in the month of LastPurchasedAt

    // The birthday counts from the first day of the birth month.
    std::int32_t GetAge(const DateTimeOffset& now) const;
    bool ValidateAge(const DateTimeOffset& now) const;
    LimitationType GetLimitationType(const DateTimeOffset& now) const;
    std::int32_t GetMaxCurrency(const DateTimeOffset& now) const;
    // 0 once a calendar month has begun since the last counted purchase.
    std::int32_t GetCurrencySumInMonth(const DateTimeOffset& now) const;
};

void ReadJson(const Json::Reader& in, AgeLimitationModel& value);
void WriteJson(const Json::Writer& out, const AgeLimitationModel& value);

}  // namespace Orvik
