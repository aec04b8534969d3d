#pragma once
#include <cstdint>
#include <string>

#include "src/data/JsonFwd.h"

namespace Orvik {

// One character's unspent skill points, read from the members of that name of a read-only
// "CharacterStatus" entry.
struct CharacterSkillPoint {
    std::string CharacterId;
    std::int32_t SkillPoint = 0;

    CharacterSkillPoint() = default;
    CharacterSkillPoint(std::string characterId, std::int32_t skillPoint)
        : CharacterId(std::move(characterId)), SkillPoint(skillPoint) {}
};

void ReadJson(const Json::Reader& in, CharacterSkillPoint& value);
void WriteJson(const Json::Writer& out, const CharacterSkillPoint& value);

}  // namespace Orvik
