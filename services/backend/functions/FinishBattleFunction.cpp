/*
 * Settles a finished battle for its participants from the records sent by the host. Run first
 * checks those records against the caller's stored participation, the realtime session and the
 * battle rules, and only then begins to change players. It builds one Battle shared by all of
 * them, closes each participation that still names the match and passes the player's line to
 * Settle. Settle works out growth and rate in memory, writes the player's records, and ends with
 * rewards, statistics and achievements.
 */
#include "services/backend/functions/FinishBattleFunction.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <map>
#include <set>

#include "services/backend/ServerApi.h"
#include "services/backend/functions/AchievementEvaluator.h"
#include "services/backend/functions/BattleRecordRules.h"
#include "services/backend/functions/CharacterRecords.h"
#include "services/backend/functions/FunctionArguments.h"
#include "services/backend/functions/FunctionRefusal.h"
#include "services/backend/functions/FunctionSession.h"
#include "services/backend/functions/ItemGranter.h"
#include "services/backend/functions/RealtimeSessionCheck.h"
#include "src/data/BattleParticipation.h"
#include "src/data/BattleRecord.h"
#include "src/data/GrantedSource.h"
#include "src/data/LastBattleResult.h"
#include "src/data/Notification.h"
#include "src/data/PlayerPublicProfile.h"
#include "src/data/PlayerStatus.h"
#include "src/data/StatisticsKey.h"

namespace Orvik::Services::Backend::Functions {
namespace {

using SharedModels::BattleResult;
using SharedModels::PlayerRecord;
using SharedModels::PlayerRole;

constexpr const char* kParticipationKey = "BattleParticipation";

// Judges the result from the side of the given role; a perfect win is also a win.
bool Won(PlayerRole role, BattleResult result) {
    if (role == PlayerRole::Killer)
        return result == BattleResult::KillerWin || result == BattleResult::KillerPerfectWin;
    return result == BattleResult::SurvivorWin || result == BattleResult::SurvivorPerfectWin;
}

// Draw and None are neither won nor lost, so they leave the rate alone unless there is a penalty.
bool Lost(PlayerRole role, BattleResult result) {
    return !Won(role, result) && result != BattleResult::Draw && result != BattleResult::None;
}

// Callers widen to 64 bits before adding, so the sum cannot overflow before it is clamped. Below
// zero it stops at 0: a rate of 10 less a step of 20 becomes 0.
std::int32_t Saturated(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::int32_t>::max()));
}

// What is the same for every player of the battle; Settle gets it beside the player's own line.
struct Battle {
    SharedModels::BattleRecord record;
    bool rankMatch = false;
    // A battle of a match; one of a one-user queue had no opponent and changes no standing.
    bool matched = true;
};

// Gives the amounts this battle adds to the player's statistics, not totals.
std::map<std::string, std::int64_t> StatisticDeltas(const PlayerRecord& record, BattleResult result, bool won,
                                                    bool rank) {
    using K = SharedModels::StatisticsKey;
    const auto& s = record.PlayerScore;
    bool killer = record.PlayerRole == PlayerRole::Killer;
    std::map<std::string, std::int64_t> d;
    auto add = [&](std::string_view name, std::int64_t value) { d[std::string(name)] += value; };
    add(K::GamePlayCount, 1);
    add(K::AttackCount, s.AttackCount);
    add(K::FatalAttackCount, s.FatalAttackCount);
    add(K::ActiveSkillInvokeCount, s.ActiveSkillInvokeCount);
    add(K::UnlockAmount, static_cast<std::int64_t>(s.UnlockAmount));
    add(K::HealCount, s.HealCount);
    add(K::HealDyingSurvivorCount, s.HealDyingSurvivorCount);
    add(K::UnlockCount, s.UnlockCount);
    add(K::MedicalKitCount, s.MedicalKitCount);
    add(K::KillerFatalAttackCount, s.KillerFatalAttackCount);
    add(K::ImmortalKillerFatalAttackCount, s.ImmortalKillerFatalAttackCount);
    add(K::ImmortalKillerTransitionCount, s.ImmortalKillerTransitionCount);
    add(K::SensingCount, s.SensingCount);
    add(K::SensingSuccessCount, s.SensingSuccessCount);
    add(K::PsychokinesisCount, s.PsychokinesisCount);
    // An escape counts whether or not the side won, and the damage-free count is kept only for
    // those who escaped.
    if (record.Result == SharedModels::PlayerResult::Escaped) {
        add(K::EscapeCount, 1);
        if (s.TakenDamage == 0) add(K::NoDamageEscapeCount, 1);
    }
    if (won) {
        add(K::TotalWinCount, 1);
        add(killer ? K::KillerWinCount : K::SurvivorWinCount, 1);
        // A perfect win comes on top of the plain one: for a killer it adds 1 each to
        // TotalWinCount, KillerWinCount and KillerPerfectWinCount.
        if (result == BattleResult::KillerPerfectWin) add(K::KillerPerfectWinCount, 1);
        if (result == BattleResult::SurvivorPerfectWin) add(K::SurvivorPerfectWinCount, 1);
    }
    // Counts a rank match as played whatever its result.
    if (rank) add(killer ? K::KillerRankMatchPlayCount : K::SurvivorRankMatchPlayCount, 1);
    return d;
}

