/*
 * Sends a notice about a battle-team invitation or its acceptance to a list of players, in two
 * passes over the same set. The first pass checks every target against the group and against the
 * notices sent before; the second queues the text and records it. A refusal for any target
 * therefore comes before anything is queued.
 */
#include "services/backend/functions/BattleTeamNotifyFunction.h"

#include <set>

#include "services/backend/GroupOperations.h"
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
    // A set drops repeated ids; a player named twice would otherwise pass the checks twice and be
    // queued two notices, since nothing is recorded until the second loop.
    std::set<std::string> targets(playerIds.begin(), playerIds.end());
    auto& notices = server.Notifications();
    const auto now = server.NowMillis();
    for (const auto& playerId : targets) {
        // Stays empty for an acceptance notice, which makes announced false below, so acceptances
        // are held back by kRepeatMillis alone.
        auto invited = invitation ? server.GetGroupInvitation(groupId, playerId) : std::nullopt;
        if (invitation ? !invited : server.GetGroupRoles(groupId, playerId).empty()) {
            throw FunctionRefusal(invitation ? "NOT_INVITED" : "NOT_A_MEMBER");
        }
        // One notice per invitation (made, or made again, when its time restarted), and never two
        // of a type from one player to another within kRepeatMillis.
        auto last = notices.LastSent(session.CallerId(), playerId, type);
        if (!last) continue;
        // Expiry minus lifetime gives the moment the invitation was made or renewed. A notice for
        // this group sent at or after that moment already announced it; one sent earlier belongs
        // to a previous invitation and blocks only while it is under 30,000 ms old.
        bool announced = invited && last->groupId == groupId &&
                         last->sentAt >= invited->expiresAt - GroupOperations::kPendingLifetimeMillis;
        if (announced || now - last->sentAt < kRepeatMillis) throw FunctionRefusal("ALREADY_NOTIFIED");
    }

    SharedModels::BattleTeamNotification notification;
    notification.Type = type;
    notification.CreatedAt = session.Now();
    notification.From = session.CallerId();
    notification.Group = groupId;
    auto text = Json::Dump(notification);
    for (const auto& playerId : targets) {
        session.QueueNotification(playerId, text);
        notices.RecordSent(session.CallerId(), playerId, type, groupId, now, now - GroupOperations::kPendingLifetimeMillis);
    }
    return CloudFunctionAnswer::Ok();
}

}  // namespace Orvik::Services::Backend::Functions
