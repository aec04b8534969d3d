/*
 * Runs one paid draw from a lottery pod. Control passes through checks of the lottery, pod, price,
 * limit and funds, which touch only local copies, and then through the writes: debit, grant, the
 * player's lottery record and the consumption history. The record keeps two kinds of count: draws
 * over the whole lottery, which decide guaranteed items, and uses of each pod, which decide its
 * limit. The answer joins what was granted with the new draw total.
 */
#include "services/backend/functions/DrawLotteryFunction.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "services/backend/functions/AchievementEvaluator.h"
#include "services/backend/functions/FunctionArguments.h"
#include "services/backend/functions/FunctionRefusal.h"
#include "services/backend/functions/FunctionSession.h"
#include "services/backend/functions/ItemGranter.h"
#include "services/backend/functions/PlayerState.h"
#include "src/data/ConsumedHistory.h"
#include "src/data/GrantedSource.h"
#include "src/data/Json.h"
#include "src/data/LotteryResponse.h"
#include "src/data/MasterLottery.h"
#include "src/data/UserLottery.h"

namespace Orvik::Services::Backend::Functions {
namespace {

using SharedModels::MasterLotteryPodCostType;
using SharedModels::MasterLotteryPodLimitedType;

constexpr const char* kPaidStones = "PS";
constexpr const char* kFreeStones = "FS";
// A price code, not a balance: a cost in it is split into free and paid stones before anything is
// debited.
constexpr const char* kStones = "TS";

// Maps a pod's limit period to the achievement reset type, so that both share one calculation of
// the next reset. No value means the pod's count does not start again.
std::optional<SharedModels::MasterAchievementResetTypes> ResetType(MasterLotteryPodLimitedType type) {
    switch (type) {
        case MasterLotteryPodLimitedType::Daily: return SharedModels::MasterAchievementResetTypes::Daily;
        case MasterLotteryPodLimitedType::Weekly: return SharedModels::MasterAchievementResetTypes::Weekly;
        case MasterLotteryPodLimitedType::Monthly: return SharedModels::MasterAchievementResetTypes::Monthly;
        default: return std::nullopt;
    }
}

// Reads the nested cost object with the same argument checks as the top level. A malformed cost
// fails as a bad argument, while a well-formed one that the pod does not offer is refused later by
// Run.
SharedModels::MasterLotteryPodCost ReadCost(const FunctionArguments& args) {
    const auto& member = args.Member("LotteryPodCost");
    if (!member.is_object()) FunctionArguments::Fail("LotteryPodCost must be an object");
    const FunctionArguments cost(member);
    SharedModels::MasterLotteryPodCost read;
    const auto type = cost.Text("CostType", 16);
    if (type == "CurrencyCode") read.CostType = MasterLotteryPodCostType::CurrencyCode;
    else if (type == "ItemId") read.CostType = MasterLotteryPodCostType::ItemId;
    else FunctionArguments::Fail("CostType must be CurrencyCode or ItemId");
    read.CostTypeDetail = cost.Text("CostTypeDetail", DrawLotteryFunction::kMaxIdLength);
    read.CostAmount = cost.Int("CostAmount");
    return read;
}

}  // namespace

CloudFunctionAnswer DrawLotteryFunction::Run(FunctionSession& session, const FunctionArguments& args) {
    const auto lotteryId = args.Text("LotteryId", kMaxIdLength);
    const auto podId = args.Text("LotteryPodId", kMaxIdLength);
    const auto cost = ReadCost(args);
    // The upper bound also keeps the amounts within 32 bits for the casts below.
    if (cost.CostAmount < 0 || cost.CostAmount > kMaxCostAmount) throw FunctionRefusal("INVALID_COST");

    const auto now = session.Now();
    const auto lottery = session.Tables().Lottery(lotteryId);
    if (!lottery) throw FunctionRefusal("LOTTERY_NOT_FOUND");
    // The start is inclusive and the end exclusive: at exactly EndAt the lottery is already
    // closed. A missing bound leaves that side open.
    if ((lottery->StartAt && now < *lottery->StartAt) || (lottery->EndAt && *lottery->EndAt <= now))
        throw FunctionRefusal("OUT_OF_SCHEDULE");
    const auto pod = std::find_if(lottery->MasterLotteryPods.begin(), lottery->MasterLotteryPods.end(),
                                  [&](const auto& p) { return p.LotteryPodId == podId; });
    if (pod == lottery->MasterLotteryPods.end()) throw FunctionRefusal("POD_NOT_FOUND");
    // Type, detail and amount must all equal one of the pod's own costs, so a client showing an
    // outdated price is refused instead of being charged a different one.
    const bool priced = std::any_of(pod->Costs.begin(), pod->Costs.end(), [&](const auto& c) {
        return c.CostType == cost.CostType && c.CostTypeDetail == cost.CostTypeDetail && c.CostAmount == cost.CostAmount;
    });
    if (!priced) throw FunctionRefusal("COST_MISMATCH");
    if (pod->DrawCount < 1 || pod->DrawCount > kMaxDrawCount)
        throw std::logic_error("lottery pod " + podId + " draws " + std::to_string(pod->DrawCount));

    auto& player = session.Caller();
    const auto key = RecordKeyPrefix + lotteryId;
    auto record = player.Read<SharedModels::UserLottery>(key, {.lenient = true});
    record.LotteryId = lotteryId;
    auto used = std::find_if(record.LotteryPods.begin(), record.LotteryPods.end(),
                             [&](const auto& p) { return p.LotteryPodId == podId; });
    if (used == record.LotteryPods.end()) {
        // Adding to the list may move its elements, so the iterator is taken again afterwards.
        record.LotteryPods.push_back({podId, 0, std::nullopt});
        used = std::prev(record.LotteryPods.end());
    }
    // A period's count starts again once its reset time has come; the next reset is written with it.
    if (const auto resetType = ResetType(pod->LimitedType)) {
        // A pod used for the first time has no reset time yet and gets one here. These changes
        // stay in the local record until the write below, so a later refusal leaves the stored
        // count as it was.
        if (!used->ResetAt || *used->ResetAt <= now) {
            used->DrawnCount = 0;
            used->ResetAt = AchievementEvaluator::NextReset(*resetType, now, session.Tables().ResetTime());
        }
    }
    // The limit counts uses of the pod, not items drawn; zero or less means no limit.
    if (pod->LimitedCounts > 0 && used->DrawnCount >= pod->LimitedCounts) throw FunctionRefusal("LIMIT_REACHED");

    // What the cost takes, part by part: a "PS" cost paid stones only, other stone costs free ones first.
    SharedModels::Consumed consumed;
    if (cost.CostType == MasterLotteryPodCostType::CurrencyCode) {
        const auto balances = session.Balances(session.CallerId());
        // A currency missing from the balances counts as zero.
        const auto held = [&](const std::string& code) {
            const auto it = balances.find(code);
            return it == balances.end() ? std::int64_t{0} : it->second;
        };
        if (cost.CostTypeDetail == kStones) {
            // With 300 free and 500 paid stones, a cost of 400 takes 300 free and 100 paid. A part
            // that would be zero is left out, so it is neither debited nor listed in the history.
            const auto free = std::min<std::int64_t>(held(kFreeStones), cost.CostAmount);
            if (free + held(kPaidStones) < cost.CostAmount) throw FunctionRefusal("INSUFFICIENT_FUNDS");
            if (free > 0) consumed.VirtualCurrencies[kFreeStones] = static_cast<std::int32_t>(free);
            if (cost.CostAmount > free)
                consumed.VirtualCurrencies[kPaidStones] = static_cast<std::int32_t>(cost.CostAmount - free);
        } else {
            if (held(cost.CostTypeDetail) < cost.CostAmount) throw FunctionRefusal("INSUFFICIENT_FUNDS");
            if (cost.CostAmount > 0) consumed.VirtualCurrencies[cost.CostTypeDetail] = cost.CostAmount;
        }
    } else {
        std::int64_t uses = 0;
        // Adds up the uses across all stacks of the item. An instance without a use count is worth
        // one, and a negative count adds nothing.
        for (const auto& item : session.Inventory(session.CallerId()))
            if (item.itemId == cost.CostTypeDetail) uses += std::max<std::int64_t>(item.remainingUses.value_or(1), 0);
        if (uses < cost.CostAmount) throw FunctionRefusal("INSUFFICIENT_ITEMS");
        if (cost.CostAmount > 0) consumed.Items.push_back({cost.CostTypeDetail, cost.CostAmount});
    }

    // Everything is decided; the writes below share the call's savepoint.
    for (const auto& [code, amount] : consumed.VirtualCurrencies)
        session.SubtractVirtualCurrency(session.CallerId(), code, amount);
    for (const auto& item : consumed.Items) session.ConsumeItemUses(session.CallerId(), item.ItemId, item.Amount);

    std::vector<std::string> drawn;
    std::vector<bool> guaranteed;
    for (int i = 1; i <= pod->DrawCount; ++i) {
        // Numbers this draw within the player's whole history in the lottery, across its pods.
        // With 95 drawn before and a pod of 10, a guarantee at 100 falls on i = 5, the fifth item.
        // The match is exact, so each guarantee applies at one number only.
        const auto count = record.DrawnCount + i;
        const auto guarantee = std::find_if(lottery->Guarantees.begin(), lottery->Guarantees.end(),
                                            [&](const auto& g) { return g.Count == count && !g.ItemId.empty(); });
        guaranteed.push_back(guarantee != lottery->Guarantees.end());
        // A draw without a guarantee asks for the pod's own item. The two vectors grow together,
        // so index i means the same draw in both.
        drawn.push_back(guaranteed.back() ? guarantee->ItemId : pod->ItemId);
    }
    const std::map<std::string, std::string> info = {{"LotteryId", lotteryId}, {"LotteryPodId", podId}};
    auto granted = ItemGranter(session).Grant(session.CallerId(), drawn, SharedModels::GrantedSource::DrawLottery, info);

    // The total rises by the number of items, the pod's count by one use: a pod of 10 takes the
    // total from 20 to 30 but its count from 2 to 3. It must follow the loop above, which numbers
    // draws from the old total.
    record.DrawnCount += pod->DrawCount;
    ++used->DrawnCount;
    player.Write(key, record);

    SharedModels::ConsumedHistory history;
    history.Consumed = consumed;
    history.ConsumedSource = std::string(SharedModels::ConsumedSource::DrawLottery);
    history.AdditionalInfo = info;
    history.DateTime = now;
    player.AddConsumedHistory(history);

    SharedModels::LotteryResponse response;
    response.Granted = std::move(granted.Granted);
    response.Results = std::move(granted.Results);
    // Marks results by position, relying on them following the order of the drawn list; the double
    // bound keeps the index inside both lists if their sizes differ.
    for (std::size_t i = 0; i < response.Results.size() && i < guaranteed.size(); ++i)
        response.Results[i].Guaranteed = guaranteed[i];
    // Reports the total after this draw, so the client can work out how far the next guarantee is.
    response.LotteryInfo = {lotteryId, podId, record.DrawnCount, lottery->Guarantees};
    return CloudFunctionAnswer::Ok(Json::Dump(response));
}

}  // namespace Orvik::Services::Backend::Functions
