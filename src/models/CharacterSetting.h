#pragma once
#include <string>
#include <vector>

#include "src/data/CharacterId.h"
#include "src/data/JsonFwd.h"

namespace Orvik {

// A character setting as the read-only data "CharacterSetting" holds it (an array of these).
struct CharacterSetting {
    std::string CharacterId;  // canonical GUID text
    std::string SkinId;       // canonical GUID text
    std::vector<std::string> SkillIds;
    bool IsSelected = false;

    CharacterSetting() = default;
    CharacterSetting(const ::Orvik::CharacterId& characterId, std::string skinId, std::vector<std::string> skillIds,
                     bool isSelected)
        : CharacterId(characterId.ToString()), SkinId(std::move(skinId)), SkillIds(std::move(skillIds)), IsSelected(isSelected) {}
};

void ReadJson(const Json::Reader& in, CharacterSetting& value);
void WriteJson(const Json::Writer& out, const CharacterSetting& value);

}  // namespace Orvik
