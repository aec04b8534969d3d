#include "services/backend/functions/PurchaseBattlePassLevelFunction.h"

#include <algorithm>

#include "services/backend/ServerApi.h"
#include "services/backend/functions/BattlePassProgress.h"
#include "services/backend/functions/FunctionArguments.h"
#include "services/backend/functions/FunctionRefusal.h"
#include "services/backend/functions/FunctionSession.h"
#include "services/backend/functions/PlayerState.h"
#include "src/data/ConsumedHistory.h"
#include "src/data/GrantedSource.h"
#include "src/data/Json.h"

namespace Orvik::Services::Backend::Functions {

CloudFunctionAnswer PurchaseBattlePassLevelFunction::Run(FunctionSession& session, const FunctionArguments& args) {
    const auto battlePassId = args.Text("BattlePassId");
    const auto fromLevel = args.Int("FromLevel");
    const auto toLevel = args.Int("ToLevel");
    const auto code = args.Text("CurrencyType", 8);
    const auto price = args.Int("Price");

    BattlePassProgress progress(session);
    auto pass = progress.Pass(battlePassId);
    if (!pass) throw FunctionRefusal("BATTLE_PASS_NOT_FOUND");
    auto schedule = progress.Schedule(battlePassId);
    if (!schedule || !schedule->InSession(session.Now())) throw FunctionRefusal("OUT_OF_SCHEDULE");
    const auto maxLevel = progress.MaxLevel(*pass);
    auto& status = progress.Status(battlePassId);
    if (fromLevel != status.Level) throw FunctionRefusal("LEVEL_MISMATCH");
    if (toLevel <= fromLevel || toLevel > maxLevel) throw FunctionRefusal("INVALID_LEVEL");

    auto priceText = session.Server().GetTitleDataValue("BattlePassPriceOfLevel");
    if (!priceText) throw FunctionRefusal("PRICE_NOT_FOUND");
    const auto unit = Json::Parse<SharedModels::BattlePassPriceOfLevel>(*priceText);
    // In 64 bits, so that a large level count cannot wrap into a matching small price.
    const std::int64_t total = static_cast<std::int64_t>(unit.Price) * (static_cast<std::int64_t>(toLevel) - fromLevel);
    if (code != unit.CurrencyType || price < 0 || price != total) throw FunctionRefusal("PRICE_MISMATCH");
    const auto balances = session.Balances(session.CallerId());
    const auto balance = balances.find(code);
    if (price > 0 && (balance == balances.end() || balance->second < price)) throw FunctionRefusal("INSUFFICIENT_FUNDS");

    if (price > 0) session.SubtractVirtualCurrency(session.CallerId(), code, price);
    status.Level = toLevel;
    if (!progress.ExpTable().Table.empty())
        status.Exp = std::max(status.Exp, progress.ExpTable().GetBaseExpFromLevel(toLevel));
    const auto stored = status;
    progress.Store();
    SharedModels::ConsumedHistory consumed;
    consumed.Consumed.VirtualCurrencies[code] = price;
    consumed.ConsumedSource = std::string(SharedModels::ConsumedSource::PurchaseBattlePassLevel);
    consumed.AdditionalInfo = {{"BattlePassId", battlePassId},
                               {"FromLevel", std::to_string(fromLevel)},
                               {"ToLevel", std::to_string(toLevel)}};
    consumed.DateTime = session.Now();
    session.Caller().AddConsumedHistory(consumed);
    return CloudFunctionAnswer::Ok(Json::Dump(stored));
}

}  // namespace Orvik::Services::Backend::Functions
