#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "src/data/JsonFwd.h"

namespace Orvik::SharedModels {

// Title data "BattlePasses" (an array). Without the premium item the top level is NormalPassMaxLevel,
// with it the last level of the battle-pass exp table.
struct BattlePass {
    std::string Id;
    std::int32_t NormalPassMaxLevel = 0;
    std::string PremiumPassItemId;
};

// Read-only data "BattlePassStatus" (an array): the player's progress in one pass.
struct BattlePassStatus {
    std::string BattlePassId;
    std::int32_t Exp = 0;
    std::int32_t Level = 0;
    std::vector<std::int32_t> ReceivedRewardLevels;         // normal track
    std::vector<std::int32_t> ReceivedPremiumRewardLevels;  // premium track

    // For a pass the player has no progress in: level 1, nothing received.
    static BattlePassStatus Create(const std::string& id);
};

// Title data "BattlePassPriceOfLevel": the price of one level.
struct BattlePassPriceOfLevel {
    std::string CurrencyType;  // virtual-currency code
    std::int32_t Price = 0;
};

void ReadJson(const Json::Reader& in, BattlePass& value);
void WriteJson(const Json::Writer& out, const BattlePass& value);
void ReadJson(const Json::Reader& in, BattlePassStatus& value);
void WriteJson(const Json::Writer& out, const BattlePassStatus& value);
void ReadJson(const Json::Reader& in, BattlePassPriceOfLevel& value);
void WriteJson(const Json::Writer& out, const BattlePassPriceOfLevel& value);

}  // namespace Orvik::SharedModels
