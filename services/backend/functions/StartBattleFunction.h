#pragma once
#include <cstddef>

#include "services/backend/CloudFunctionRegistry.h"

namespace Orvik::Services::Backend::Functions {

class FunctionArguments;
class FunctionSession;

// "StartBattle" {"QueueName", "MatchId", "StageId", "Players"}: the host of the realtime session the
// match id names, itself one of the players, reports who plays what, each player one the host
// verified into that session; each player's read-only data "BattleParticipation" then names the
// battle, which "FinishBattle" settles. Characters and skins are catalog items, the character's
// side matches IsKiller (at most one killer), portable items are ones the player holds with uses
// left, skills are the character's or shareable ones. A battle holds at most its queue's most
// users (a one-user queue's: the caller alone). A match id starts once. Refusals:
// "INVALID_BATTLE", "INVALID_PLAYERS", "NOT_A_PARTICIPANT", "NOT_SESSION_HOST",
// "PLAYER_NOT_IN_SESSION", "PLAYER_NOT_FOUND", "CHARACTER_NOT_FOUND", "ROLE_MISMATCH", "SKIN_NOT_FOUND", "PORTABLE_ITEM_NOT_OWNED", "INVALID_SKILL",
// "MATCH_ALREADY_STARTED".
class StartBattleFunction {
public:
    static constexpr const char* Name = "StartBattle";
    static constexpr std::size_t kMaxPlayers = 8;
    static constexpr std::size_t kMaxPortableItems = 4;
    static constexpr std::size_t kMaxLearnedSkills = 64;
    static constexpr std::size_t kMaxEquippedSkills = 4;
    static CloudFunctionAnswer Run(FunctionSession& session, const FunctionArguments& args);
};

}  // namespace Orvik::Services::Backend::Functions
