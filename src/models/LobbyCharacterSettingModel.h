#pragma once
#include <string>

#include "src/data/JsonFwd.h"
#include "src/data/PlayerRole.h"

namespace Orvik {

// User data "LobbyCharacterSetting": the characters and skins a player shows in the lobby, read by
// other players' clients too. Ids in canonical GUID text.
struct LobbyCharacterSettingModel {
    SharedModels::PlayerRole Role = SharedModels::PlayerRole::Killer;
    std::string KillerId;
    std::string SurvivorId;
    std::string KillerSkinId;
    std::string SurvivorSkinId;
};

void ReadJson(const Json::Reader& in, LobbyCharacterSettingModel& value);
void WriteJson(const Json::Writer& out, const LobbyCharacterSettingModel& value);

}  // namespace Orvik
