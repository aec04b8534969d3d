/*
 * Checks a reported battle result against the players' records, and their scores against what the
 * battle's length allows. Check first tests each record for consistency and counts the escapes,
 * then compares the result with ResultOf, and only then passes each record to ScoreFits. It works
 * on its arguments alone and returns an error code, or nothing if all fits.
 */
#include "services/backend/functions/BattleRecordRules.h"

#include <algorithm>
#include <cmath>

namespace Orvik::Services::Backend::Functions {
namespace {

using SharedModels::BattleResult;
using SharedModels::PlayerConnectionState;
using SharedModels::PlayerRecord;
using SharedModels::PlayerResult;
using SharedModels::PlayerRole;

// A retire state comes only from a survivor's character going while it had not escaped.
bool Retired(PlayerConnectionState state) {
    return state == PlayerConnectionState::Retired || state == PlayerConnectionState::RetiredWithPenalty;
}

// A killer must have no result of its own and no retire state. A survivor who escaped cannot have
// retired, while one who was dying or lost connection may be in any state. Other roles and results
// fail.
bool RecordAgrees(const PlayerRecord& record) {
    const auto& score = record.PlayerScore;
    if (record.PlayerRole == PlayerRole::Killer) return record.Result == PlayerResult::None && !Retired(score.State);
    if (record.PlayerRole != PlayerRole::Survivor) return false;
    if (record.Result == PlayerResult::Escaped) return !Retired(score.State);
    return record.Result == PlayerResult::Dying || record.Result == PlayerResult::LostConnection;
}

}  // namespace

// The order of the tests decides. With 4 survivors, 0 escapes is a perfect killer win, 1 leaves 3
// behind for a killer win, 2 is a draw and 3 a survivor win; 4 is a perfect survivor win with the
// treasure and a plain one without. With 2 survivors who both escape, only the treasure prevents a
// draw.
BattleResult BattleRecordRules::ResultOf(std::int64_t survivors, std::int64_t escaped, bool treasure) {
    auto out = survivors - escaped;
    if (out >= survivors) return BattleResult::KillerPerfectWin;
    if (treasure && escaped >= survivors) return BattleResult::SurvivorPerfectWin;
    if (out >= 3) return BattleResult::KillerWin;
    if (escaped >= 3) return BattleResult::SurvivorWin;
    return BattleResult::Draw;
}

std::optional<std::string> BattleRecordRules::Check(BattleResult result, const std::vector<PlayerRecord>& records,
                                                    std::int64_t survivors, std::int64_t battleSeconds) {
    std::int64_t escaped = 0;
    for (const auto& record : records) {
        if (!RecordAgrees(record)) return "BATTLE_RESULT_MISMATCH";
        if (record.PlayerRole == PlayerRole::Survivor && record.Result == PlayerResult::Escaped) ++escaped;
    }
    // Only the treasure, which no record shows, tells a perfect escape from a plain one.
    if (result != ResultOf(survivors, escaped, false) && result != ResultOf(survivors, escaped, true)) {
        return "BATTLE_RESULT_MISMATCH";
    }
    // A separate pass, so a mismatch in any record is reported before any bad score.
    for (const auto& record : records) {
        if (!ScoreFits(record, survivors, battleSeconds)) return "INVALID_SCORE";
    }
    return std::nullopt;
}

// The limits are rates over the battle's length, or other counters of the same score. For a
// killer, 5 fatal attacks of which 3 are the killer's leave at most 2 for the immortal killer.
bool BattleRecordRules::ScoreFits(const PlayerRecord& record, std::int64_t survivors, std::int64_t battleSeconds) {
    const auto& s = record.PlayerScore;
    // A negative length counts as zero, which leaves the slack alone as playing time.
    const auto seconds = std::max<std::int64_t>(battleSeconds, 0) + kSlackSeconds;
    // Rounds up, so a started fraction is allowed: 10 per minute over 61 seconds is (610 + 59) /
    // 60 = 11.
    auto most = [&](std::int64_t perMinute) { return (perMinute * seconds + 59) / 60; };
    auto within = [](std::int64_t value, std::int64_t bound) { return value >= 0 && value <= bound; };
    // Parts are bounded by their whole: fatal attacks by attacks, and dying heals and medical kits
    // each by heals. The whole is tested against its rate earlier in the chain.
    if (!within(s.AttackCount, most(kAttacksPerMinute)) || !within(s.FatalAttackCount, s.AttackCount) ||
        !within(s.ActiveSkillInvokeCount, most(kActiveSkillsPerMinute)) ||
        !within(s.TakenDamage, most(kTakenDamagePerMinute)) || !within(s.UnlockCount, most(kUnlocksPerMinute)) ||
        !within(s.HealCount, most(kHealsPerMinute)) || !within(s.HealDyingSurvivorCount, s.HealCount) ||
        !within(s.MedicalKitCount, s.HealCount)) {
        return false;
    }
    // The finite test is needed because NaN is neither below zero nor above the limit and would
    // pass both comparisons.
    if (!std::isfinite(s.UnlockAmount) || s.UnlockAmount < 0.0f ||
        static_cast<double>(s.UnlockAmount) > static_cast<double>(most(kUnlockPercentPerMinute))) {
        return false;
    }
    // The killer side's counters are the killer player's alone.
    if (record.PlayerRole != PlayerRole::Killer) {
        return s.KillerFatalAttackCount == 0 && s.ImmortalKillerFatalAttackCount == 0 &&
               s.ImmortalKillerTransitionCount == 0 && s.SensingCount == 0 && s.SensingSuccessCount == 0 &&
               s.PsychokinesisCount == 0;
    }
    // Each fatal attack of the killer side counts once as the killer's or as the immortal killer's.
    return within(s.KillerFatalAttackCount, s.FatalAttackCount) &&
           within(s.ImmortalKillerFatalAttackCount,
                  static_cast<std::int64_t>(s.FatalAttackCount) - s.KillerFatalAttackCount) &&
           within(s.ImmortalKillerTransitionCount, 1) && within(s.SensingCount, most(kSensingsPerMinute)) &&
           within(s.SensingSuccessCount, most(kSensingsPerMinute) * std::max<std::int64_t>(survivors, 1)) &&
           within(s.PsychokinesisCount, most(kPsychokinesisPerMinute));
}

}  // namespace Orvik::Services::Backend::Functions
