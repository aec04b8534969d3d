#pragma once
#include "services/backend/CloudFunctionRegistry.h"

namespace Orvik::Services::Backend::Functions {

class FunctionArguments;
class FunctionSession;
struct PubSubLink;

// "GetWebPubSubClientUrl" {"Hub", "Group"}: the websocket address through which the caller opens a
// hub, carrying a signed access token that names the caller, the hub and the group it may join. The
// group must be empty for "Notification", a lobby channel for "Lobby" and a team the caller belongs
// to for "Team". Refusals: "UNKNOWN_HUB", "GROUP_NOT_ALLOWED".
class PubSubClientUrlFunction {
public:
    static constexpr const char* Name = "GetWebPubSubClientUrl";
    static CloudFunctionAnswer Run(FunctionSession& session, const FunctionArguments& args, const PubSubLink& link);
};

}  // namespace Orvik::Services::Backend::Functions
