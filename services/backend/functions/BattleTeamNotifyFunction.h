#pragma once
#include <cstddef>
#include <cstdint>

#include "services/backend/CloudFunctionRegistry.h"

namespace Orvik::Services::Backend::Functions {

class FunctionArguments;
class FunctionSession;

// "NotifyBattleTeamOperation" {"Type", "PlayFabIDs", "Group"}: queues a battle-team notification
// (From the caller, Group the group id) for each named player. The caller must belong to the group;
// an invitation notice goes only to players the group has invited, an acceptance notice only to
// its members. An invitation is announced once by its inviter, and no player sends another a notice
// of one type twice within kRepeatMillis; a repeat is refused. Refusals: "INVALID_TYPE",
// "GROUP_NOT_FOUND", "NOT_A_MEMBER", "NOT_INVITED", "ALREADY_NOTIFIED".
class BattleTeamNotifyFunction {
public:
    static constexpr const char* Name = "NotifyBattleTeamOperation";
    static constexpr std::size_t kMaxPlayers = 10;
    static constexpr std::int64_t kRepeatMillis = 30'000;
    static CloudFunctionAnswer Run(FunctionSession& session, const FunctionArguments& args);
};

}  // namespace Orvik::Services::Backend::Functions
