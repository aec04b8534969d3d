#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "src/data/JsonFwd.h"

namespace Orvik::SharedModel {

// The backend's skill stairs per character; the client does not read it.
struct SkillStairsTable {
    struct Skill {
        std::string Id;
        std::int32_t StepIndex = 0;
        std::vector<std::int32_t> LevelUpCost;  // cost of each level-up, in order
    };

    std::string CharacterId;
    std::vector<Skill> Skills;
};

void ReadJson(const Json::Reader& in, SkillStairsTable::Skill& value);
void WriteJson(const Json::Writer& out, const SkillStairsTable::Skill& value);
void ReadJson(const Json::Reader& in, SkillStairsTable& value);
void WriteJson(const Json::Writer& out, const SkillStairsTable& value);

}  // namespace Orvik::SharedModel
