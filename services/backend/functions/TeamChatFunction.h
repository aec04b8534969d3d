#pragma once
#include "services/backend/CloudFunctionRegistry.h"

namespace Orvik::Services::Backend::Functions {

class FunctionArguments;
class FunctionSession;
struct PubSubLink;

// "SendTeamChat" {"Group", "Message", "Icon"}: publishes the caller's line (ChatLine) to the battle
// team's group, which the caller must belong to. The icon sent is not used. Refusals: those of
// ChatLine, "NOT_A_MEMBER".
class TeamChatFunction {
public:
    static constexpr const char* Name = "SendTeamChat";
    static CloudFunctionAnswer Run(FunctionSession& session, const FunctionArguments& args, const PubSubLink& link);
};

}  // namespace Orvik::Services::Backend::Functions
