/*
 * Sends a caller's chat line to a team group. Run reads the arguments, checks membership, has
 * ChatLine build the data and puts it in the session's outbox, addressed to the group on the Team
 * hub.
 */
#include "services/backend/functions/TeamChatFunction.h"

#include "services/backend/functions/ChatLine.h"
#include "services/backend/functions/FunctionArguments.h"
#include "services/backend/functions/FunctionRefusal.h"
#include "services/backend/functions/FunctionSession.h"
#include "services/backend/functions/PubSubGroupRules.h"
#include "services/pubsub/protocol/PubSubHubs.h"

namespace Orvik::Services::Backend::Functions {

CloudFunctionAnswer TeamChatFunction::Run(FunctionSession& session, const FunctionArguments& args,
                                          const PubSubLink& link) {
    auto group = args.Text("Group");
    auto message = args.Text("Message", 4 * ChatLine::kMaxLength);
    // Membership is checked before the line is built, so a caller outside the group is refused
    // without reaching ChatLine::Build.
    if (!PubSubGroupRules::TeamMember(link, session, session.CallerId(), group)) throw FunctionRefusal("NOT_A_MEMBER");
    auto data = ChatLine::Build(session, link, message);
    session.Outbox().ToGroup(std::string(PubSub::PubSubHubs::Team), group, std::move(data));
    return CloudFunctionAnswer::Ok();
}

}  // namespace Orvik::Services::Backend::Functions
