#pragma once
#include <cstdint>

#include "src/data/JsonFwd.h"

namespace Orvik::SharedModels {

// Read-only data "PlayerStatus": the player's own level, experience and rates.
struct PlayerStatus {
    static constexpr std::int32_t DefaultRate = 200;

    std::int32_t Level = 0;
    std::int32_t Exp = 0;
    std::int32_t KillerBattleRate = 0;
    std::int32_t SurvivorBattleRate = 0;
    std::int32_t KillerRankRate = 0;
    std::int32_t SurvivorRankRate = 0;

    // Level 1, no experience, every rate at DefaultRate: a player with no stored status.
    static PlayerStatus Default();
};

void ReadJson(const Json::Reader& in, PlayerStatus& value);
void WriteJson(const Json::Writer& out, const PlayerStatus& value);

}  // namespace Orvik::SharedModels
