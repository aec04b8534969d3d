#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/data/BattleResult.h"
#include "src/data/PlayerRecord.h"

namespace Orvik::Services::Backend::Functions {

// What a host's report of a battle must agree with, as the host's own modules make it: the battle
// result is the one the survivors' results give, a record's result and connection state are ones
// its role can have, and its counters stay within what the rules allow in the battle's length.
class BattleRecordRules {
public:
    // A battle's measured length gets this much more: the result goes out a second after the game
    // set, and the start is reported a little before the battle's clock starts.
    static constexpr std::int64_t kSlackSeconds = 5;

    // Most of each counter per minute of battle; every one is far above what play reaches (the
    // fastest weapon fires five times a second, skills cool down for 15 s or more, a lock device
    // takes five seconds or more).
    static constexpr std::int64_t kAttacksPerMinute = 600;
    static constexpr std::int64_t kActiveSkillsPerMinute = 60;
    static constexpr std::int64_t kTakenDamagePerMinute = 3000;
    static constexpr std::int64_t kUnlockPercentPerMinute = 3000;
    static constexpr std::int64_t kUnlocksPerMinute = 30;
    static constexpr std::int64_t kHealsPerMinute = 60;
    static constexpr std::int64_t kSensingsPerMinute = 60;
    static constexpr std::int64_t kPsychokinesisPerMinute = 120;

    // The battle's decision (the survivors' evaluation at its end): of `survivors` in the battle,
    // `escaped` escaped and the others are out; `treasure`: one of them held the treasure.
    static SharedModels::BattleResult ResultOf(std::int64_t survivors, std::int64_t escaped, bool treasure);

    // "BATTLE_RESULT_MISMATCH" when a record or the result contradicts the rules, "INVALID_SCORE"
    // when a counter passes its bound; none when the report agrees. `survivors`: the survivors the
    // battle started with (a survivor without a record left and counts as out).
    static std::optional<std::string> Check(SharedModels::BattleResult result,
                                            const std::vector<SharedModels::PlayerRecord>& records,
                                            std::int64_t survivors, std::int64_t battleSeconds);

    static bool ScoreFits(const SharedModels::PlayerRecord& record, std::int64_t survivors, std::int64_t battleSeconds);
};

}  // namespace Orvik::Services::Backend::Functions
