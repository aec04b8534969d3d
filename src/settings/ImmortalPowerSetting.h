#pragma once
#include <cstdint>
#include <map>

#include "src/data/JsonFwd.h"
#include "src/settings/ImmortalPowerTriggerType.h"

namespace Orvik {

// How much immortal power the killer gains per trigger, and its cap.
class ImmortalPowerSetting {
public:
    const std::map<ImmortalPowerTriggerType, std::int32_t>& ImmortalPowerTable() const { return immortalPowerTable_; }
    std::int32_t MaxValue() const { return maxValue_; }
    // std::out_of_range for a trigger missing from the table.
    std::int32_t GetPower(ImmortalPowerTriggerType trigger) const { return immortalPowerTable_.at(trigger); }

private:
    friend void ReadJson(const Json::Reader& in, ImmortalPowerSetting& value);

    std::map<ImmortalPowerTriggerType, std::int32_t> immortalPowerTable_;
    std::int32_t maxValue_ = 100;
};

void ReadJson(const Json::Reader& in, ImmortalPowerSetting& value);

}  // namespace Orvik
