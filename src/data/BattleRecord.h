#pragma once
#include <string>
#include <vector>

#include "src/data/BattleResult.h"
#include "src/data/JsonFwd.h"
#include "src/data/PlayerRecord.h"

namespace Orvik::SharedModels {

// Read-only data "BattleRecords" (an array): one battle the player took part in.
struct BattleRecord {
    std::string QueueName;
    std::string MatchId;
    std::string StageId;
    // ISO 8601 texts kept exactly as stored; the screens that show them parse them.
    std::string StartedAt;
    std::string FinishedAt;
    BattleResult Result = BattleResult::None;
    std::vector<PlayerRecord> PlayerRecords;

    // The killer side left the battle without finishing it: the first killer record's state is
    // Playing or Retired. False without a killer record.
    bool IsKillerShutdown() const;
};

void ReadJson(const Json::Reader& in, BattleRecord& value);
void WriteJson(const Json::Writer& out, const BattleRecord& value);

}  // namespace Orvik::SharedModels
