/*
 * Describes a battle a player takes part in: its queue, match, stage, players and start time.
 * StartAt holds DateTimeMin until a value is read or set, and the strings and list start empty.
 */
#pragma once
#include <string>
#include <vector>

#include "src/data/DateTime.h"
#include "src/data/JsonFwd.h"
#include "src/data/StartBattlePlayerData.h"

namespace Orvik::SharedModels {

// Read-only data "BattleParticipation", written by the backend at "StartBattle".
struct BattleParticipation {
    std::string QueueName;
    std::string MatchId;
    std::string StageId;
    std::vector<StartBattlePlayerData> Players;
    DateTime StartAt = DateTimeMin;
};

void ReadJson(const Json::Reader& in, BattleParticipation& value);
void WriteJson(const Json::Writer& out, const BattleParticipation& value);

}  // namespace Orvik::SharedModels
