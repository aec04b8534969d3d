/*
 * Works out a player's age from a registered birth year and month, and from it the monthly
 * purchase cap. Validation, limitation type and cap all rest on GetAge, while the sum already
 * spent depends only on the last purchase and the current month.
 */
#include "src/data/AgeLimitationModel.h"

#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "src/data/Json.h"

namespace Orvik {
namespace {
constexpr auto kMembers = [](auto& v, auto& r) {
    v("BirthYear", r.BirthYear);
    v("BirthMonth", r.BirthMonth);
    v("LastPurchasedAt", r.LastPurchasedAt);
    v("CurrencySum", r.CurrencySum);
};

std::pair<int, unsigned> YearMonth(DateTime local) {
    const auto date = ToCivil(local).date;
    return {static_cast<int>(date.year()), static_cast<unsigned>(date.month())};
}
}  // namespace

// Born 2008-05 and asked in 2024-04: 2024 - 2008 = 16, less one as 4 < 5, gives 15; from May it
// gives 16.
std::int32_t AgeLimitationModel::GetAge(const DateTimeOffset& now) const {
    if (BirthYear < 1 || BirthYear > 9999) throw std::out_of_range("BirthYear " + std::to_string(BirthYear));
    if (BirthMonth < 1 || BirthMonth > 12) throw std::out_of_range("BirthMonth " + std::to_string(BirthMonth));
    const auto [year, month] = YearMonth(now.LocalDateTime());
    std::int32_t age = year - BirthYear;
    if (static_cast<std::int32_t>(month) < BirthMonth) --age;
    return age;
}

// Both bounds are inclusive; a birth date in the future gives a negative age or 0 and is refused
// here.
bool AgeLimitationModel::ValidateAge(const DateTimeOffset& now) const {
    const auto age = GetAge(now);
    return age >= MinAge && age <= MaxAge;
}

LimitationType AgeLimitationModel::GetLimitationType(const DateTimeOffset& now) const {
    const auto age = GetAge(now);
    if (age < 16) return LimitationType::Under16;
    if (age < 18) return LimitationType::Under18;
    return LimitationType::NoLimit;
}

std::int32_t AgeLimitationModel::GetMaxCurrency(const DateTimeOffset& now) const {
    switch (GetLimitationType(now)) {
        case LimitationType::Under16: return Under16MaxCurrency;
        case LimitationType::Under18: return Under18MaxCurrency;
        case LimitationType::NoLimit: break;
    }
    // The int32 maximum stands for no cap, so adding an amount to it would overflow.
    return std::numeric_limits<std::int32_t>::max();
}

// The stored time is shifted by now's offset so both months are local: at +9 hours, 31 January
// 20:00 counts as February. Pairs compare year first, so December 2023 precedes January 2024.
std::int32_t AgeLimitationModel::GetCurrencySumInMonth(const DateTimeOffset& now) const {
    const auto last = YearMonth(LastPurchasedAt + now.Offset);
    const auto current = YearMonth(now.LocalDateTime());
    return last < current ? 0 : CurrencySum;
}

void ReadJson(const Json::Reader& in, AgeLimitationModel& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const AgeLimitationModel& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik
