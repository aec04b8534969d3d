#include "services/backend/functions/LobbyChatFunction.h"

#include "services/backend/functions/ChatLine.h"
#include "services/backend/functions/FunctionArguments.h"
#include "services/backend/functions/FunctionRefusal.h"
#include "services/backend/functions/FunctionSession.h"
#include "services/backend/functions/PubSubGroupRules.h"
#include "services/pubsub/protocol/PubSubHubs.h"

namespace Orvik::Services::Backend::Functions {

CloudFunctionAnswer LobbyChatFunction::Run(FunctionSession& session, const FunctionArguments& args,
                                           const PubSubLink& link) {
    auto channel = args.Text("Channel");
    auto message = args.Text("Message", 4 * ChatLine::kMaxLength);
    auto data = ChatLine::Build(session, link, message);
    if (!PubSubGroupRules::LobbyChannel(session, channel)) throw FunctionRefusal("INVALID_CHANNEL");
    session.Outbox().ToGroup(std::string(PubSub::PubSubHubs::Lobby), channel, std::move(data));
    return CloudFunctionAnswer::Ok();
}

}  // namespace Orvik::Services::Backend::Functions
