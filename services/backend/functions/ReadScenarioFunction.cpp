#include "services/backend/functions/ReadScenarioFunction.h"

#include <algorithm>

#include "services/backend/functions/CharacterRecords.h"
#include "services/backend/functions/FunctionArguments.h"
#include "services/backend/functions/FunctionRefusal.h"
#include "services/backend/functions/FunctionSession.h"
#include "services/backend/functions/ItemGranter.h"
#include "src/data/GrantedSource.h"
#include "src/data/ScenarioStatus.h"

namespace Orvik::Services::Backend::Functions {

CloudFunctionAnswer ReadScenarioFunction::Run(FunctionSession& session, const FunctionArguments& args) {
    auto scenarioId = args.Text("ScenarioId");
    auto status = args.Text("Status");
    const auto* scenario = session.Tables().ScenarioReward(scenarioId);
    if (!scenario) throw FunctionRefusal("SCENARIO_NOT_FOUND");
    if (status != "Read") throw FunctionRefusal("INVALID_STATUS");

    auto& player = session.Caller();
    auto statuses = player.Read<std::vector<SharedModels::ScenarioStatus>>("ScenarioStatus");
    auto it = std::find_if(statuses.begin(), statuses.end(), [&](const auto& s) { return s.Id == scenarioId; });
    if (it != statuses.end() && it->IsRead)
        return CloudFunctionAnswer::Ok(Json::Dump(SharedModels::GrantedItemsResponse{}));

    auto characterId = GameTables::CanonicalId(scenario->CharacterId).value_or(scenario->CharacterId);
    if (CharacterRecords::Status(player, session.Tables(), characterId).Level < scenario->RequiredLevel) {
        throw FunctionRefusal("LEVEL_NOT_ENOUGH");
    }

    if (it == statuses.end()) {
        statuses.push_back({scenarioId, true});
    } else {
        it->IsRead = true;
    }
    player.Write("ScenarioStatus", statuses);
    std::vector<std::string> rewards;
    if (!scenario->RewardItemId.empty()) rewards.push_back(scenario->RewardItemId);
    auto granted = ItemGranter(session).Grant(session.CallerId(), rewards, SharedModels::GrantedSource::ReadScenario,
                                              {{"ScenarioId", scenarioId}});
    return CloudFunctionAnswer::Ok(Json::Dump(granted));
}

}  // namespace Orvik::Services::Backend::Functions
