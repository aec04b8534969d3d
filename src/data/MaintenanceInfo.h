#pragma once
#include <cstdint>
#include <string>

#include "src/data/DateTime.h"
#include "src/data/JsonFwd.h"

namespace Orvik::SharedModels {

// Title data "MaintenanceInfo": what the maintenance dialog says.
struct MaintenanceInfo {
    DateTime StartAt = DateTimeMin;
    DateTime EndAt = DateTimeMin;
    std::int32_t FinishBattleWaitingMinutes = 0;  // the backend's; the client does not read it
    std::string Description;
};

void ReadJson(const Json::Reader& in, MaintenanceInfo& value);
void WriteJson(const Json::Writer& out, const MaintenanceInfo& value);

}  // namespace Orvik::SharedModels
