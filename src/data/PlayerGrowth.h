#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "src/data/JsonFwd.h"

namespace Orvik::SharedModels {

// A value before and after a battle.
struct IntChange {
    std::int32_t From = 0;
    std::int32_t To = 0;
};

struct BattlePassGrowth {
    std::string BattlePassId;
    IntChange LevelChange;
    IntChange ExpChange;
};

// One player's growth through one battle.
struct PlayerGrowth {
    std::string PlayerId;
    IntChange PlayerLevelChange;
    IntChange PlayerExpChange;
    std::string CharacterId;
    IntChange CharacterLevelChange;
    IntChange CharacterExpChange;
    std::vector<SharedModels::BattlePassGrowth> BattlePassGrowth;  // one per pass that grew
};

void ReadJson(const Json::Reader& in, IntChange& value);
void WriteJson(const Json::Writer& out, const IntChange& value);
void ReadJson(const Json::Reader& in, BattlePassGrowth& value);
void WriteJson(const Json::Writer& out, const BattlePassGrowth& value);
void ReadJson(const Json::Reader& in, PlayerGrowth& value);
void WriteJson(const Json::Writer& out, const PlayerGrowth& value);

}  // namespace Orvik::SharedModels
