#pragma once
#include <string>

#include "src/data/JsonFwd.h"
#include "src/data/PlayerRole.h"

namespace Orvik::SharedModel {

// The side a character belongs to; the backend's, the client does not read it.
struct CharacterRoleTable {
    std::string CharacterId;
    SharedModels::PlayerRole Role = SharedModels::PlayerRole::Killer;
};

void ReadJson(const Json::Reader& in, CharacterRoleTable& value);
void WriteJson(const Json::Writer& out, const CharacterRoleTable& value);

}  // namespace Orvik::SharedModel
