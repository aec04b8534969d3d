/*
 * Loads the title's battle pass tables and the caller's statuses once, in the constructor, and
 * answers questions about levels and rewards from these copies. Status hands out entries that the
 * caller may change; nothing reaches the player's data until Store is called. UnreceivedAt joins
 * the reward table with the received levels and the premium check.
 */
#include "services/backend/functions/BattlePassProgress.h"

#include <algorithm>

#include "services/backend/ServerApi.h"
#include "services/backend/functions/FunctionRefusal.h"
#include "services/backend/functions/FunctionSession.h"
#include "services/backend/functions/GameTables.h"
#include "services/backend/functions/PlayerState.h"
#include "src/data/Json.h"

namespace Orvik::Services::Backend::Functions {
namespace {

// A title that lacks the key gets an empty T, so the pass, exp and reward tables may each be
// empty.
template <class T>
T TitleList(FunctionSession& session, const char* key) {
    auto text = session.Server().GetTitleDataValue(key);
    if (!text) return T{};
    return Json::Parse<T>(*text);
}

bool Contains(const std::vector<std::int32_t>& levels, std::int32_t level) {
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

}  // namespace

BattlePassProgress::BattlePassProgress(FunctionSession& session)
    : session_(session),
      passes_(TitleList<std::vector<SharedModels::BattlePass>>(session, "BattlePasses")),
      schedules_(session.Tables().EventSchedules()),
      expTable_{TitleList<std::vector<SharedModels::BattlePassExpTableRow>>(session, "BattlePassExpTable")},
      rewardTable_(TitleList<std::vector<SharedModels::BattlePassRewardTableRow>>(session, "BattlePassRewardTable")) {
    const auto& text = session.Caller().Text(kStatusKey);
    // "{}" stands for no statuses yet; it is an object, not a list, and so is not parsed.
    if (text != "{}") statuses_ = Json::Parse<std::vector<SharedModels::BattlePassStatus>>(text);
    if (statuses_.size() > kMaxPasses) throw FunctionRefusal("INVALID_BATTLE_PASS_STATUS");
}

std::optional<SharedModels::BattlePass> BattlePassProgress::Pass(const std::string& battlePassId) {
    for (const auto& pass : passes_)
        if (pass.Id == battlePassId) return pass;
    return std::nullopt;
}

std::optional<SharedModels::EventSchedule> BattlePassProgress::Schedule(const std::string& battlePassId) {
    for (const auto& schedule : schedules_)
        if (schedule.BattlePassId == battlePassId) return schedule;
    return std::nullopt;
}

bool BattlePassProgress::Premium(const SharedModels::BattlePass& pass) {
    if (pass.PremiumPassItemId.empty()) return false;
    // The inventory is read on first need and kept for this object's lifetime, so an item granted
    // afterwards is not noticed. The optional tells "not read yet" from "read and empty".
    if (!held_) {
        held_.emplace();
        for (const auto& item : session_.Inventory(session_.CallerId())) held_->push_back(item.itemId);
    }
    return std::find(held_->begin(), held_->end(), pass.PremiumPassItemId) != held_->end();
}

// Holding premium raises the limit only if the exp table has rows; otherwise the pass's normal
// limit applies to everyone.
std::int32_t BattlePassProgress::MaxLevel(const SharedModels::BattlePass& pass) {
    if (Premium(pass) && !expTable_.Table.empty()) return expTable_.GetMaxLevel();
    return pass.NormalPassMaxLevel;
}

// The reference points into statuses_, so a later call that adds another pass can make it invalid.
// A status created here is stored only by Store.
SharedModels::BattlePassStatus& BattlePassProgress::Status(const std::string& battlePassId) {
    for (auto& status : statuses_)
        if (status.BattlePassId == battlePassId) return status;
    statuses_.push_back(SharedModels::BattlePassStatus::Create(battlePassId));
    return statuses_.back();
}

std::vector<std::int32_t> BattlePassProgress::RewardLevels(const std::string& battlePassId) const {
    std::vector<std::int32_t> levels;
    for (const auto& pass : rewardTable_.RewardMap())
        if (pass.BattlePassId == battlePassId)
            for (const auto& group : pass.Levels) levels.push_back(group.Level);
    return levels;
}

// The flags tell which kinds of row were found, not merely which track is open. If level 5 is
// received on the normal track and premium is held but not received there, only premium rows are
// listed, and with no such row both flags stay false.
BattlePassProgress::Unreceived BattlePassProgress::UnreceivedAt(const SharedModels::BattlePass& pass,
                                                                std::int32_t level) {
    // Asking about a pass without a status adds one to the list, which a later Store writes too.
    // Premium below leaves the list alone, so the reference holds.
    const auto& status = Status(pass.Id);
    Unreceived result;
    const bool normalOpen = !Contains(status.ReceivedRewardLevels, level);
    const bool premiumOpen = Premium(pass) && !Contains(status.ReceivedPremiumRewardLevels, level);
    for (const auto& row : rewardTable_.GetRewards(pass.Id, level)) {
        // A row counts only if its own track is open; the other track's state does not matter.
        if (row.Premium ? !premiumOpen : !normalOpen) continue;
        (row.Premium ? result.premium : result.normal) = true;
        result.rewardIds.push_back(row.RewardId);
    }
    return result;
}

void BattlePassProgress::Store() { session_.Caller().Write(kStatusKey, statuses_); }

}  // namespace Orvik::Services::Backend::Functions
