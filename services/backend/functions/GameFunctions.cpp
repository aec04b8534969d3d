/*
 * Binds each cloud function name to its handler and gives the handlers a common frame. For each
 * call the frame builds a session, runs the handler, commits player data, gathers queued notices
 * into the outbox and schedules delivery for after the commit. That order matters: nothing is
 * published for a change that was not stored. Handlers that need the pub/sub settings receive one
 * shared link, and the single script is registered with a shorter path of its own.
 */
#include "services/backend/functions/GameFunctions.h"

#include <nlohmann/json.hpp>
#include <set>

#include "services/pubsub/protocol/IPubSubPublisher.h"
#include "services/pubsub/protocol/PubSubAccessToken.h"

#include "services/backend/CloudFunctionRegistry.h"
#include "services/backend/ServerApi.h"
#include "services/backend/functions/BattleTeamNotifyFunction.h"
#include "services/backend/functions/CharacterSettingScript.h"
#include "services/backend/functions/DisplayNameFunction.h"
#include "services/backend/functions/DrawLotteryFunction.h"
#include "services/backend/functions/DropTableLineupFunction.h"
#include "services/backend/functions/EntryFunction.h"
#include "services/backend/functions/EquipSkillsFunction.h"
#include "services/backend/functions/FinishBattleFunction.h"
#include "services/backend/functions/FriendFunctions.h"
#include "services/backend/functions/FunctionArguments.h"
#include "services/backend/functions/FunctionRefusal.h"
#include "services/backend/functions/FunctionSession.h"
#include "services/backend/functions/GrowthSkillStairsFunction.h"
#include "services/backend/functions/PurchaseBattlePassLevelFunction.h"
#include "services/backend/functions/PurchaseItemFunction.h"
#include "services/backend/functions/ReceiveBattlePassRewardsFunction.h"
#include "services/backend/functions/LobbyChatFunction.h"
#include "services/backend/functions/OpenPresentBoxesFunction.h"
#include "services/backend/functions/ProfileFunction.h"
#include "services/backend/functions/PubSubClientUrlFunction.h"
#include "services/backend/functions/ReadScenarioFunction.h"
#include "services/backend/functions/RecordPurchaseOfStockedItemFunction.h"
#include "services/backend/functions/ResetSkillStairsFunction.h"
#include "services/backend/functions/StartBattleFunction.h"
#include "services/backend/functions/TeamChatFunction.h"
#include "services/backend/functions/UpdateAchievementFunction.h"

