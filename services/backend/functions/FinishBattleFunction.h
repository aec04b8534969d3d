#pragma once
#include <cstddef>
#include <cstdint>

#include "services/backend/CloudFunctionRegistry.h"

namespace Orvik::Services::Backend::Functions {

class FunctionArguments;
class FunctionSession;

// "FinishBattle" {"QueueName", "MatchId", "StageId", "BattleResult", "PlayerRecords"} (enumerations
// by name): the host settles the battle that "StartBattle" opened, once, while it still hosts the
// match's realtime session and for players verified into it. Every player whose
// participation still names the match gets the battle record, experience (player and character,
// with the character table's skill points and rewards), the rate change of the queue's kind, win
// counts, statistics, newly reached achievements and the last battle result; a player whose record
// says the connection was lost also gets it in "LastBattleLazyResult" and a "LazyBattleResult"
// notification. The records must agree with the rules (BattleRecordRules). A battle of a one-user
// queue, which had no match and so no opponent, is recorded but changes no experience, rate, count
// or statistic. Refusals: "BATTLE_NOT_STARTED", "NOT_SESSION_HOST", "PLAYER_NOT_IN_SESSION",
// "PLAYER_RECORD_MISMATCH", "BATTLE_RESULT_MISMATCH", "INVALID_SCORE".
class FinishBattleFunction {
public:
    static constexpr const char* Name = "FinishBattle";
    static constexpr std::int32_t kBattleExp = 100;
    static constexpr std::int32_t kWinBonusExp = 50;
    static constexpr std::int32_t kRateStep = 20;
    static constexpr std::size_t kBattleRecordsMax = 100;
    static constexpr std::size_t kLazyResultsMax = 10;
    static CloudFunctionAnswer Run(FunctionSession& session, const FunctionArguments& args);
};

}  // namespace Orvik::Services::Backend::Functions
