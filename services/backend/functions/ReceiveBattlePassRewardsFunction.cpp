#include "services/backend/functions/ReceiveBattlePassRewardsFunction.h"

#include "services/backend/functions/BattlePassProgress.h"
#include "services/backend/functions/FunctionArguments.h"
#include "services/backend/functions/FunctionRefusal.h"
#include "services/backend/functions/FunctionSession.h"
#include "services/backend/functions/ItemGranter.h"
#include "src/data/GrantedSource.h"
#include "src/data/Json.h"

namespace Orvik::Services::Backend::Functions {

CloudFunctionAnswer ReceiveBattlePassRewardsFunction::Run(FunctionSession& session, const FunctionArguments& args) {
    const auto battlePassId = args.Text("BattlePassId");
    const auto level = args.Int("Level");

    BattlePassProgress progress(session);
    auto pass = progress.Pass(battlePassId);
    if (!pass) throw FunctionRefusal("BATTLE_PASS_NOT_FOUND");
    auto schedule = progress.Schedule(battlePassId);
    if (!schedule || !schedule->Active(session.Now())) throw FunctionRefusal("OUT_OF_SCHEDULE");
    auto& status = progress.Status(battlePassId);
    if (level < 1 || level > status.Level) throw FunctionRefusal("LEVEL_NOT_REACHED");

    auto unreceived = progress.UnreceivedAt(*pass, level);
    if (unreceived.rewardIds.empty()) throw FunctionRefusal("NOTHING_TO_RECEIVE");
    if (unreceived.normal) status.ReceivedRewardLevels.push_back(level);
    if (unreceived.premium) status.ReceivedPremiumRewardLevels.push_back(level);
    progress.Store();
    auto granted = ItemGranter(session).Grant(session.CallerId(), unreceived.rewardIds,
                                              SharedModels::GrantedSource::BattlePassReward,
                                              {{"BattlePassId", battlePassId}, {"Level", std::to_string(level)}});
    return CloudFunctionAnswer::Ok(Json::Dump(granted));
}

}  // namespace Orvik::Services::Backend::Functions
