#pragma once
#include <array>
#include <cstdint>

#include "src/data/Enum.h"

namespace Orvik::Home {

// What a screen asks the lobby character to say.
enum class NavigationEventId : std::int32_t {
    Stop = 0,
    BattleStart = 1,
    CharacterSelected = 2,
    Introduction = 3,
    Lobby = 4,
    LobbySelected = 5,
    PlayerLevelUp = 6,
    CharacterLevelUp = 7,
    CharacterLevelUpAndSkillLearned = 8,
    Shop = 9,
    FirstTimeLobby = 10,
    CharacterDetail = 11,
    Gacha = 12,
    Event = 13,
    LoginBonus = 14,
};

constexpr auto EnumEntries(NavigationEventId) {
    using enum NavigationEventId;
    return std::to_array<EnumEntry<NavigationEventId>>(
        {{Stop, "Stop"},
         {BattleStart, "BattleStart"},
         {CharacterSelected, "CharacterSelected"},
         {Introduction, "Introduction"},
         {Lobby, "Lobby"},
         {LobbySelected, "LobbySelected"},
         {PlayerLevelUp, "PlayerLevelUp"},
         {CharacterLevelUp, "CharacterLevelUp"},
         {CharacterLevelUpAndSkillLearned, "CharacterLevelUpAndSkillLearned"},
         {Shop, "Shop"},
         {FirstTimeLobby, "FirstTimeLobby"},
         {CharacterDetail, "CharacterDetail"},
         {Gacha, "Gacha"},
         {Event, "Event"},
         {LoginBonus, "LoginBonus"}});
}

}  // namespace Orvik::Home
