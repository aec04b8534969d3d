#pragma once
#include <cstddef>

#include "services/backend/CloudFunctionRegistry.h"

namespace Orvik::Services::Backend::Functions {

class FunctionArguments;
class FunctionSession;

// "NotifyBattleTeamOperation" {"Type", "PlayFabIDs", "Group"}: queues a battle-team notification
// (From the caller, Group the group id) for each named player. The caller must belong to the group;
// an invitation notice goes only to players the group has invited, an acceptance notice only to
// its members. Refusals: "INVALID_TYPE", "GROUP_NOT_FOUND", "NOT_A_MEMBER", "NOT_INVITED".
class BattleTeamNotifyFunction {
public:
    static constexpr const char* Name = "NotifyBattleTeamOperation";
    static constexpr std::size_t kMaxPlayers = 10;
    static CloudFunctionAnswer Run(FunctionSession& session, const FunctionArguments& args);
};

}  // namespace Orvik::Services::Backend::Functions
