/*
 * Carries a player's public figures and derives ranks from them on demand. No rank is stored: each
 * getter builds a new PlayerRank from one rate and TotalBattleCount, so changing either field
 * changes the next result.
 */
#pragma once
#include <cstdint>
#include <string>

#include "src/data/DateTime.h"
#include "src/data/JsonFwd.h"
#include "src/data/PlayerRank.h"

namespace Orvik::SharedModels {

// Read-only data "PublicProfile": the figures other players may see.
struct PlayerPublicProfile {
    std::int32_t Level = 0;
    std::int32_t KillerBattleRate = 0;
    std::int32_t SurvivorBattleRate = 0;
    std::int32_t KillerRankRate = 0;
    std::int32_t SurvivorRankRate = 0;
    std::int32_t TotalBattleCount = 0;
    std::string Icon;
    std::string Frame;
    std::string Title;
    std::string Message;
    std::int32_t KillerWinCount = 0;
    std::int32_t SurvivorWinCount = 0;
    DateTime LoginAt = DateTimeMin;

    // As new, with level 1 and every rate at PlayerStatus::DefaultRate.
    static PlayerPublicProfile Default();

    // All four getters share TotalBattleCount, so a player leaves Beginner for both roles at the
    // same battle. With 11 battles in total and a KillerRankRate of 620, this gives Gold 4.
    PlayerRank GetKillerRank() const { return PlayerRank(KillerRankRate, TotalBattleCount); }
    PlayerRank GetSurvivorRank() const { return PlayerRank(SurvivorRankRate, TotalBattleCount); }
    PlayerRank GetKillerBattleRank() const { return PlayerRank(KillerBattleRate, TotalBattleCount); }
    PlayerRank GetSurvivorBattleRank() const { return PlayerRank(SurvivorBattleRate, TotalBattleCount); }
};

void ReadJson(const Json::Reader& in, PlayerPublicProfile& value);
void WriteJson(const Json::Writer& out, const PlayerPublicProfile& value);

}  // namespace Orvik::SharedModels
