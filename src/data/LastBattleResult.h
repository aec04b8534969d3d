#pragma once
#include <cstdint>
#include <string>

#include "src/data/BattleRecord.h"
#include "src/data/DateTime.h"
#include "src/data/JsonFwd.h"
#include "src/data/PlayerGrowth.h"
#include "src/data/PlayerRole.h"

namespace Orvik::SharedModels {

// Read-only data "LastBattleResult" (one) and "LastBattleLazyResult" (an array of results the backend
// settled late): what the result screen shows.
struct LastBattleResult {
    std::string QueueName;
    std::string RoomId;
    SharedModels::PlayerGrowth PlayerGrowth;
    IntChange RateChange;
    SharedModels::BattleRecord BattleRecord;
    PlayerRole Role = PlayerRole::Killer;
    std::int32_t TotalBattleCount = 0;  // with RateChange gives the ranks before and after
    DateTime CreatedAt = DateTimeMin;
};

void ReadJson(const Json::Reader& in, LastBattleResult& value);
void WriteJson(const Json::Writer& out, const LastBattleResult& value);

}  // namespace Orvik::SharedModels
