#pragma once
#include <array>
#include <cstdint>

#include "src/data/Enum.h"

namespace Orvik::SharedModels {

// The backend's virtual-currency codes as the cloud functions use them.
enum class CurrencyCode : std::int32_t { FS = 0, PS = 1, TS = 2, GD = 3, RC = 4, DP = 5, IT = 6 };

constexpr auto EnumEntries(CurrencyCode) {
    using enum CurrencyCode;
    return std::to_array<EnumEntry<CurrencyCode>>(
        {{FS, "FS"}, {PS, "PS"}, {TS, "TS"}, {GD, "GD"}, {RC, "RC"}, {DP, "DP"}, {IT, "IT"}});
}

}  // namespace Orvik::SharedModels
