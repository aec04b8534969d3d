#include "services/backend/functions/GameFunctions.h"

#include <nlohmann/json.hpp>

#include "services/backend/CloudFunctionRegistry.h"
#include "services/backend/functions/BattleTeamNotifyFunction.h"
#include "services/backend/functions/CharacterSettingScript.h"
#include "services/backend/functions/DisplayNameFunction.h"
#include "services/backend/functions/DropTableLineupFunction.h"
#include "services/backend/functions/EntryFunction.h"
#include "services/backend/functions/EquipSkillsFunction.h"
#include "services/backend/functions/FinishBattleFunction.h"
#include "services/backend/functions/FriendFunctions.h"
#include "services/backend/functions/FunctionArguments.h"
#include "services/backend/functions/FunctionRefusal.h"
#include "services/backend/functions/FunctionSession.h"
#include "services/backend/functions/GrowthSkillStairsFunction.h"
#include "services/backend/functions/ProfileFunction.h"
#include "services/backend/functions/ReadScenarioFunction.h"
#include "services/backend/functions/ResetSkillStairsFunction.h"
#include "services/backend/functions/StartBattleFunction.h"
#include "services/backend/functions/UpdateAchievementFunction.h"

namespace Orvik::Services::Backend::Functions {
namespace {

using Body = std::function<CloudFunctionAnswer(FunctionSession&, const FunctionArguments&)>;

CloudFunctionRegistry::Function Guarded(Body body) {
    return [body = std::move(body)](CloudFunctionContext& context) {
        FunctionSession session(context.server, context.playerId);
        try {
            auto answer = body(session, FunctionArguments(context.argument));
            session.Commit();
            return answer;
        } catch (const FunctionRefusal& refusal) {
            // Refusals come before writes; one after a write must not leave half a change behind.
            if (session.Wrote()) throw CloudFunctionError("RefusedAfterWrite", refusal.Detail());
            return CloudFunctionAnswer::Error(refusal.Detail());
        }
    };
}

}  // namespace

void GameFunctions::Register(CloudFunctionRegistry& registry, GameFunctionsOptions options) {
    registry.RegisterFunction(EntryFunction::Name, Guarded(EntryFunction::Run));
    registry.RegisterFunction(StartBattleFunction::Name, Guarded(StartBattleFunction::Run));
    registry.RegisterFunction(FinishBattleFunction::Name, Guarded(FinishBattleFunction::Run));
    registry.RegisterFunction(
        PubSubClientUrlFunction::Name,
        Guarded([provider = std::move(options.pubSubClientUrl)](FunctionSession& s, const FunctionArguments& a) {
            return PubSubClientUrlFunction::Run(s, a, provider);
        }));
    registry.RegisterFunction(DisplayNameFunction::Name, Guarded(DisplayNameFunction::Run));
    registry.RegisterFunction(ProfileFunction::Name, Guarded(ProfileFunction::Run));
    registry.RegisterFunction(ReadScenarioFunction::Name, Guarded(ReadScenarioFunction::Run));
    registry.RegisterFunction(EquipSkillsFunction::Name, Guarded(EquipSkillsFunction::Run));
    registry.RegisterFunction(GrowthSkillStairsFunction::Name, Guarded(GrowthSkillStairsFunction::Run));
    registry.RegisterFunction(ResetSkillStairsFunction::Name, Guarded(ResetSkillStairsFunction::Run));
    registry.RegisterFunction(UpdateAchievementFunction::Name, Guarded(UpdateAchievementFunction::Run));
    registry.RegisterFunction(FriendFunctions::RequestName, Guarded(FriendFunctions::Request));
    registry.RegisterFunction(FriendFunctions::AcceptName, Guarded(FriendFunctions::Accept));
    registry.RegisterFunction(FriendFunctions::RemoveName, Guarded(FriendFunctions::Remove));
    registry.RegisterFunction(BattleTeamNotifyFunction::Name, Guarded(BattleTeamNotifyFunction::Run));
    registry.RegisterFunction(DropTableLineupFunction::Name, Guarded(DropTableLineupFunction::Run));
    registry.RegisterScript(CharacterSettingScript::Name, [](CloudFunctionContext& context) {
        FunctionSession session(context.server, context.playerId);
        auto answer = CharacterSettingScript::Run(session, FunctionArguments(context.argument));
        session.Commit();
        return answer;
    });
}

}  // namespace Orvik::Services::Backend::Functions