// Applies the battle to one player. The profile and the last result copy values from the status,
// so experience and rate must be worked out before those are filled. In a battle without a match
// the same path runs with no experience and no rate change, and stops before the statistics.
void Settle(FunctionSession& session, const Battle& battle, const PlayerRecord& record) {
    auto& tables = session.Tables();
    auto& player = session.Player(record.PlayerId);
    const auto result = battle.record.Result;
    const bool killer = record.PlayerRole == PlayerRole::Killer;
    const bool won = Won(record.PlayerRole, result);
    const bool penalty = record.PlayerScore.State == SharedModels::PlayerConnectionState::RetiredWithPenalty;
    const bool counts = battle.matched;
    // A matched battle gives 150 for a win and 100 otherwise; retiring with a penalty gives 0,
    // even on the winning side.
    const std::int32_t exp =
        penalty || !counts ? 0 : FinishBattleFunction::kBattleExp + (won ? FinishBattleFunction::kWinBonusExp : 0);

    SharedModels::PlayerGrowth growth;
    growth.PlayerId = record.PlayerId;
    auto status = player.Read<SharedModels::PlayerStatus>("PlayerStatus");
    // Level 0 is taken as a status that was never filled in.
    if (status.Level == 0) status = SharedModels::PlayerStatus::Default();
    growth.PlayerLevelChange.From = status.Level;
    growth.PlayerExpChange.From = status.Exp;
    status.Exp = Saturated(static_cast<std::int64_t>(status.Exp) + exp);
    // The larger level is kept, so a table that gives less for the same experience never takes a
    // level away. Without a table the level stays as it is.
    if (auto table = tables.PlayerExpTable()) status.Level = std::max(status.Level, table->GetLevelFromExp(status.Exp));
    growth.PlayerLevelChange.To = status.Level;
    growth.PlayerExpChange.To = status.Exp;

    // This is a reference into status, chosen by queue kind and role: changing it changes the
    // status that is written below, and only one of the four rates moves.
    auto& rate = battle.rankMatch ? (killer ? status.KillerRankRate : status.SurvivorRankRate)
                                  : (killer ? status.KillerBattleRate : status.SurvivorBattleRate);
    // Takes the old rate before the steps below change it through the reference.
    SharedModels::IntChange rateChange{rate, rate};
    if (counts && won) rate = Saturated(static_cast<std::int64_t>(rate) + FinishBattleFunction::kRateStep);
    // A loss with a penalty costs one step, not two. A penalty on the winning side cancels the
    // win's step: 1000 goes to 1020 and back to 1000.
    if (counts && (Lost(record.PlayerRole, result) || penalty))
        rate = Saturated(static_cast<std::int64_t>(rate) - FinishBattleFunction::kRateStep);
    rateChange.To = rate;

    auto character = CharacterRecords::Status(player, tables, record.CharacterId);
    growth.CharacterId = record.CharacterId;
    growth.CharacterLevelChange.From = character.Level;
    growth.CharacterExpChange.From = character.Exp;
    character.Exp = Saturated(static_cast<std::int64_t>(character.Exp) + exp);
    std::vector<std::string> rewards;
    if (auto table = tables.CharacterExpTable()) {
        // Skill points and rewards are worked out for the way from the old level to the new one,
        // so character.Level may be replaced only after both calls.
        auto level = std::max(character.Level, table->GetLevelFromExp(character.Exp));
        character.SkillPoint = Saturated(static_cast<std::int64_t>(character.SkillPoint) +
                                         table->CalculateSkillPointsGained(character.Level, level));
        rewards = table->CalculateRewardsGained(character.Level, level);
        character.Level = level;
    }
    growth.CharacterLevelChange.To = character.Level;
    growth.CharacterExpChange.To = character.Exp;

    auto profile = player.Read<SharedModels::PlayerPublicProfile>("PublicProfile");
    if (profile.Level == 0) profile = SharedModels::PlayerPublicProfile::Default();
    // The public profile repeats the level and all four rates, so it has to be filled after they
    // have changed.
    profile.Level = status.Level;
    profile.KillerBattleRate = status.KillerBattleRate;
    profile.SurvivorBattleRate = status.SurvivorBattleRate;
    profile.KillerRankRate = status.KillerRankRate;
    profile.SurvivorRankRate = status.SurvivorRankRate;
    if (counts) {
        profile.TotalBattleCount = Saturated(static_cast<std::int64_t>(profile.TotalBattleCount) + 1);
        if (won) ++(killer ? profile.KillerWinCount : profile.SurvivorWinCount);
    }

    auto records = player.Read<std::vector<SharedModels::BattleRecord>>("BattleRecords");
    records.push_back(battle.record);
    // Drops the oldest from the front: of 101 records the first goes. The size test is needed
    // because with fewer than the maximum the subtraction would point before the start of the
    // list.
    if (records.size() > FinishBattleFunction::kBattleRecordsMax) {
        records.erase(records.begin(),
                      records.end() - static_cast<std::ptrdiff_t>(FinishBattleFunction::kBattleRecordsMax));
    }

    SharedModels::LastBattleResult last;
    last.QueueName = battle.record.QueueName;
    last.RoomId = battle.record.MatchId;
    last.PlayerGrowth = growth;
    last.RateChange = rateChange;
    last.BattleRecord = battle.record;
    last.Role = record.PlayerRole;
    last.TotalBattleCount = profile.TotalBattleCount;
    last.CreatedAt = session.Now();

    player.Write("PlayerStatus", status);
    CharacterRecords::PutStatus(player, character);
    player.Write("PublicProfile", profile);
    player.Write("BattleRecords", records);
    player.Write("LastBattleResult", last);
    if (record.Result == SharedModels::PlayerResult::LostConnection) {
        // The player left before the end and saw no result: it is kept for the lobby, which is told.
        auto lazy = player.Read<std::vector<SharedModels::LastBattleResult>>("LastBattleLazyResult", {.lenient = true});
        lazy.push_back(last);
        // The same trimming as for the battle records, here to the newest 10.
        if (lazy.size() > FinishBattleFunction::kLazyResultsMax) {
            lazy.erase(lazy.begin(), lazy.end() - static_cast<std::ptrdiff_t>(FinishBattleFunction::kLazyResultsMax));
        }
        player.Write("LastBattleLazyResult", lazy);
        SharedModels::LazyBattleResultNotification notice;
        notice.Type = std::string(SharedModels::NotificationType::LazyBattleResult);
        notice.CreatedAt = session.Now();
        notice.MatchIds = {battle.record.MatchId};
        // Queued after the list was written, so the match it names is already stored for the
        // lobby.
        session.Outbox().Notify(record.PlayerId, notice);
    }
    // These are the rewards of the character levels gained above.
    if (!rewards.empty()) {
        ItemGranter(session).Grant(record.PlayerId, rewards, SharedModels::GrantedSource::FinishBattle,
                                   {{"MatchId", battle.record.MatchId}});
    }

    // A battle without a match ends here: its record and last result are stored, but no statistics
    // or achievements follow.
    if (!counts) return;
    using K = SharedModels::StatisticsKey;
    session.AddStatistics(record.PlayerId, StatisticDeltas(record, result, won, battle.rankMatch));
    // Level and experience are set as current values, unlike the amounts added just above. The
    // rank rate joins them only after a rank match, and rate still refers to the updated field.
    std::map<std::string, std::int32_t> values{{std::string(K::PlayerLevel), status.Level},
                                               {std::string(K::PlayerExp), status.Exp}};
    if (battle.rankMatch) {
        values[std::string(killer ? K::KillerRankMatchRate : K::SurvivorRankMatchRate)] = rate;
    }
    session.SetStatistics(record.PlayerId, values);
    // Comes after both statistics calls, so that this battle's numbers are in before achievements
    // are evaluated.
    AchievementEvaluator(session).Update(record.PlayerId);
}

}  // namespace

