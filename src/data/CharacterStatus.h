#pragma once
#include <cstdint>
#include <string>

#include "src/data/JsonFwd.h"

namespace Orvik::SharedModels {

// Read-only data "CharacterStatus" is a map from character id to this.
struct CharacterStatus {
    std::string CharacterId;
    std::int32_t Level = 0;
    std::int32_t Exp = 0;
    std::int32_t SkillPoint = 0;  // available to spend
};

void ReadJson(const Json::Reader& in, CharacterStatus& value);
void WriteJson(const Json::Writer& out, const CharacterStatus& value);

}  // namespace Orvik::SharedModels