namespace Orvik::Services::Backend::Functions {
namespace {

using Body = std::function<CloudFunctionAnswer(FunctionSession&, const FunctionArguments&)>;

using Publisher = std::shared_ptr<PubSub::IPubSubPublisher>;

// Wraps a handler into the form the registry stores. The body and the publisher are held by value
// in the returned lambda, which runs long after Register has returned. The publisher may be null,
// in which case the handler still runs and commits but nothing is delivered live.
CloudFunctionRegistry::Function Guarded(Body body, Publisher publisher) {
    return [body = std::move(body), publisher = std::move(publisher)](CloudFunctionContext& context) {
        // A new session per call, so cached tables, player data and the written flag do not carry
        // over from one request to the next.
        FunctionSession session(context.server, context.playerId);
        try {
            // The arguments object is a temporary that only refers to context.argument, so a
            // handler may use it during the call but must not keep it.
            auto answer = body(session, FunctionArguments(context.argument));
            // A refusal thrown by the body skips this line, which is how edits to cached player
            // data are dropped without any undo step.
            session.Commit();
            // With a pub/sub service, queued notices go out live, taken from the queue in this same
            // transaction; without one they wait in the queue.
            for (const auto& playerId : publisher ? session.NotifiedPlayers() : std::set<std::string>{}) {
                for (auto& notice : context.server.TakeNotifications(playerId)) {
                    session.Outbox().ToPlayer("Notification", playerId, std::move(notice));
                }
            }
            // Tested after the notices were added, since they may be the only content. Without a
            // publisher, whatever the handler put in the outbox is discarded with the session.
            if (publisher && !session.Outbox().Empty()) {
                // The outbox is moved into the callback because the session is gone by the time it
                // runs, and the publisher is copied so that it stays alive until then.
                context.server.AfterCommit(
                    [outbox = std::move(session.Outbox()), publisher] { outbox.Deliver(*publisher); });
            }
            return answer;
        } catch (const FunctionRefusal& refusal) {
            // Refusals come before writes; one after a write must not leave half a change behind.
            if (session.Wrote()) throw CloudFunctionError("RefusedAfterWrite", refusal.Detail());
            // The refusal's text becomes the answer's detail code, such as "ALREADY_FRIEND". Only
            // FunctionRefusal is caught here; other exceptions, including the one thrown above,
            // pass on to the registry's caller.
            return CloudFunctionAnswer::Error(refusal.Detail());
        }
    };
}

}  // namespace

// Builds the shared link first, then the two local helpers, then registers every handler. The
// options are taken by value so that the link can take over their contents.
void GameFunctions::Register(CloudFunctionRegistry& registry, GameFunctionsOptions options) {
    // Shared ownership keeps the link alive for as long as a registered function refers to it,
    // beyond the end of this method.
    auto link = std::make_shared<PubSubLink>(std::move(options.pubSub));
    // Filled in before the first registration, so all linked functions see the same secret. When
    // the options carry none, one is generated per call to Register.
    if (link->tokenSecret.empty()) link->tokenSecret = PubSub::PubSubAccessToken::NewSecret();
    // Captures by reference, which is sound only because the helper is used inside this method;
    // the wrapper it returns owns its copies.
    auto guarded = [&](Body body) { return Guarded(std::move(body), link->publisher); };
    // Adapts a handler with a third parameter to the two-parameter Body by binding the link. The
    // inner lambda copies the shared pointer and the function pointer, since it outlives both
    // locals.
    auto withLink = [&](CloudFunctionAnswer (*run)(FunctionSession&, const FunctionArguments&, const PubSubLink&)) {
        return guarded([link, run](FunctionSession& s, const FunctionArguments& a) { return run(s, a, *link); });
    };
    // Handlers passed to guarded need only session and arguments, those passed to withLink also
    // read the link. Both kinds share the same commit and refusal path.
    registry.RegisterFunction(EntryFunction::Name, guarded(EntryFunction::Run));
    registry.RegisterFunction(StartBattleFunction::Name, guarded(StartBattleFunction::Run));
    registry.RegisterFunction(FinishBattleFunction::Name, guarded(FinishBattleFunction::Run));
    registry.RegisterFunction(PubSubClientUrlFunction::Name, withLink(PubSubClientUrlFunction::Run));
    registry.RegisterFunction(LobbyChatFunction::Name, withLink(LobbyChatFunction::Run));
    registry.RegisterFunction(TeamChatFunction::Name, withLink(TeamChatFunction::Run));
    registry.RegisterFunction(DisplayNameFunction::Name, guarded(DisplayNameFunction::Run));
    registry.RegisterFunction(ProfileFunction::Name, guarded(ProfileFunction::Run));
    registry.RegisterFunction(ReadScenarioFunction::Name, guarded(ReadScenarioFunction::Run));
    registry.RegisterFunction(EquipSkillsFunction::Name, guarded(EquipSkillsFunction::Run));
    registry.RegisterFunction(GrowthSkillStairsFunction::Name, guarded(GrowthSkillStairsFunction::Run));
    registry.RegisterFunction(PurchaseItemFunction::Name, guarded(PurchaseItemFunction::Run));
    registry.RegisterFunction(ReceiveBattlePassRewardsFunction::Name, guarded(ReceiveBattlePassRewardsFunction::Run));
    registry.RegisterFunction(PurchaseBattlePassLevelFunction::Name, guarded(PurchaseBattlePassLevelFunction::Run));
    registry.RegisterFunction(DrawLotteryFunction::Name, guarded(DrawLotteryFunction::Run));
    registry.RegisterFunction(ResetSkillStairsFunction::Name, guarded(ResetSkillStairsFunction::Run));
    registry.RegisterFunction(UpdateAchievementFunction::Name, guarded(UpdateAchievementFunction::Run));
    // One class serves three names here, so each name is paired with its own method instead of the
    // usual Name and Run.
    registry.RegisterFunction(FriendFunctions::RequestName, guarded(FriendFunctions::Request));
    registry.RegisterFunction(FriendFunctions::AcceptName, guarded(FriendFunctions::Accept));
    registry.RegisterFunction(FriendFunctions::RemoveName, guarded(FriendFunctions::Remove));
    registry.RegisterFunction(BattleTeamNotifyFunction::Name, guarded(BattleTeamNotifyFunction::Run));
    registry.RegisterFunction(DropTableLineupFunction::Name, guarded(DropTableLineupFunction::Run));
    registry.RegisterFunction(OpenPresentBoxesFunction::Name, guarded(OpenPresentBoxesFunction::Run));
    // Real-money purchases: what the client records after the store's receipt was validated.
    registry.RegisterFunction(RecordPurchaseOfStockedItemFunction::Name, guarded(RecordPurchaseOfStockedItemFunction::Run));
    // The script commits and returns its answer directly, without the frame used above. A
    // FunctionRefusal is therefore not turned into an "error" answer but leaves as an exception,
    // and neither outbox nor notices are delivered from here.
    registry.RegisterScript(CharacterSettingScript::Name, [](CloudFunctionContext& context) {
        FunctionSession session(context.server, context.playerId);
        auto answer = CharacterSettingScript::Run(session, FunctionArguments(context.argument));
        session.Commit();
        return answer;
    });
}

}  // namespace Orvik::Services::Backend::Functions