// All refusals come before the first participation is closed, so a refused call settles nobody.
CloudFunctionAnswer FinishBattleFunction::Run(FunctionSession& session, const FunctionArguments& args) {
    Battle battle;
    auto& record = battle.record;
    record.QueueName = args.Text("QueueName");
    record.MatchId = args.Text("MatchId");
    record.StageId = args.Text("StageId");
    record.Result = args.Record<BattleResult>("BattleResult");
    record.PlayerRecords = args.Record<std::vector<PlayerRecord>>("PlayerRecords");

    auto participation = session.Caller().Read<SharedModels::BattleParticipation>(kParticipationKey);
    // The empty id is refused first because a closed participation has an empty MatchId too, and
    // the two would otherwise compare equal. This also turns away a second call after the battle
    // was settled.
    if (record.MatchId.empty() || participation.MatchId != record.MatchId ||
        participation.QueueName != record.QueueName || participation.StageId != record.StageId) {
        throw FunctionRefusal("BATTLE_NOT_STARTED");
    }
    std::vector<std::string> recorded;
    for (const auto& line : record.PlayerRecords) recorded.push_back(line.PlayerId);
    RealtimeSessionCheck::Require(session, record.MatchId, recorded);
    std::set<std::string> seen;
    for (auto& line : record.PlayerRecords) {
        auto participant = std::find_if(participation.Players.begin(), participation.Players.end(),
                                        [&](const auto& p) { return p.PlayFabId == line.PlayerId; });
        // The search result must be tested first, as the later conditions read through it. A
        // failed insert means a second line for the same player. An id that does not resolve
        // differs from the participant's and is refused as well.
        if (participant == participation.Players.end() || !seen.insert(line.PlayerId).second ||
            participant->IsKiller != (line.PlayerRole == PlayerRole::Killer) ||
            GameTables::CanonicalId(line.CharacterId) != participant->CharacterId ||
            GameTables::CanonicalId(line.SkinId) != participant->SkinId) {
            throw FunctionRefusal("PLAYER_RECORD_MISMATCH");
        }
        // From here on the records carry the ids as the participation stores them, whatever
        // spelling the host sent.
        line.CharacterId = participant->CharacterId;
        line.SkinId = participant->SkinId;
    }
    auto survivors = std::count_if(participation.Players.begin(), participation.Players.end(),
                                   [](const auto& p) { return !p.IsKiller; });
    // The length comes from the stored start and the session's time, not from the host, and part
    // of a second counts as a whole one: 90.2 seconds become 91.
    auto length = std::chrono::ceil<std::chrono::seconds>(session.Now() - participation.StartAt).count();
    if (auto refusal = BattleRecordRules::Check(record.Result, record.PlayerRecords, survivors, length)) {
        throw FunctionRefusal(*refusal);
    }
    record.StartedAt = FormatIsoDateTime(participation.StartAt);
    record.FinishedAt = FormatIsoDateTime(session.Now());
    battle.rankMatch = session.Tables().IsRankMatchQueue(record.QueueName);
    auto queue = session.Server().Matchmaking().FindQueue(record.QueueName);
    // A queue that cannot be found is treated like a one-user queue.
    battle.matched = queue && queue->maxUsers > 1;

    // Goes through the participants and not the sent lines, so a player without a line still has
    // the participation closed but is not settled.
    for (const auto& participant : participation.Players) {
        auto& player = session.Player(participant.PlayFabId);
        // A player who has moved on to another battle keeps that one open.
        if (player.Read<SharedModels::BattleParticipation>(kParticipationKey).MatchId != record.MatchId) continue;
        // Closed before settling, so a repeated call no longer finds the match on this player and
        // cannot settle it twice.
        player.WriteText(kParticipationKey, "{}");
        auto line = std::find_if(record.PlayerRecords.begin(), record.PlayerRecords.end(),
                                 [&](const auto& r) { return r.PlayerId == participant.PlayFabId; });
        if (line != record.PlayerRecords.end()) Settle(session, battle, *line);
    }
    return CloudFunctionAnswer::Ok();
}

}  // namespace Orvik::Services::Backend::Functions
