#include "services/backend/functions/PubSubClientUrlFunction.h"

#include "services/backend/functions/FunctionArguments.h"
#include "services/backend/functions/FunctionRefusal.h"
#include "services/backend/functions/FunctionSession.h"
#include "services/backend/functions/PubSubGroupRules.h"
#include "services/backend/functions/PubSubLink.h"
#include "services/pubsub/protocol/PubSubAccessToken.h"
#include "services/pubsub/protocol/PubSubClientAddress.h"
#include "services/pubsub/protocol/PubSubHubs.h"

namespace Orvik::Services::Backend::Functions {

using PubSub::PubSubHubs;

CloudFunctionAnswer PubSubClientUrlFunction::Run(FunctionSession& session, const FunctionArguments& args,
                                                 const PubSubLink& link) {
    auto hub = args.Text("Hub");
    auto group = args.Text("Group");
    if (!PubSubHubs::IsKnown(hub)) throw FunctionRefusal("UNKNOWN_HUB");
    bool allowed = hub == PubSubHubs::Notification ? group.empty()
                   : hub == PubSubHubs::Lobby      ? PubSubGroupRules::LobbyChannel(session, group).has_value()
                                                   : PubSubGroupRules::TeamMember(link, session, session.CallerId(), group);
    if (!allowed) throw FunctionRefusal("GROUP_NOT_ALLOWED");

    auto now = std::chrono::time_point_cast<std::chrono::system_clock::duration>(session.Now());
    PubSub::PubSubAccessToken::Claims claims{session.CallerId(), hub, group, now + link.tokenLifetime};
    auto token = PubSub::PubSubAccessToken::Mint(claims, link.tokenSecret, now);
    return CloudFunctionAnswer::Ok(PubSub::PubSubClientAddress::Build(link.baseUrl, hub, token));
}

}  // namespace Orvik::Services::Backend::Functions
