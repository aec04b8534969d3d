#pragma once
#include "services/backend/CloudFunctionRegistry.h"

namespace Orvik::Services::Backend::Functions {

class FunctionArguments;
class FunctionSession;
struct PubSubLink;

// "SendLobbyChat" {"Channel", "Message", "Icon", "Frame"}: publishes the caller's line (ChatLine) to
// the lobby channel's group. The icon and frame sent are not used. Refusals: those of ChatLine,
// "INVALID_CHANNEL".
class LobbyChatFunction {
public:
    static constexpr const char* Name = "SendLobbyChat";
    static CloudFunctionAnswer Run(FunctionSession& session, const FunctionArguments& args, const PubSubLink& link);
};

}  // namespace Orvik::Services::Backend::Functions
