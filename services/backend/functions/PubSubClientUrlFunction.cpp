#include "services/backend/functions/PubSubClientUrlFunction.h"

#include "services/backend/functions/FunctionArguments.h"
#include "services/backend/functions/FunctionRefusal.h"
#include "services/backend/functions/FunctionSession.h"

namespace Orvik::Services::Backend::Functions {

CloudFunctionAnswer PubSubClientUrlFunction::Run(FunctionSession& session, const FunctionArguments& args,
                                                 const Provider& provider) {
    auto hub = args.Text("Hub");
    auto group = args.Text("Group");
    if (hub != "Notification" && hub != "Team" && hub != "Lobby") throw FunctionRefusal("UNKNOWN_HUB");
    auto url = provider ? provider(session.CallerId(), hub, group) : std::nullopt;
    if (!url || url->empty()) throw FunctionRefusal("PUBSUB_UNAVAILABLE");
    return CloudFunctionAnswer::Ok(*url);
}

}  // namespace Orvik::Services::Backend::Functions
