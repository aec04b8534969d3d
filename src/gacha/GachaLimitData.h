#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Orvik {

// One guarantee threshold of a lottery: its draw count and the rarity names it guarantees.
class GachaLimitData {
public:
    GachaLimitData(std::int32_t count, std::vector<std::string> guaranteesType)
        : Count(count), GuaranteesType(std::move(guaranteesType)) {}

    std::int32_t Count = 0;
    std::vector<std::string> GuaranteesType;
};

}  // namespace Orvik
