#pragma once
#include "services/backend/CloudFunctionRegistry.h"

namespace Orvik::Services::Backend::Functions {

class FunctionArguments;
class FunctionSession;

// "ReceiveBattlePassRewards" {BattlePassId, Level}: the rewards of one reached level of a pass that
// is not closed; the normal track, and the premium one with the premium pass held. What is granted
// is marked received; a level with nothing left to receive is refused.
class ReceiveBattlePassRewardsFunction {
public:
    static constexpr const char* Name = "ReceiveBattlePassRewards";

    static CloudFunctionAnswer Run(FunctionSession& session, const FunctionArguments& args);
};

}  // namespace Orvik::Services::Backend::Functions
