/*
 * Answers a player's arrival home by running the optional login and participation steps and then
 * working out the lobby's flags from stored data. Run builds one reset-day validator from the
 * session's time and the title's reset hour and hands it to both login steps, so they agree on
 * which day it is. GrantLoginBonuses folds every grant into the shared response through Merge. The
 * flags come last, after the grants have been made.
 */
#include "services/backend/functions/EntryFunction.h"

#include <algorithm>

#include "services/backend/functions/BattlePassProgress.h"
#include "services/backend/functions/FunctionArguments.h"
#include "services/backend/functions/FunctionSession.h"
#include "services/backend/functions/ItemGranter.h"
#include "src/data/BattleParticipation.h"
#include "src/data/DailyResetValidator.h"
#include "src/data/GrantedSource.h"
#include "src/data/LoginBonus.h"
#include "src/data/LoginBonusStatus.h"
#include "src/data/LoginPack.h"
#include "src/data/PlayerPublicProfile.h"
#include "src/data/StatisticsKey.h"
#include "src/data/UserAchievement.h"

namespace Orvik::Services::Backend::Functions {
namespace {

using SharedModels::GrantedItemsResponse;

// Adds one grant's answer to the running one. Items are summed by ItemId, so 2 of an item followed
// by 3 more leaves one entry of 5, and currencies are summed by code in the same way. Item grants
// and instances are appended as they are.
void Merge(GrantedItemsResponse& into, const GrantedItemsResponse& from) {
    for (const auto& item : from.Granted.Items) {
        auto it = std::find_if(into.Granted.Items.begin(), into.Granted.Items.end(),
                               [&](const auto& i) { return i.ItemId == item.ItemId; });
        if (it == into.Granted.Items.end()) {
            into.Granted.Items.push_back(item);
        } else {
            it->Amount += item.Amount;
        }
    }
    for (const auto& [code, amount] : from.Granted.VirtualCurrencies) into.Granted.VirtualCurrencies[code] += amount;
    for (auto detail : from.Results) {
        // The index is the list's size before the push, so it stays equal to the entry's position
        // in the merged list: with 2 results already there, the next gets 2.
        detail.Index = static_cast<std::int32_t>(into.Results.size());
        into.Results.push_back(std::move(detail));
    }
    into.ItemGrants.insert(into.ItemGrants.end(), from.ItemGrants.begin(), from.ItemGrants.end());
    // An absent list in the source leaves the target as it was; the target's own list is created
    // only when there is something to join to it.
    if (from.GrantedItemInstances) {
        if (!into.GrantedItemInstances) into.GrantedItemInstances.emplace();
        into.GrantedItemInstances->insert(into.GrantedItemInstances->end(), from.GrantedItemInstances->begin(),
                                          from.GrantedItemInstances->end());
    }
}

// The player's pack of that deed item, its deeds starting at the first reset after their purchase.
std::optional<SharedModels::LoginPack> HeldLoginPack(const std::vector<ItemInstanceRecord>& inventory, const std::string& deedId,
                                                     std::int32_t resetHour) {
    std::vector<SharedModels::LoginPackDeed> deeds;
    for (const auto& item : inventory) {
        if (item.itemId != deedId) continue;
        // grantedAt is a count of milliseconds since the clock's epoch.
        const DateTime bought{std::chrono::milliseconds(item.grantedAt)};
        deeds.emplace_back(item.instanceId, bought, resetHour, 0);
    }
    // The caller treats no pack like a pack out of its period and skips the bonus.
    if (deeds.empty()) return std::nullopt;
    return SharedModels::LoginPack(deedId, std::move(deeds));
}

// Takes each bonus through the same steps: is it running, does it have rewards, was it already
// taken this reset day, which day is due. Any of these can skip the bonus, and a skipped bonus
// keeps its old status. The status map is changed in memory and written once after the loop, only
// if some bonus advanced.
void GrantLoginBonuses(FunctionSession& session, SharedModels::EntryApiResponse& response,
                       const SharedModels::DailyResetValidator& today) {
    auto& tables = session.Tables();
    auto& player = session.Caller();
    auto statuses = player.Read<std::map<std::string, SharedModels::LoginBonusStatus>>("LoginBonusStatus");
    auto schedules = tables.EventSchedules();
    auto rewards = tables.LoginBonusRewards();
    bool changed = false;
    std::optional<std::vector<ItemInstanceRecord>> inventory;
    for (const auto& raw : tables.LoginBonuses()) {
        std::optional<SharedModels::EventSchedule> schedule;
        // A login pack's bonus runs while one of the player's packs is in its period, counting its days.
        std::optional<std::int32_t> packDay;
        if (!raw.LoginPackId.empty()) {
            // Fetched at the first pack bonus and reused for the later ones, so a title without
            // pack bonuses needs no inventory read here.
            if (!inventory) inventory = session.Inventory(session.CallerId());
            auto pack = HeldLoginPack(*inventory, raw.LoginPackId, tables.ResetTime().UtcHour());
            if (!pack || !pack->InSession(session.Now())) continue;
            packDay = pack->GetDay(session.Now()) + 1;
            // The pack's period is put into a schedule of its own, so that LoginBonus and the
            // answer's EndAt are served the same way as for a scheduled bonus.
            schedule = SharedModels::EventSchedule{};
            schedule->StartAt = DateTimeMin;
            schedule->EndAt = pack->GetEndAt(session.Now());
        } else {
            // The first schedule that names the bonus decides; later ones for the same bonus are
            // not looked at.
            for (const auto& s : schedules) {
                if (s.LoginBonusId == raw.Id) {
                    schedule = s;
                    break;
                }
            }
            // A schedule takes precedence over the Permanent flag: a permanent bonus that has one
            // is still skipped outside its session.
            if (schedule ? !schedule->InSession(session.Now()) : !raw.Permanent) continue;
        }
        std::vector<SharedModels::LoginBonusReward> rows;
        std::copy_if(rewards.begin(), rewards.end(), std::back_inserter(rows),
                     [&](const auto& r) { return r.Id == raw.Id; });
        if (rows.empty()) continue;
        SharedModels::LoginBonus bonus(raw, rows, schedule);

        auto found = statuses.find(raw.Id);
        auto status = found == statuses.end() ? SharedModels::LoginBonusStatus{} : found->second;
        // DateTimeMin stands for a bonus never taken, so it is ruled out before the validator is
        // asked.
        if (status.CheckedAt != DateTimeMin && today.Validate(status.CheckedAt)) continue;
        // A pack's day follows the time since purchase, so days away are lost. Other bonuses go on
        // from the last day taken: after day 3 and a week's absence the next is day 4.
        auto day = packDay.value_or(status.Day + 1);
        if (day > bonus.MaxDay()) {
            if (!bonus.Repeat()) continue;
            // Pack days wrap around while staying in 1..MaxDay: with 7 days, day 8 gives (8 - 1) %
            // 7 + 1 = 1 and day 14 gives 7. A bonus without a pack just restarts at 1.
            day = packDay ? (day - 1) % bonus.MaxDay() + 1 : 1;
        }
        // The day is used up even when its reward id is empty; such a day is still reported, only
        // nothing is granted.
        statuses[raw.Id] = {raw.Id, session.Now(), day};
        changed = true;
        auto rewardId = bonus.GetRewardId(day);
        SharedModels::LoginBonusResult result;
        result.Id = raw.Id;
        result.Day = day;
        result.RewardId = rewardId;
        result.LoginPackDay = packDay;
        if (schedule) result.EndAt = schedule->EndAt;
        response.LoginBonusResult.push_back(result);
        if (!rewardId.empty()) {
            // Each bonus is granted in its own call, so that the data attached to the grant names
            // that bonus and day.
            Merge(response.GrantedItemsResponse,
                  ItemGranter(session).Grant(session.CallerId(), {rewardId}, SharedModels::GrantedSource::LoginBonus,
                                             {{"LoginBonusId", raw.Id}, {"Day", std::to_string(day)}}));
        }
    }
    if (changed) player.Write("LoginBonusStatus", statuses);
}

// Counts a login day at most once per reset day. The stored LoginAt has to be compared before it
// is overwritten, or no arrival would look like the first of its day.
void StampLogin(FunctionSession& session, const SharedModels::DailyResetValidator& today) {
    auto& player = session.Caller();
    auto profile = player.Read<SharedModels::PlayerPublicProfile>("PublicProfile");
    // Level 0 is taken as a profile that was never filled in.
    if (profile.Level == 0) profile = SharedModels::PlayerPublicProfile::Default();
    if (profile.LoginAt == DateTimeMin || !today.Validate(profile.LoginAt)) {
        session.AddStatistics(session.CallerId(), {{std::string(SharedModels::StatisticsKey::LoginDays), 1}});
    }
    profile.LoginAt = session.Now();
    player.Write("PublicProfile", profile);
}

// An empty MatchId means that no battle is open. One started exactly 60 minutes ago is already
// closed. After that "FinishBattle" no longer finds the match in this player's participation, and
// so does not settle it for them.
void CloseStaleParticipation(FunctionSession& session) {
    auto& player = session.Caller();
    auto participation = player.Read<SharedModels::BattleParticipation>("BattleParticipation");
    if (!participation.MatchId.empty() &&
        participation.StartAt + EntryFunction::kParticipationLifetime <= session.Now()) {
        player.WriteText("BattleParticipation", "{}");
    }
}

// A reached level of a pass not yet closed with rows still to receive.
bool AnyBattlePassReward(FunctionSession& session) {
    BattlePassProgress progress(session);
    for (const auto& pass : progress.Passes()) {
        auto schedule = progress.Schedule(pass.Id);
        if (!schedule || !schedule->Active(session.Now())) continue;
        const auto reached = progress.Status(pass.Id).Level;
        // Levels above the reached one are skipped, and the first unreceived row found ends the
        // search.
        for (auto level : progress.RewardLevels(pass.Id))
            if (level <= reached && !progress.UnreceivedAt(pass, level).rewardIds.empty()) return true;
    }
    return false;
}

}  // namespace

CloudFunctionAnswer EntryFunction::Run(FunctionSession& session, const FunctionArguments& args) {
    auto checkLoginBonus = args.Bool("CheckLoginBonus");
    args.Bool("CheckNotification");  // notices travel over pub/sub; nothing waits here
    auto checkParticipation = args.Bool("CheckParticipation");

    SharedModels::EntryApiResponse response;
    // Makes the instance list present, though empty, even when nothing is granted.
    response.GrantedItemsResponse.GrantedItemInstances.emplace();
    SharedModels::DailyResetValidator today(session.Now(), session.Tables().ResetTime().UtcHour());
    if (checkLoginBonus) {
        // The bonuses go by their own CheckedAt and not by the profile's LoginAt, so each bonus
        // keeps its own daily limit apart from the login day count.
        GrantLoginBonuses(session, response, today);
        StampLogin(session, today);
    }
    if (checkParticipation) CloseStaleParticipation(session);

    // Read anew after the grants instead of reusing the list that the bonus step worked from.
    auto inventory = session.Inventory(session.CallerId());
    response.IsExistsPresent = std::any_of(inventory.begin(), inventory.end(),
                                           [](const auto& item) { return item.itemClass == "PresentBox"; });
    for (const auto& achievement : session.Caller().Read<std::vector<SharedModels::UserAchievement>>("Achievements")) {
        for (const auto& reward : achievement.Rewards) {
            // A reward without a ReceivedAt is still waiting to be collected.
            if (!reward.ReceivedAt) response.IsExistsAchievementReward = true;
        }
    }
    response.IsExistsBattlePassReward = AnyBattlePassReward(session);
    // Friend requests come with the functions of that feature.
    return CloudFunctionAnswer::Ok(Json::Dump(response));
}

}  // namespace Orvik::Services::Backend::Functions
