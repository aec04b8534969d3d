#include "services/backend/functions/BattleTeamNotifyFunction.h"

#include <set>

#include "services/backend/ServerApi.h"
#include "services/backend/functions/FunctionArguments.h"
#include "services/backend/functions/FunctionRefusal.h"
#include "services/backend/functions/FunctionSession.h"
#include "src/data/Json.h"
#include "src/data/Notification.h"

namespace Orvik::Services::Backend::Functions {

CloudFunctionAnswer BattleTeamNotifyFunction::Run(FunctionSession& session, const FunctionArguments& args) {
    using SharedModels::NotificationType;
    auto type = args.Text("Type");
    auto playerIds = args.TextList("PlayFabIDs", kMaxPlayers, 64);
    auto groupId = args.Text("Group", 64);
    bool invitation = type == NotificationType::BattleTeamInvitation;
    if (!invitation && type != NotificationType::BattleTeamAcceptInvitation) throw FunctionRefusal("INVALID_TYPE");

    auto& server = session.Server();
    if (!server.GetGroup(groupId)) throw FunctionRefusal("GROUP_NOT_FOUND");
    if (server.GetGroupRoles(groupId, session.CallerId()).empty()) throw FunctionRefusal("NOT_A_MEMBER");
    std::set<std::string> targets(playerIds.begin(), playerIds.end());
    for (const auto& playerId : targets) {
        if (invitation ? !server.GetGroupInvitation(groupId, playerId) : server.GetGroupRoles(groupId, playerId).empty()) {
            throw FunctionRefusal(invitation ? "NOT_INVITED" : "NOT_A_MEMBER");
        }
    }

    SharedModels::BattleTeamNotification notification;
    notification.Type = type;
    notification.CreatedAt = session.Now();
    notification.From = session.CallerId();
    notification.Group = groupId;
    auto text = Json::Dump(notification);
    for (const auto& playerId : targets) session.QueueNotification(playerId, text);
    return CloudFunctionAnswer::Ok();
}

}  // namespace Orvik::Services::Backend::Functions
