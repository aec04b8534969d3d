#include "services/backend/functions/ResetSkillStairsFunction.h"

#include <algorithm>
#include <limits>

#include "services/backend/functions/CharacterRecords.h"
#include "services/backend/functions/FunctionArguments.h"
#include "services/backend/functions/FunctionRefusal.h"
#include "services/backend/functions/FunctionSession.h"
#include "services/backend/functions/SkillAvailability.h"
#include "src/data/ConsumedHistory.h"
#include "src/data/GrantedSource.h"

namespace Orvik::Services::Backend::Functions {
namespace {

std::int64_t Spent(const SharedModel::SkillStairsTable* table, const SharedModel::SkillStairsStatus& stairs) {
    if (!table) return 0;
    std::int64_t spent = 0;
    for (const auto& step : stairs.Steps) {
        auto skill = std::find_if(table->Skills.begin(), table->Skills.end(),
                                  [&](const auto& s) { return s.Id == step.SkillId; });
        if (skill == table->Skills.end()) continue;
        auto levels =
            std::clamp<std::size_t>(static_cast<std::size_t>(std::max(step.Level, 0)), 0, skill->LevelUpCost.size());
        for (std::size_t i = 0; i < levels; ++i) spent += std::max(skill->LevelUpCost[i], 0);
    }
    return spent;
}

}  // namespace

CloudFunctionAnswer ResetSkillStairsFunction::Run(FunctionSession& session, const FunctionArguments& args) {
    auto characterId = GameTables::CanonicalId(args.Text("CharacterId"));
    if (!characterId || !session.Tables().IsCatalogItemOfClass(*characterId, "Character")) {
        throw FunctionRefusal("CHARACTER_NOT_FOUND");
    }
    auto& player = session.Caller();
    auto stairs = CharacterRecords::Stairs(player, *characterId);
    if (stairs.Steps.empty()) throw FunctionRefusal("NOTHING_TO_RESET");
    auto price = session.Tables().SkillStairsResetPrice();
    if (!price || price->Price < 0) throw FunctionRefusal("RESET_UNAVAILABLE");
    auto balances = session.Balances(session.CallerId());
    auto balance = balances.find(price->CurrencyType);
    if (balance == balances.end()) throw FunctionRefusal("RESET_UNAVAILABLE");
    if (balance->second < price->Price) throw FunctionRefusal("INSUFFICIENT_FUNDS");

    if (price->Price > 0) session.SubtractVirtualCurrency(session.CallerId(), price->CurrencyType, price->Price);
    auto status = CharacterRecords::Status(player, session.Tables(), *characterId);
    auto refunded =
        static_cast<std::int64_t>(status.SkillPoint) + Spent(session.Tables().SkillStairs(*characterId), stairs);
    status.SkillPoint =
        static_cast<std::int32_t>(std::min<std::int64_t>(refunded, std::numeric_limits<std::int32_t>::max()));
    CharacterRecords::PutStatus(player, status);
    CharacterRecords::PutStairs(player, {*characterId, {}});
    SkillAvailability(session, player).PruneSlots();

    SharedModels::ConsumedHistory consumed;
    consumed.Consumed.VirtualCurrencies[price->CurrencyType] = price->Price;
    consumed.ConsumedSource = std::string(SharedModels::ConsumedSource::ResetSkillStairs);
    consumed.AdditionalInfo = {{"CharacterId", *characterId}};
    consumed.DateTime = session.Now();
    player.AddConsumedHistory(consumed);
    return CloudFunctionAnswer::Ok(Json::Dump(status));
}

}  // namespace Orvik::Services::Backend::Functions
