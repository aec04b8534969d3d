#pragma once
#include <cstdint>
#include <string>

#include "src/data/JsonFwd.h"

namespace Orvik::SharedModel {

// Title data "SkillStairsResetPrice": what resetting a character's skill stairs costs.
struct SkillStairsResetPrice {
    std::string CurrencyType;  // virtual-currency code
    std::int32_t Price = 0;
};

void ReadJson(const Json::Reader& in, SkillStairsResetPrice& value);
void WriteJson(const Json::Writer& out, const SkillStairsResetPrice& value);

}  // namespace Orvik::SharedModel
